# The fuzzing build (scripts/fuzz.sh, `make fuzz`): the core layers compiled
# with libFuzzer's coverage and AddressSanitizer/UBSan, and one fuzz target per
# reader of outside input. Windows, tests and benchmarks are left out.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "The fuzz targets need clang (CXX=clang++)")
endif()
target_compile_options(zt_settings INTERFACE
  -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
target_link_options(zt_settings INTERFACE -fsanitize=address,undefined)

add_subdirectory(platform)
add_subdirectory(storage)
add_subdirectory(i18n)
add_subdirectory(task)
add_subdirectory(actions)
add_subdirectory(engine)
add_subdirectory(services)
add_subdirectory(fuzz)
