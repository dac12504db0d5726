# One short way to declare a library and a test program.
#
#   vantor_add_library(KVNetCore
#       SOURCES a.cpp a.h ...
#       PUBLIC_DEPENDS Qt5::Core        # what the headers expose
#       DEPENDS ...)                    # private: what only the sources use
#
#   vantor_add_test(KVNetCoreTests
#       SOURCES t.cpp ...
#       DEPENDS KVNetCore)
#
# Every library sees the whole source tree as its include root, so headers
# are included by their full path ("KVNet/Core/cNetObject.h").

function(vantor_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PUBLIC_DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPENDS} PRIVATE ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
endfunction()

function(vantor_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE VantorTestMainGui ${ARG_DEPENDS})
  else()
    target_link_libraries(${name} PRIVATE VantorTestMain ${ARG_DEPENDS})
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  # GUI programs: Qt's offscreen platform plugin never frees its screen; the
  # suppression names the frame that creates it, which needs full stacks.
  set(asan_options "detect_leaks=1:abort_on_error=0")
  if(ARG_GUI)
    string(APPEND asan_options ":fast_unwind_on_malloc=0")
  endif()
  set_tests_properties(${name} PROPERTIES
      TIMEOUT 600
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;ASAN_OPTIONS=${asan_options};UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()

function(vantor_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()
