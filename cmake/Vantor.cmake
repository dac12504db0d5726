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
  if(VANTOR_SHARED_LIBS)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPENDS} PRIVATE ${ARG_DEPENDS})
  if(VANTOR_SHARED_LIBS)
    # What links it links its private dependencies as well, as it does a
    # static library's; and its files are compiled as a static library's
    # (no NAME_EXPORTS macro, which nothing reads), so the compiler cache
    # serves both.
    foreach(dependency ${ARG_DEPENDS})
      target_link_libraries(${name} INTERFACE "$<LINK_ONLY:${dependency}>")
    endforeach()
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  vantor_build_defaults(${name} Core)
endfunction()

# A header-only library: the wire contract of a subsystem (object names,
# method and parameter numbers, record layouts), included by the object that
# provides it and by every client.
#
#   vantor_add_protocol(KVNetProtocol
#       HEADERS a.h ...
#       DEPENDS KVNetCore)
function(vantor_add_protocol name)
  cmake_parse_arguments(ARG "" "" "HEADERS;DEPENDS" ${ARGN})
  add_library(${name} INTERFACE ${ARG_HEADERS})
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
endfunction()

# A GUI test program built only under ThreadSanitizer (VANTOR_TSAN, opt-in,
# outside CI): the system's Qt is not instrumented, so the program's own
# QMutex calls are made visible to the sanitizer (what Qt does inside itself
# is not).
#
#   vantor_add_thread_test(KVNetThreadTests
#       SOURCES t.cpp ...
#       DEPENDS KVNetCore)
function(vantor_add_thread_test name)
  if(NOT VANTOR_TSAN)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  vantor_add_test(${name} GUI
    SOURCES ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/TestSupport/QMutexHappensBefore.cpp
    DEPENDS ${ARG_DEPENDS})
endfunction()

function(vantor_add_test name)
  # A benchmark build adds the folders of the fixtures it links, without
  # their tests.
  if(NOT VANTOR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "SHARDS" "SOURCES;DEPENDS;CASES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${VANTOR_TEST_PROGRAM_OPTIONS})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE VantorTestMainGui ${ARG_DEPENDS})
  else()
    target_link_libraries(${name} PRIVATE VantorTestMain ${ARG_DEPENDS})
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # A check is often the one statement of an if: `if (c) EXPECT_EQ(a, b);`.
  # gcc takes the if-else inside each check for a dangling else; clang sees
  # through it and still warns of a real one.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-dangling-else)
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  vantor_build_defaults(${name} Test)
  # SHARDS n: the program runs as n tests, each with a share of its cases
  # (GoogleTest's sharding), so a long program spreads over the cores.
  # Shards also cost less CPU than one process in the sanitised build: there
  # a case costs more the longer its process has run (a delay tab's case
  # 0.83 CPU-s in a fresh process, 1.2 after sixty cases), because once
  # AddressSanitizer's quarantine of freed memory is full, every block is
  # handed out from memory it took back, cold in the caches, instead of
  # fresh. What the cases leave grows little (the live objects and heap of a
  # delay tab's case run sixty times stay the same), but for what Qt keeps of
  # QML views drawn in software: the textures a view made outlive it (20 a
  # routing screen case, about a thousand over that program's cases). A
  # routing case run forty times in one process took 15 % longer by the end,
  # 6 % with the quarantine off. The processing tabs' program run whole took
  # 100.7 CPU-s, its 14 shards 86.1.
  # CASES Suite.Case ...: the program runs as one test per case, NAME.Case,
  # each with that case alone. A test's name stays its case's, so the times
  # ctest keeps for it (and tests/test-costs.txt) stay with it when cases
  # are added or moved, as a shard's number would not. Beside them the test
  # NAMECaseList fails when the program has a case none of them runs.
  set(test_names ${name})
  set(test_filters "")
  if(ARG_SHARDS)
    set(test_names "")
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      list(APPEND test_names ${name}.${shard})
    endforeach()
  elseif(ARG_CASES)
    set(test_names "")
    foreach(test_case ${ARG_CASES})
      string(REGEX REPLACE "^[^.]*[.]" "" case_name "${test_case}")
      list(APPEND test_names ${name}.${case_name})
      list(APPEND test_filters --gtest_filter=${test_case})
    endforeach()
    set(case_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.cases)
    list(JOIN ARG_CASES "\n" case_lines)
    file(CONFIGURE OUTPUT ${case_file} CONTENT "${case_lines}\n" @ONLY)
    add_test(NAME ${name}CaseList
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DCASES=${case_file}
                -P ${PROJECT_SOURCE_DIR}/cmake/vantor-check-test-cases.cmake)
    set_tests_properties(${name}CaseList PROPERTIES TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
  endif()
  # GUI programs: Qt keeps some of what its Gui and Quick libraries make
  # (images and textures of the software scene graph, pointer devices) until
  # the process ends. Stacks are unwound by frame pointers, which Qt's own
  # code lacks, so a stack reaches only the function that made the block:
  # that is all a GUI program keeps (two frames), and its suppressions
  # (tests/lsan-gui.supp) name the Qt libraries that made the block. What the
  # project's code makes is checked, its own frame first in the stack. The
  # unwinder that walks through Qt's code made these programs three to four
  # times slower; for whole stacks of a failure, run the program by hand with
  # ASAN_OPTIONS=fast_unwind_on_malloc=0:malloc_context_size=30.
  set(asan_options "detect_leaks=1:abort_on_error=0")
  set(lsan_suppressions ${PROJECT_SOURCE_DIR}/tests/lsan.supp)
  if(ARG_GUI)
    string(APPEND asan_options ":fast_unwind_on_malloc=1:malloc_context_size=2")
    set(lsan_suppressions ${PROJECT_SOURCE_DIR}/tests/lsan-gui.supp)
  endif()
  set(environment "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;ASAN_OPTIONS=${asan_options};UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${lsan_suppressions};TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
  set(shard 0)
  foreach(test_name ${test_names})
    set(test_filter "")
    if(test_filters)
      list(POP_FRONT test_filters test_filter)
    endif()
    add_test(NAME ${test_name} COMMAND ${name} --gtest_brief=1 ${test_filter})
    set(test_environment ${environment})
    if(ARG_SHARDS)
      list(APPEND test_environment "GTEST_TOTAL_SHARDS=${ARG_SHARDS}" "GTEST_SHARD_INDEX=${shard}")
      math(EXPR shard "${shard} + 1")
    endif()
    set_tests_properties(${test_name} PROPERTIES TIMEOUT 600 ENVIRONMENT "${test_environment}")
  endforeach()
endfunction()

# The cases of SUITE (TEST and TEST_F) in SOURCE, in their order, as
# Suite.Case in RESULT, for vantor_add_test's CASES; the folder is configured
# again when SOURCE changes, so that a case added there becomes a test.
function(vantor_test_cases result suite source)
  get_filename_component(source ${source} ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(REGEX MATCHALL "TEST(_F)?\\([ \t\r\n]*${suite}[ \t\r\n]*,[ \t\r\n]*[A-Za-z0-9_]+[ \t\r\n]*\\)" found "${text}")
  set(cases "")
  foreach(declaration ${found})
    string(REGEX REPLACE "^.*,[ \t\r\n]*([A-Za-z0-9_]+)[ \t\r\n]*\\)$" "\\1" case_name "${declaration}")
    list(APPEND cases ${suite}.${case_name})
  endforeach()
  if(NOT cases)
    message(FATAL_ERROR "No case of ${suite} found in ${source}")
  endif()
  set(${result} ${cases} PARENT_SCOPE)
endfunction()

# Options for the test programs' own sources, after the build type's: not
# for the libraries they test, nor for the test support library. The
# sanitised test build (scripts/vantor-test) compiles them unoptimised, as
# nearly all of a test's time is spent in the code it tests.
set(VANTOR_TEST_PROGRAM_OPTIONS "" CACHE STRING "Compile options of the test programs' own sources")

# How many cores the tests of this build run on (scripts/vantor-test gives
# it; ctest runs up to three tests a core at once); 0 when not given.
set(VANTOR_TEST_CORES 0 CACHE STRING "The number of cores the tests run on")

# A test that runs a whole program beside its X server counts as PROCESSORS
# jobs, so that the tests beside it on a loaded machine leave its steps the
# cores they need. On a machine of fewer than twice that many cores, such a
# test would take most of ctest's jobs and run nearly alone, leaving cores
# idle while it waits on its X server, timers and pictures (a tour case
# watches the idle program for half a minute after its journey), while using
# about one on average: there it counts as half the cores, at least one.
function(vantor_test_processors test_name processors)
  math(EXPR twice "2 * ${processors}")
  if(VANTOR_TEST_CORES GREATER 0 AND VANTOR_TEST_CORES LESS twice)
    math(EXPR processors "${VANTOR_TEST_CORES} / 2")
    if(processors LESS 1)
      set(processors 1)
    endif()
  endif()
  set_tests_properties(${test_name} PROPERTIES PROCESSORS ${processors})
endfunction()

# Defines MACRO for TARGET as the path of PROGRAM inside the build folder,
# for a test that starts it (BuildPath() of TestSupport/BuildPaths.h): a
# compile line naming the folder itself would differ from checkout to
# checkout. Set once every target is declared, as PROGRAM may come later;
# PROGRAM is built before TARGET.
function(vantor_define_build_path target macro program)
  # A deferred call reads its arguments when it runs: write them in now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
                            CALL vantor_define_build_path_now [[${target}]] [[${macro}]] [[${program}]])")
endfunction()

function(vantor_define_build_path_now target macro program)
  # A test program a benchmark build leaves out.
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(dir ${program} BINARY_DIR)
  file(RELATIVE_PATH dir ${PROJECT_BINARY_DIR} ${dir})
  target_compile_definitions(${target} PRIVATE ${macro}="${dir}/$<TARGET_FILE_NAME:${program}>")
  # What a program starts is built before it.
  add_dependencies(${target} ${program})
endfunction()

# Compiled-in resources carry no file times (rcc's format 1): the times are
# those of the checkout, so each new checkout would compile every resource
# file again instead of taking it from ccache. Without them the QML disk cache
# keys a resource's compiled form on the program's own time instead, which
# changes with every link, so a changed resource is never read stale.
set(VANTOR_RCC_OPTIONS --format-version 1)
set(CMAKE_AUTORCC_OPTIONS ${VANTOR_RCC_OPTIONS})

# What the build writes with programs of its own, and moc's outputs, kept
# across build folders in the compiler cache's folder: a new clone (CI's)
# takes them from there instead of running the program or moc again. Only a
# build through the compiler cache (CMAKE_CXX_COMPILER_LAUNCHER) keeps them;
# VANTOR_KEPT_OUTPUT=off and VANTOR_MOC_CACHE=off in the build's environment
# turn them off. VANTOR_KEPT_OUTPUT is the launcher of such a step
# (cmake/vantor-kept-output), empty when nothing is kept.
set(VANTOR_KEPT_OUTPUT "")
set(VANTOR_MOC "")
if(CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(vantor_python_launcher python3)
  # The interpreter itself, not a launcher of it (a version manager's shim
  # costs more than a run of the scripts).
  set(vantor_python "")
  if(vantor_python_launcher)
    execute_process(COMMAND "${vantor_python_launcher}" -c "import sys; print(sys.executable)"
                    OUTPUT_VARIABLE vantor_python OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE got ERROR_QUIET)
    if(NOT got EQUAL 0 OR NOT EXISTS "${vantor_python}")
      set(vantor_python "")
    endif()
  endif()
  # Where the compiler cache keeps its files when the build's environment
  # names none (CCACHE_DIR there comes first).
  execute_process(COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} -k cache_dir
                  OUTPUT_VARIABLE vantor_ccache_folder OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE got ERROR_QUIET)
  if(NOT got EQUAL 0)
    set(vantor_ccache_folder "")
  endif()
  if(vantor_python)
    set(VANTOR_KEPT_OUTPUT "${vantor_python}" -S -E "${PROJECT_SOURCE_DIR}/cmake/vantor-kept-output"
        "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}" "${vantor_ccache_folder}")
    set(VANTOR_MOC ${PROJECT_BINARY_DIR}/vantor-moc)
  endif()
endif()

# moc's outputs kept (cmake/vantor-moc-cache): in a warm CI run moc was the
# one generating step never cached (161 s on two cores). Call once, after
# every target is declared.
function(vantor_use_moc_cache)
  if(NOT VANTOR_MOC)
    return()
  endif()
  # AUTOMOC_EXECUTABLE is a program without arguments: a script in the build
  # folder runs moc through cmake/vantor-moc-cache, in an interpreter that
  # imports nothing of its site (an installation's site packages can cost
  # more than the whole run).
  get_target_property(moc Qt5::moc IMPORTED_LOCATION)
  file(WRITE ${VANTOR_MOC}.new
       "#!/bin/sh\n"
       "VANTOR_MOC_CACHE_DEFAULT='${vantor_ccache_folder}' exec '${vantor_python}' -S -E "
       "'${PROJECT_SOURCE_DIR}/cmake/vantor-moc-cache' '${PROJECT_SOURCE_DIR}' '${PROJECT_BINARY_DIR}' "
       "'${moc}' \"$@\"\n")
  # Written only when it changes: autogen runs moc again for every file
  # whenever its moc is newer than what it wrote.
  configure_file(${VANTOR_MOC}.new ${VANTOR_MOC} COPYONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  vantor_project_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${VANTOR_MOC})
    endif()
  endforeach()
endfunction()

# Every target the project declares, in RESULT.
function(vantor_project_targets result)
  set(targets "")
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    get_property(dir_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND dirs ${subdirs})
    list(APPEND targets ${dir_targets})
  endwhile()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# A step that writes OUTPUT (files or folders) with PROGRAM of the build,
# reading the INPUT files: its outputs kept (see above) where they can be.
#   vantor_kept_output(NAME name PROGRAM target OUTPUT ... [INPUT ...] COMMAND ...)
# The COMMAND of the custom command that runs it, in RESULT.
function(vantor_kept_output result)
  cmake_parse_arguments(ARG "" "NAME;PROGRAM" "OUTPUT;INPUT;COMMAND" ${ARGN})
  set(command ${ARG_COMMAND})
  if(VANTOR_KEPT_OUTPUT)
    set(options --name ${ARG_NAME} --program $<TARGET_FILE:${ARG_PROGRAM}>)
    foreach(input IN LISTS ARG_INPUT)
      list(APPEND options --input ${input})
    endforeach()
    foreach(output IN LISTS ARG_OUTPUT)
      list(APPEND options --output ${output})
    endforeach()
    set(command ${VANTOR_KEPT_OUTPUT} ${options} -- ${ARG_COMMAND})
  endif()
  set(${result} ${command} PARENT_SCOPE)
endfunction()

# Stand-in pictures compiled into a library: at build time the generator
# program writes them and their resource list NAME.qrc into the folder NAME,
# and the list is compiled in under NAME (Q_INIT_RESOURCE(NAME)).
# Compiled as rcc's big resources: the compiler builds an object that holds
# the list and room for the data (rcc's first pass, a small file), and rcc
# writes the pictures into that object (its second pass). The pictures as
# one array in C++ cost the compiler up to half a minute (FXImages, 57 MB of
# source), and the source named each picture by its path in the build
# folder, so a new build folder never found it in the compiler cache by its
# contents alone.
function(vantor_add_stand_in_pictures target generator name comment)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(qrc ${dir}/${name}.qrc)
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
  set(object ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.o)
  vantor_kept_output(write NAME ${name} PROGRAM ${generator} OUTPUT ${dir}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
              $<TARGET_FILE:${generator}> ${dir})
  add_custom_command(
      OUTPUT ${qrc}
      COMMAND ${write}
      DEPENDS ${generator}
      COMMENT "${comment}"
      VERBATIM)
  add_custom_command(
      OUTPUT ${listing}
      COMMAND Qt5::rcc ${VANTOR_RCC_OPTIONS} --name ${name} --pass 1 -o ${listing} ${qrc}
      DEPENDS ${qrc}
      VERBATIM)
  set_source_files_properties(${listing} PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON SKIP_AUTOGEN ON)
  set(listed ${target}${name}Listing)
  add_library(${listed} OBJECT ${listing})
  add_custom_command(
      OUTPUT ${object}
      COMMAND Qt5::rcc ${VANTOR_RCC_OPTIONS} --name ${name} --pass 2 --temp $<TARGET_OBJECTS:${listed}>
              -o ${object} ${qrc}
      DEPENDS ${listed} $<TARGET_OBJECTS:${listed}> ${qrc}
      COMMENT "Writing the pictures of ${name} into their object"
      VERBATIM)
  set_source_files_properties(${object} PROPERTIES GENERATED ON EXTERNAL_OBJECT ON)
  target_sources(${target} PRIVATE ${object})
endfunction()

# A benchmark program. In the test build (VANTOR_BUILD_TESTS and
# VANTOR_BUILD_BENCH both on) it is built beside the tests, with their flags
# and on their libraries, and runs as the test NAME.Smoke: every case once,
# briefly (VANTOR_BENCH_SMOKE, see bench/BenchSmoke.h), which must end
# without a crash, a sanitizer's report or a failed check ("ERROR OCCURRED");
# no timing is judged there.
#
# SMOKE_FILTER: the cases of the smoke run, for a program whose cases run the
# same path once per argument (each case's first argument is enough there).
function(vantor_add_benchmark name)
  cmake_parse_arguments(ARG "" "SMOKE_FILTER" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  if(NOT VANTOR_BUILD_TESTS)
    return()
  endif()
  # As a test program's own sources: its code is calls into what it measures.
  target_compile_options(${name} PRIVATE ${VANTOR_TEST_PROGRAM_OPTIONS})
  set(filter "")
  if(ARG_SMOKE_FILTER)
    set(filter "--benchmark_filter=${ARG_SMOKE_FILTER}")
  endif()
  add_test(NAME ${name}.Smoke COMMAND ${name} --benchmark_min_time=0 ${filter})
  # What these programs keep to their end is not the smoke run's matter; a
  # use after free or an overflow still ends it.
  set_tests_properties(${name}.Smoke PROPERTIES
      LABELS BenchSmoke
      TIMEOUT 600
      FAIL_REGULAR_EXPRESSION "ERROR OCCURRED"
      ENVIRONMENT "VANTOR_BENCH_SMOKE=1;QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

# Build defaults of every library and test program.
#
# Unity build: the sources of a target are compiled in batches, so the Qt
# headers are parsed once per batch instead of once per file. What this can
# hide (a missing include, a file-local name used from another file) is
# caught by scripts/vantor-check-unity, which compiles every file on its own.
#
# Precompiled header (VANTOR_PCH, on with clang): one for the libraries and
# one for the test programs, each built once and reused by every target of
# its kind. A reused header needs the same compile flags in every target; the
# Qt module macros (QT_GUI_LIB, ...) may differ, as none of the headers in it
# reads them, and -Winvalid-pch reports any header the compiler refuses.
# clang stamps the header with its build time unless told not to, which would
# keep ccache from reusing any file compiled with it; and the header names the
# build folder, so ccache hashes a checksum of its inputs in its stead
# (cmake/vantor-pch-checksum) to reuse files compiled in another checkout.
set(VANTOR_UNITY_BATCH_SIZE 8 CACHE STRING "Source files per unity batch")

set(VANTOR_PCH_Core
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo>
    <QHash> <QList> <QMap> <QMutex> <QObject> <QSettings> <QString>
    <QStringList> <QThread> <QTimer> <QVector>
    <algorithm> <atomic> <cstring> <functional> <map> <memory> <string> <vector>)
set(VANTOR_PCH_Test ${VANTOR_PCH_Core} <QTemporaryDir> <gtest/gtest.h>)
set(VANTOR_PCH_Core_LINK Qt5::Core)
set(VANTOR_PCH_OPTIONS -Winvalid-pch)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND VANTOR_PCH_OPTIONS "SHELL:-Xclang -fno-pch-timestamp")
  # The header is named to the driver, which finds the precompiled one beside
  # it, rather than behind -Xclang, where ccache keys on its absolute path.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
endif()
set(VANTOR_PCH_Test_LINK Qt5::Core GTest::gtest)

function(vantor_build_defaults name kind)
  set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${VANTOR_UNITY_BATCH_SIZE})
  if(NOT VANTOR_PCH)
    return()
  endif()
  set(host VantorPch${kind})
  if(NOT TARGET ${host})
    set(source ${PROJECT_BINARY_DIR}/pch/${host}.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// Host of the shared precompiled header.\n")
    endif()
    add_library(${host} OBJECT ${source})
    if(kind STREQUAL "Test")
      # The header is compiled as the test programs that take it are.
      target_compile_options(${host} PRIVATE ${VANTOR_TEST_PROGRAM_OPTIONS})
    endif()
    target_link_libraries(${host} PRIVATE ${VANTOR_PCH_${kind}_LINK})
    target_compile_options(${host} PRIVATE ${VANTOR_PCH_OPTIONS})
    target_precompile_headers(${host} PRIVATE ${VANTOR_PCH_${kind}})
    # Through ccache, the header gets a checksum of what it is made from,
    # which ccache hashes in its stead (see the script).
    if(CMAKE_CXX_COMPILER_LAUNCHER)
      set_target_properties(${host} PROPERTIES CXX_COMPILER_LAUNCHER
                            "${PROJECT_SOURCE_DIR}/cmake/vantor-pch-checksum;${CMAKE_CXX_COMPILER_LAUNCHER}")
    endif()
  endif()
  target_compile_options(${name} PRIVATE ${VANTOR_PCH_OPTIONS})
  target_precompile_headers(${name} REUSE_FROM ${host})
endfunction()

# Adds a folder of src/ at its level (a whole number): every target it
# declares carries the level, and its libraries may link only libraries of
# lower levels. ROLE says in a line what the folder holds, for the map of the
# house in src/README.md.
function(vantor_add_folder folder)
  cmake_parse_arguments(ARG "" "LEVEL;ROLE" "" ${ARGN})
  if(NOT ARG_LEVEL MATCHES "^[0-9]+$" OR NOT ARG_ROLE)
    message(FATAL_ERROR "vantor_add_folder(${folder}): a whole LEVEL and a ROLE are needed")
  endif()
  add_subdirectory(${folder})
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    set_property(TARGET ${target} PROPERTY VANTOR_LEVEL ${ARG_LEVEL})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VANTOR_FOLDERS "${folder}")
  set_property(GLOBAL PROPERTY VANTOR_FOLDER_LEVEL_${folder} ${ARG_LEVEL})
  set_property(GLOBAL PROPERTY VANTOR_FOLDER_ROLE_${folder} "${ARG_ROLE}")
endfunction()

# Writes "vantor-layers.txt" in the build folder for scripts/vantor-check-layers:
# every target of the project with its folder and sources, and every project
# target in its link closure. Call once, after every target is declared.
function(vantor_write_layer_map)
  vantor_project_targets(targets)

  set(out "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(dir ${target} SOURCE_DIR)
    string(APPEND out "target ${target} ${type} ${dir}\n")
    get_target_property(sources ${target} SOURCES)
    # A header-only library names its headers as interface sources.
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(sources ${target} INTERFACE_SOURCES)
    endif()
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<" OR source STREQUAL "sources-NOTFOUND")
        continue()
      endif()
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${dir})
      string(APPEND out "source ${target} ${source}\n")
    endforeach()

    set(closure "")
    set(queue ${target})
    while(queue)
      list(POP_FRONT queue current)
      set(deps "")
      if(NOT current STREQUAL target)
        get_target_property(current_type ${current} TYPE)
      else()
        set(current_type ${type})
      endif()
      if(NOT current_type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(link ${current} LINK_LIBRARIES)
        if(link)
          list(APPEND deps ${link})
        endif()
      endif()
      get_target_property(link ${current} INTERFACE_LINK_LIBRARIES)
      if(link)
        list(APPEND deps ${link})
      endif()
      foreach(dep IN LISTS deps)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
        if(dep IN_LIST targets AND NOT dep IN_LIST closure AND NOT dep STREQUAL target)
          list(APPEND closure ${dep})
          list(APPEND queue ${dep})
        endif()
      endforeach()
    endwhile()
    get_target_property(level ${target} VANTOR_LEVEL)
    if(NOT level MATCHES "NOTFOUND$")
      string(APPEND out "level ${target} ${level}\n")
    endif()
    foreach(dep IN LISTS closure)
      string(APPEND out "link ${target} ${dep}\n")
    endforeach()
  endforeach()
  get_property(folders GLOBAL PROPERTY VANTOR_FOLDERS)
  foreach(folder IN LISTS folders)
    get_property(level GLOBAL PROPERTY VANTOR_FOLDER_LEVEL_${folder})
    get_property(role GLOBAL PROPERTY VANTOR_FOLDER_ROLE_${folder})
    string(APPEND out "folder ${folder} ${level} ${role}\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/vantor-layers.txt "${out}")
endfunction()

