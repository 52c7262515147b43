# -DCRUMBLIX_FUZZ=ON (with -DCRUMBLIX_SANITIZE=ON: the sanitize preset) also builds the libFuzzer
# programs of fuzz/. Every file gets the fuzzer's coverage instrumentation; only the fuzz programs
# link libFuzzer's main, so the same libraries serve the sanitizer test suite and the fuzz
# programs. Clang 14 cannot instrument our coroutine files ("Cannot represent a difference across
# sections"); clang 16 can, so the preset uses it.
if(CRUMBLIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CRUMBLIX_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++-16)")
  endif()
  if(NOT CRUMBLIX_SANITIZE)
    message(FATAL_ERROR "CRUMBLIX_FUZZ needs -DCRUMBLIX_SANITIZE=ON (the fuzz programs run with the sanitizers)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
