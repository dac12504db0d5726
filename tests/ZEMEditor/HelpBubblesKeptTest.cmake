# The help writer's step keeps what a run wrote and gives it to a new build
# folder of the same program, and to no other:
#   cmake -DSCRIPT=<the step's script> -DWORK=<an empty folder> -P HelpBubblesKeptTest.cmake
# A stand-in program writes the three files (their text says which program
# and which run) and ends with the code its file names.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(cache "${WORK}/cache")
set(runs "${WORK}/runs.txt")

# A stand-in that writes the files, or fails after writing them.
function(write_program path text code)
    file(WRITE "${path}" "#!/bin/sh\n"
                         "echo run >> '${runs}'\n"
                         "for f in HelpBubbles.txt Version.txt HelpBubblePlaces.txt; do\n"
                         "  echo \"${text} $(wc -l < '${runs}')\" > \"$2/$f\"\n"
                         "done\n"
                         "exit ${code}\n")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

# A build folder: the program beside its factory data.
function(make_build name program_text factory_text)
    set(build "${WORK}/${name}")
    file(MAKE_DIRECTORY "${build}/Resources/Help" "${build}/Resources/Factory Libraries")
    file(WRITE "${build}/Resources/Factory Libraries/Library.dat" "${factory_text}")
    write_program("${build}/program" "${program_text}" 0)
endfunction()

function(runs_so_far result)
    set(count 0)
    if(EXISTS "${runs}")
        file(STRINGS "${runs}" lines)
        list(LENGTH lines count)
    endif()
    set(${result} ${count} PARENT_SCOPE)
endfunction()

# Runs the step in the build folder; checks whether it passed, how many
# times the program has run by then and what the help file holds.
function(step name passes total_runs help_text)
    set(build "${WORK}/${name}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "VANTOR_HELP_BUBBLES_CACHE=${cache}"
                            "${CMAKE_COMMAND}" "-DPROGRAM=${build}/program" "-DFOLDER=${build}/Resources/Help"
                            "-DHOME_FOLDER=${build}/home" -P "${SCRIPT}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(passes AND NOT result EQUAL 0)
        message(FATAL_ERROR "${name}: the step failed:\n${output}")
    elseif(NOT passes AND result EQUAL 0)
        message(FATAL_ERROR "${name}: the step passed though the program failed")
    endif()
    runs_so_far(count)
    if(NOT count EQUAL total_runs)
        message(FATAL_ERROR "${name}: the program ran ${count} times in all, not ${total_runs}")
    endif()
    set(help "${build}/Resources/Help/HelpBubbles.txt")
    if(help_text STREQUAL "")
        if(EXISTS "${help}")
            message(FATAL_ERROR "${name}: a failed run left its help file")
        endif()
        return()
    endif()
    foreach(file HelpBubbles.txt Version.txt HelpBubblePlaces.txt)
        file(READ "${build}/Resources/Help/${file}" text)
        string(STRIP "${text}" text)
        if(NOT text STREQUAL help_text)
            message(FATAL_ERROR "${name}: ${file} holds \"${text}\", not \"${help_text}\"")
        endif()
    endforeach()
    file(TIMESTAMP "${help}" written "%s")
    file(TIMESTAMP "${build}/program" built "%s")
    if(written LESS built)
        message(FATAL_ERROR "${name}: the help file is older than the program")
    endif()
endfunction()

make_build(first "one" "presets")
step(first TRUE 1 "one 1")
# A new folder of the same program and data: taken, not run; its files are
# newer than its program, though what was kept is older.
file(GLOB kept "${cache}/*/*")
execute_process(COMMAND touch -d "2000-01-01" ${kept})
make_build(second "one" "presets")
step(second TRUE 1 "one 1")
# Another program, or other factory data: run.
make_build(other_program "two" "presets")
step(other_program TRUE 2 "two 2")
make_build(other_data "one" "other presets")
step(other_data TRUE 3 "one 3")
# A run that fails is not kept: the next folder runs it again, and fails.
make_build(failing "three" "presets")
write_program("${WORK}/failing/program" "three" 1)
step(failing FALSE 4 "")
make_build(failing_again "three" "presets")
write_program("${WORK}/failing_again/program" "three" 1)
step(failing_again FALSE 5 "")
# The first folder's program again: still kept.
make_build(third "one" "presets")
step(third TRUE 5 "one 1")
