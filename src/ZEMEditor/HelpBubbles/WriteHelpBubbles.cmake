# Runs the program in its help-writing mode, offscreen and in a home of its
# own, so that no setting of the user's is read or written.
#   cmake -DPROGRAM=... -DFOLDER=... -DHOME_FOLDER=... -P WriteHelpBubbles.cmake
file(REMOVE_RECURSE "${HOME_FOLDER}")
foreach(sub .config data cache tmp runtime)
    file(MAKE_DIRECTORY "${HOME_FOLDER}/${sub}")
endforeach()
file(CHMOD "${HOME_FOLDER}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env
            "HOME=${HOME_FOLDER}" "XDG_CONFIG_HOME=${HOME_FOLDER}/.config" "XDG_DATA_HOME=${HOME_FOLDER}/data"
            "XDG_CACHE_HOME=${HOME_FOLDER}/cache" "XDG_RUNTIME_DIR=${HOME_FOLDER}/runtime" "TMPDIR=${HOME_FOLDER}/tmp"
            QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ASAN_OPTIONS=detect_leaks=0
            "${PROGRAM}" --write-help-bubbles "${FOLDER}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 900)
if(NOT result EQUAL 0)
    string(REGEX MATCHALL "ERROR: [^\n]*" errors "${output}")
    string(REPLACE ";" "\n" errors "${errors}")
    if(errors STREQUAL "")
        # No error traced: the end of what the program wrote says why.
        string(LENGTH "${output}" length)
        if(length GREATER 4000)
            math(EXPR start "${length} - 4000")
            string(SUBSTRING "${output}" ${start} -1 errors)
        else()
            set(errors "${output}")
        endif()
    endif()
    file(REMOVE "${FOLDER}/HelpBubbles.txt")
    message(FATAL_ERROR "The help bubbles were not written (${result}):\n${errors}")
endif()
file(REMOVE_RECURSE "${HOME_FOLDER}")
