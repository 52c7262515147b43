# -DCRUMBLIX_FUZZ=ON builds the libFuzzer programs of fuzz/ with AddressSanitizer and
# UndefinedBehaviorSanitizer. Every file gets the fuzzer's coverage instrumentation; only the
# fuzz programs link libFuzzer's main. Clang 14 cannot instrument our coroutine files
# ("Cannot represent a difference across sections"); clang 16 can, so scripts/fuzz uses it.
if(CRUMBLIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CRUMBLIX_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++-16)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  # GCC has sized deallocation on by default, clang 16 not.
  add_compile_options(-fsized-deallocation)
  # The GCC builds hold warnings as errors; clang's other warnings are shown here, not fatal.
  set(CRUMBLIX_WERROR OFF CACHE BOOL "Treat warnings as errors" FORCE)
  add_link_options(-fsanitize=address,undefined)
endif()
