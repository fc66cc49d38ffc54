# talvex_library(<name> SOURCES <file>... [LIBS <target>...])
# One static library from the sources listed by name (paths relative to the
# folder of the calling CMakeLists.txt; headers listed too, so that every
# file's library shows where it is built). LIBS are linked PUBLIC and must
# be lower libraries: the libraries form a layered graph without cycles,
# which the test "check_library_layers" keeps so.
# The precompiled Qt header is built once and shared by every library that
# uses it (the libraries differ only in Qt module defines that the header's
# contents do not depend on; the compiler falls back to the plain header
# where the shared one does not fit).
add_library(talvex_qt_pch OBJECT "${PROJECT_SOURCE_DIR}/cmake/pch/talvexqt.cpp")
target_link_libraries(talvex_qt_pch PRIVATE Qt5::Core Qt5::Gui Qt5::Qml Qt5::Quick)
target_precompile_headers(talvex_qt_pch PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/talvexqt.h")

# Runs moc for a target only where one of its sources, or a header beside a
# source by the same name (the headers moc would look at), declares a
# meta-object: a target without one is spared the moc scan and the compile of
# its empty moc file, a large part of a cold build of the tests.
function(talvex_moc_only_where_needed target)
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  set(_files)
  foreach(_s IN LISTS _sources)
    if(_s MATCHES "\\$<")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${_s}")
      set(_s "${_dir}/${_s}")
    endif()
    list(APPEND _files "${_s}")
    get_filename_component(_d "${_s}" DIRECTORY)
    get_filename_component(_b "${_s}" NAME_WE)
    list(APPEND _files "${_d}/${_b}.h" "${_d}/${_b}.hpp" "${_d}/${_b}_p.h")
  endforeach()
  list(REMOVE_DUPLICATES _files)
  foreach(_f IN LISTS _files)
    if(EXISTS "${_f}" AND NOT IS_DIRECTORY "${_f}")
      file(STRINGS "${_f}" _hit LIMIT_COUNT 1
        REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|#include +[\"<][^\">]*\\.moc[\">]|#include +[\"<]moc_")
      if(_hit)
        return()
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

function(talvex_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(A_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "talvex_library(${name}): unknown arguments ${A_UNPARSED_ARGUMENTS}")
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  talvex_moc_only_where_needed(${name})
  # A precompiled header of the common Qt headers pays off from a few sources on.
  set(_cpp ${A_SOURCES})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  list(LENGTH _cpp _count)
  # A library that sees Qt Quick (directly or through a library that does)
  # shares the one precompiled header; one below that builds its own, since
  # the shared one expects the Quick module's defines.
  set(_quick OFF)
  foreach(_lib IN LISTS A_LIBS)
    if(_lib STREQUAL "Qt5::Quick")
      set(_quick ON)
    elseif(TARGET ${_lib})
      get_target_property(_lib_quick ${_lib} TALVEX_SEES_QUICK)
      if(_lib_quick)
        set(_quick ON)
      endif()
    endif()
  endforeach()
  set_target_properties(${name} PROPERTIES TALVEX_SEES_QUICK ${_quick})
  if(_count GREATER_EQUAL 4)
    if(_quick)
      target_precompile_headers(${name} REUSE_FROM talvex_qt_pch)
    else()
      target_precompile_headers(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/talvexqt.h")
    endif()
  endif()
endfunction()

# Time limits of the tests are multiplied by TALVEX_TEST_TIMEOUT_SCALE (a
# whole number; the sanitizer build runs several times slower).
set(TALVEX_TEST_TIMEOUT_SCALE 1 CACHE STRING "Factor applied to every test's time limit")
function(talvex_scaled_timeout out seconds)
  math(EXPR _t "${seconds} * ${TALVEX_TEST_TIMEOUT_SCALE}")
  set(${out} ${_t} PARENT_SCOPE)
endfunction()

# talvex_test_code(<target>)
# Test programs are compiled at -O1 in the release build: the code under test
# lives in the libraries, built at full optimisation, while test code is
# mostly assertions and set-up, which -O3 takes about 1.4 times as long to
# build.
function(talvex_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
endfunction()

# talvex_test_cost(<test> <seconds>)
# The test's usual length in seconds, for CTest's order on a build that has
# no timings of its own yet (a fresh clone, CI): the long tests start first,
# so that none of them is left running alone at the end while cores idle.
function(talvex_test_cost test seconds)
  if(seconds)
    set_tests_properties(${test} PROPERTIES COST ${seconds})
  endif()
endfunction()

# talvex_test(<name> SOURCES <file>... [LIBS <target>...] [QT] [TIMEOUT <s>] [LABELS <l>...]
#             [COST <s>] [SHARDS <n>])
# One GoogleTest program, run by CTest. With QT the program gets a main
# that builds a headless QApplication and private XDG folders (tests/support).
# With XVFB the test runs in a real X window under xvfb-run when that is
# installed (screenshots of real windows), offscreen otherwise.
function(talvex_test name)
  cmake_parse_arguments(A "QT;XVFB" "TIMEOUT;COST;SHARDS" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  talvex_moc_only_where_needed(${name})
  talvex_test_code(${name})
  if(A_QT)
    target_link_libraries(${name} PRIVATE ${A_LIBS} talvex_test_qtmain GTest::gmock GTest::gtest)
    target_precompile_headers(${name} REUSE_FROM talvex_test_pch)
  else()
    target_link_libraries(${name} PRIVATE ${A_LIBS} talvex_test_support GTest::gmock GTest::gtest_main GTest::gtest)
  endif()
  set(_platform offscreen)
  if(A_XVFB)
    find_program(XVFB_RUN xvfb-run)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  talvex_scaled_timeout(A_TIMEOUT ${A_TIMEOUT})
  if(A_XVFB AND XVFB_RUN)
    set(_platform xcb)
  endif()
  set(_env "QT_QPA_PLATFORM=${_platform};QT_QUICK_BACKEND=software;TALVEX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TALVEX_BINARY_DIR=${CMAKE_BINARY_DIR};${A_ENV}")
  # A long program runs as SHARDS parts of its own (GoogleTest shards, each
  # fixture on its own), so that CTest spreads it over the cores.
  set(_tests ${name})
  if(A_SHARDS AND A_SHARDS GREATER 1)
    set(_tests "")
    math(EXPR _last "${A_SHARDS} - 1")
    foreach(_shard RANGE ${_last})
      list(APPEND _tests ${name}_${_shard})
    endforeach()
  endif()
  set(_index 0)
  foreach(_test IN LISTS _tests)
    if(A_XVFB AND XVFB_RUN)
      add_test(NAME ${_test} COMMAND ${XVFB_RUN} -a -s "-screen 0 1400x1000x24" $<TARGET_FILE:${name}>)
    else()
      add_test(NAME ${_test} COMMAND ${name})
    endif()
    set(_test_env "${_env}")
    if(NOT _test STREQUAL name)
      list(APPEND _test_env "GTEST_TOTAL_SHARDS=${A_SHARDS}" "GTEST_SHARD_INDEX=${_index}")
    endif()
    set_tests_properties(${_test} PROPERTIES
      TIMEOUT ${A_TIMEOUT}
      LABELS "${A_LABELS}"
      ENVIRONMENT "${_test_env}")
    talvex_test_cost(${_test} "${A_COST}")
    math(EXPR _index "${_index} + 1")
  endforeach()
endfunction()

# talvex_window_test(<name> SOURCES <file>... [LIBS <target>...] [TIMEOUT <s>] [ENV <var=value>...] [COST <s>])
# A GoogleTest program with a Qt main that shows real windows (screenshots):
# run under Xvfb (xcb) when xvfb-run is there, else offscreen.
function(talvex_window_test name)
  cmake_parse_arguments(A "" "TIMEOUT;COST" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  talvex_moc_only_where_needed(${name})
  talvex_test_code(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS} talvex_test_qtmain GTest::gmock GTest::gtest)
  target_precompile_headers(${name} REUSE_FROM talvex_test_pch)
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
    set(_platform xcb)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(_platform offscreen)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  talvex_scaled_timeout(A_TIMEOUT ${A_TIMEOUT})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=${_platform};QT_QUICK_BACKEND=software;TALVEX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TALVEX_BINARY_DIR=${CMAKE_BINARY_DIR};${A_ENV}")
  talvex_test_cost(${name} "${A_COST}")
endfunction()

# talvex_window_test_variant(<program> <test> [DROP <var>...] [ENV <var=value>...] [COST <s>])
# One more CTest test of a window test's program (a part of it run on its
# own): the program's test environment and time limit, without the DROP
# variables and with ENV added.
function(talvex_window_test_variant program test)
  cmake_parse_arguments(A "" "COST" "DROP;ENV" ${ARGN})
  get_test_property(${program} ENVIRONMENT _env)
  get_test_property(${program} TIMEOUT _timeout)
  foreach(_var IN LISTS A_DROP)
    list(FILTER _env EXCLUDE REGEX "^${_var}=")
  endforeach()
  if(XVFB_RUN)
    add_test(NAME ${test} COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${program}>)
  else()
    add_test(NAME ${test} COMMAND ${program})
  endif()
  set_tests_properties(${test} PROPERTIES TIMEOUT ${_timeout} ENVIRONMENT "${_env};${A_ENV}")
  talvex_test_cost(${test} "${A_COST}")
endfunction()

# talvex_benchmark(<name> SOURCES <file>... [LIBS <target>...])
function(talvex_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  talvex_moc_only_where_needed(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS} talvex_bench_support)
endfunction()

# talvex_fuzzer(<name> SOURCES <file>... [LIBS <target>...] [CORPUS <dir>])
# A libFuzzer target (LLVMFuzzerTestOneInput). With clang and
# TALVEX_BUILD_FUZZERS it is a real fuzzer; otherwise it links a replay
# driver that runs the corpus files and a bounded set of random inputs,
# and the replay runs as a CTest test so that every build exercises it.
function(talvex_fuzzer name)
  cmake_parse_arguments(A "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  talvex_moc_only_where_needed(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  if(TALVEX_BUILD_FUZZERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  else()
    target_link_libraries(${name} PRIVATE talvex_fuzz_replay)
    if(TALVEX_BUILD_TESTS)
      add_test(NAME ${name} COMMAND ${name} ${A_CORPUS})
      talvex_scaled_timeout(_timeout 300)
      set_tests_properties(${name} PROPERTIES TIMEOUT ${_timeout}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endif()
endfunction()

# Adds every folder below the current source folder that has a CMakeLists.txt,
# in path order (test and benchmark folders mirror the source tree); those
# files add no subfolders themselves.
function(talvex_add_subfolders)
  file(GLOB_RECURSE _lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT _lists)
  foreach(l IN LISTS _lists)
    get_filename_component(d ${l} DIRECTORY)
    add_subdirectory(${d})
  endforeach()
endfunction()
