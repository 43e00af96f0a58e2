# Common settings for every target of the project.
add_library(zt_settings INTERFACE)
target_compile_features(zt_settings INTERFACE cxx_std_20)
target_compile_options(zt_settings INTERFACE -Wall -Wextra)
target_compile_definitions(zt_settings INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS
  ZT_VERSION_TEXT="${PROJECT_VERSION}")
if(ZT_WERROR)
  target_compile_options(zt_settings INTERFACE -Werror)
endif()
if(ZT_SANITIZE)
  target_compile_options(zt_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zt_settings INTERFACE -fsanitize=address,undefined)
endif()
# The program reads files other programs may leave in its data folder: the
# normal build checks buffer sizes at run time (the third level also where the
# size is only known then), guards the stack and keeps relocations read-only.
# The sanitizer and fuzzing builds check far more and do without.
if(NOT ZT_SANITIZE AND NOT ZT_FUZZ)
  target_compile_options(zt_settings INTERFACE -fstack-protector-strong
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
  target_link_options(zt_settings INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()

# The core must not see GUI toolkit or X11 headers. Qt's include root would
# make <QtWidgets/...> and <QtGui/...> reachable through Qt6::Core, and X11
# lives in /usr/include, so a directory of same-named headers that stop the
# compiler is put in front of the include path of every core target.
set(ZT_POISON_DIR "${CMAKE_BINARY_DIR}/core-forbidden-headers")
if(NOT EXISTS "${ZT_POISON_DIR}/.done")
  get_target_property(_qt_core_inc Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(_poison_sources "")
  foreach(_inc IN LISTS _qt_core_inc)
    foreach(_mod QtGui QtWidgets QtDBus QtNetwork)
      if(EXISTS "${_inc}/${_mod}")
        list(APPEND _poison_sources "${_inc}/${_mod}|${_mod}")
      endif()
    endforeach()
  endforeach()
  list(APPEND _poison_sources "/usr/include/X11|X11")
  list(REMOVE_DUPLICATES _poison_sources)
  foreach(_entry IN LISTS _poison_sources)
    string(REPLACE "|" ";" _parts "${_entry}")
    list(GET _parts 0 _src)
    list(GET _parts 1 _mod)
    file(GLOB_RECURSE _headers RELATIVE "${_src}" "${_src}/*")
    foreach(_h IN LISTS _headers)
      file(WRITE "${ZT_POISON_DIR}/${_mod}/${_h}"
        "#error \"the core layers may not include ${_mod}/${_h}: use a platform interface\"\n")
    endforeach()
  endforeach()
  file(WRITE "${ZT_POISON_DIR}/.done" "")
endif()

# zt_core_layer(<target> <sources...>): a static library of the core.
function(zt_core_layer name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} BEFORE PRIVATE "${ZT_POISON_DIR}")
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC zt_settings Qt6::Core)
endfunction()

# zt_unit_test(<name> SOURCES ... LIBS ... [LABELS ...]): one GoogleTest executable.
function(zt_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE zt_settings GTest::gtest GTest::gmock GTest::gtest_main ${T_LIBS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_definitions(${name} PRIVATE
    ZT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZT_BINARY_DIR="${PROJECT_BINARY_DIR}"
    ZT_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 300)
  if(T_ENV)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENV}")
  endif()
endfunction()

# zt_layer_from_folder(<target> DEPS <libs...>): a core layer made of every .cpp of
# the calling folder (helpers add files without touching the build).
function(zt_layer_from_folder name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp")
  file(GLOB _hdr CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/*/*.h")
  if(_src)
    zt_core_layer(${name} ${_src} ${_hdr})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE zt_settings Qt6::Core ${L_DEPS})
  endif()
endfunction()

# Adds every sub-folder of the calling folder that has a CMakeLists.txt.
function(zt_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(_c IN LISTS _children)
    if(IS_DIRECTORY "${_c}" AND EXISTS "${_c}/CMakeLists.txt")
      add_subdirectory("${_c}")
    endif()
  endforeach()
endfunction()
