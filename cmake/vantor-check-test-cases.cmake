# Fails unless the test program PROGRAM has exactly the cases listed in the
# file CASES (Suite.Case, one a line), each of which ctest runs as a test of
# its own: a case the list lacks would run in no test, and a listed case the
# program lacks would run as a test that checks nothing.
#   cmake -DPROGRAM=... -DCASES=... -P vantor-check-test-cases.cmake
cmake_policy(VERSION 3.20)
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors TIMEOUT 100)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} did not list its cases (${result}):\n${errors}")
endif()
# Suites at the start of a line ("Suite."), their cases indented under them.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(program_cases "")
set(suite "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
        set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([A-Za-z0-9_/]+)")
        list(APPEND program_cases "${suite}.${CMAKE_MATCH_1}")
    endif()
endforeach()
file(STRINGS "${CASES}" listed_cases)
set(unlisted ${program_cases})
list(REMOVE_ITEM unlisted ${listed_cases})
set(missing ${listed_cases})
list(REMOVE_ITEM missing ${program_cases})
if(unlisted OR missing)
    list(JOIN unlisted "\n  " unlisted)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "The tests of ${PROGRAM} do not match its cases (declare each case as "
                        "TEST_F(Suite, Case) on its own, so that the build finds it):\n"
                        "cases no test runs:\n  ${unlisted}\ntests of no case:\n  ${missing}")
endif()
list(LENGTH program_cases count)
message(STATUS "Each of the ${count} cases of ${PROGRAM} runs as a test of its own")
