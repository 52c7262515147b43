# CRUMBLIX_UNITY compiles a target's sources in batches of sixteen, which makes a whole build
# far cheaper (CI). Each file keeps its own includes (none may rely on another's), but helpers
# of the same name in unnamed namespaces must differ within a target.
function(crumblix_unity target)
  if(NOT CRUMBLIX_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 flags coroutine frames of merged files as types without linkage.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
