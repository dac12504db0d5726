# The help writer's step keeps what a run wrote and gives it to a new build
# folder of a program made from the same sources and options, and to no
# other:
#   cmake -DSCRIPT=<the step's script> -DWORK=<an empty folder> -DCXX=<a C++ compiler>
#         -P HelpBubblesKeptTest.cmake
# A stand-in program writes the three files (their text says which build
# folder's program and which run) and ends with the code its file names; a
# small git checkout stands for the sources. Each writing runs the program
# four times: where the controls lie at three scales, then the layout (its
# files the last run's); one after another first, then all at once.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(cache "${WORK}/cache")
set(runs "${WORK}/runs.txt")
set(source "${WORK}/source")

function(git)
    execute_process(COMMAND git -C "${source}" -c user.name=Test -c user.email=test@localhost ${ARGN}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "git ${ARGN}: ${error}")
    endif()
endfunction()

# A file of the sources, committed.
function(commit path text)
    file(WRITE "${source}/${path}" "${text}\n")
    git(add "${path}")
    git(commit -q -m "${path}: ${text}")
endfunction()

file(MAKE_DIRECTORY "${source}")
git(init -q)
commit(CMakeLists.txt "project")
commit(src/Program.cpp "one")
commit(tests/Test.cpp "one")

# A stand-in that writes the files, and ends with code.
function(write_program path text code)
    file(WRITE "${path}" "#!/bin/sh\n"
                         "echo run >> '${runs}'\n"
                         "echo \"links $(ip -o link | wc -l) midi $VANTOR_TCP_MIDI_PORT\" > \"$2/../network.txt\"\n"
                         "for f in HelpBubbles.txt Version.txt HelpBubblePlaces.txt; do\n"
                         "  echo \"${text} $(wc -l < '${runs}')\" > \"$2/$f\"\n"
                         "done\n"
                         "exit ${code}\n")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

# A build folder: its options, and the program beside its factory data.
function(make_build name factory_text flags jobs code)
    set(build "${WORK}/${name}")
    file(MAKE_DIRECTORY "${build}/Resources/Help" "${build}/Resources/Factory Libraries")
    file(WRITE "${build}/Resources/Factory Libraries/Library.dat" "${factory_text}")
    file(WRITE "${build}/CMakeCache.txt" "CMAKE_BUILD_TYPE:STRING=Debug\n"
                                         "CMAKE_CXX_FLAGS_DEBUG:STRING=${flags}\n"
                                         "VANTOR_TEST_JOBS:STRING=${jobs}\n"
                                         "VANTOR_TEST_CORES:STRING=${jobs}\n")
    write_program("${build}/program" "${name}" ${code})
endfunction()

# The build folder's stand-in program, its last line ("exit 0") written as
# the text given instead: a run that fails or traces where it ended well.
function(end_program_with name ending)
    file(READ "${WORK}/${name}/program" passing)
    string(REPLACE "exit 0" "${ending}" changed "${passing}")
    file(WRITE "${WORK}/${name}/program" "${changed}")
endfunction()

function(runs_so_far result)
    set(count 0)
    if(EXISTS "${runs}")
        file(STRINGS "${runs}" lines)
        list(LENGTH lines count)
    endif()
    set(${result} ${count} PARENT_SCOPE)
endfunction()

# Runs the step in the build folder (its runs one after another unless
# together is set); checks whether it passed, how many times a program has
# run by then and what the help files hold (a pattern; empty: no help file
# left).
set(together OFF)
function(step name passes total_runs help_text)
    set(build "${WORK}/${name}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "VANTOR_HELP_BUBBLES_CACHE=${cache}"
                            "${CMAKE_COMMAND}" "-DPROGRAM=${build}/program" "-DFOLDER=${build}/Resources/Help"
                            "-DHOME_FOLDER=${build}/home" "-DSOURCE=${source}" "-DBUILD=${build}"
                            "-DTOGETHER=${together}" -P "${SCRIPT}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(passes AND NOT result EQUAL 0)
        message(FATAL_ERROR "${name}: the step failed:\n${output}")
    elseif(NOT passes AND result EQUAL 0)
        message(FATAL_ERROR "${name}: the step passed though the program failed")
    endif()
    runs_so_far(count)
    if(NOT count EQUAL total_runs)
        message(FATAL_ERROR "${name}: the programs ran ${count} times in all, not ${total_runs}")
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
        if(NOT text MATCHES "^${help_text}$")
            message(FATAL_ERROR "${name}: ${file} holds \"${text}\", not \"${help_text}\"")
        endif()
    endforeach()
    file(TIMESTAMP "${help}" written "%s")
    file(TIMESTAMP "${build}/program" built "%s")
    if(written LESS built)
        message(FATAL_ERROR "${name}: the help file is older than the program")
    endif()
endfunction()

make_build(first "presets" "-O1" 3 0)
step(first TRUE 4 "first 4")
# The program met no port another program on this machine holds: its own
# network (its loopback alone) where the system allows one, and MIDI over
# TCP on any free port.
file(READ "${WORK}/first/Resources/network.txt" network)
string(STRIP "${network}" network)
execute_process(COMMAND unshare --net true RESULT_VARIABLE unshared OUTPUT_QUIET ERROR_QUIET)
set(expected_network "midi 0")
if(unshared EQUAL 0)
    set(expected_network "links 1 midi 0")
endif()
if(NOT network MATCHES "${expected_network}$")
    message(FATAL_ERROR "The help writer's program ran beside the machine's ports: \"${network}\"")
endif()
# A new folder of the same sources, options and data (another number of
# test jobs and cores): taken, not run; its files are newer than its program, though
# what was kept is older.
file(GLOB kept "${cache}/*/*")
execute_process(COMMAND touch -d "2000-01-01" ${kept})
make_build(same "presets" "-O1" 7 0)
step(same TRUE 4 "first 4")
# A change of the tests only: taken.
commit(tests/Test.cpp "two")
make_build(tests_changed "presets" "-O1" 3 0)
step(tests_changed TRUE 4 "first 4")
# A change of the program's sources, committed, not yet committed, or a new
# file; other options; other factory data: run.
commit(src/Program.cpp "two")
make_build(committed "presets" "-O1" 3 0)
step(committed TRUE 8 "committed 8")
file(WRITE "${source}/src/Program.cpp" "three\n")
make_build(changed "presets" "-O1" 3 0)
step(changed TRUE 12 "changed 12")
file(WRITE "${source}/src/New.cpp" "new\n")
make_build(added "presets" "-O1" 3 0)
step(added TRUE 16 "added 16")
make_build(other_options "presets" "-O2" 3 0)
step(other_options TRUE 20 "other_options 20")
make_build(other_data "other presets" "-O2" 3 0)
step(other_data TRUE 24 "other_data 24")
# A run that fails is made once more; failing again, it fails the step and
# is not kept: the next folder runs it again, twice, and fails (the first
# of the four runs, so the others never).
commit(src/Program.cpp "four")
make_build(failing "presets" "-O1" 3 1)
step(failing FALSE 26 "")
make_build(failing_again "presets" "-O1" 3 1)
step(failing_again FALSE 28 "")
# A run that fails once (a screen still moving on a loaded machine) and
# passes when made again: the step passes with the second run's files (the
# first scale's run and the layout's each fail once here: six runs).
commit(src/Program.cpp "five")
make_build(failing_once "presets" "-O1" 3 0)
end_program_with(failing_once "[ -e \"$2/../failed\" ] || { touch \"$2/../failed\"; exit 1; }\nexit 0")
step(failing_once TRUE 34 "failing_once 34")

# A program linked as the test build links the real one: to a library of its
# build folder (the project's own, shared), which links one from outside the
# folder (the system's). The folder's library holds its folder's name, so it
# differs from one folder to the next as the real one does; the outside one
# holds SYSTEM_TEXT. The program runs the stand-in's script.
function(compile output source_text)
    get_filename_component(folder "${output}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(WRITE "${output}.cpp" "${source_text}")
    # The libraries after the source that needs them, as a linker that takes
    # only what is needed by then reads them.
    execute_process(COMMAND "${CXX}" -o "${output}" "${output}.cpp" ${ARGN}
                    RESULT_VARIABLE result OUTPUT_VARIABLE error ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${CXX} could not make ${output}: ${error}")
    endif()
endfunction()

function(make_linked_build name system_text)
    make_build(${name} "presets" "-O1" 3 0)
    set(build "${WORK}/${name}")
    file(RENAME "${build}/program" "${build}/program.sh")
    set(system "${WORK}/system")
    compile("${system}/libsystem.so" "extern \"C\" const char* system_text() { return \"${system_text}\"; }\n"
            -shared -fPIC)
    string(CONCAT part "extern \"C\" const char* system_text();\n"
                       "extern \"C\" const char* part_text() { return system_text()[0] ? \"${build}\" : \"\"; }\n")
    compile("${build}/lib/libpart.so" "${part}" -shared -fPIC "-L${system}" -lsystem "-Wl,-rpath,${system}")
    string(CONCAT main "#include <unistd.h>\n"
                       "extern \"C\" const char* part_text();\n"
                       "int main(int argc, char** argv)\n"
                       "{\n"
                       "    char shell[] = \"/bin/sh\", script[] = \"${build}/program.sh\";\n"
                       "    char* args[] = {shell, script, argc > 1 ? argv[1] : nullptr, argc > 2 ? argv[2] : nullptr,\n"
                       "                    nullptr};\n"
                       "    if (!part_text()[0])\n"
                       "        return 2;\n"
                       "    execv(shell, args);\n"
                       "    return 127;\n"
                       "}\n")
    compile("${build}/program" "${main}" "-L${build}/lib" -lpart "-Wl,-rpath,${build}/lib" "-Wl,-rpath,${system}")
endfunction()

# A new folder's own libraries are taken as made from the sources and
# options: taken, not run. A library from outside the folder that changed:
# run.
commit(src/Program.cpp "six")
make_linked_build(linked_first "one")
step(linked_first TRUE 38 "linked_first 38")
make_linked_build(linked_other_folder "one")
step(linked_other_folder TRUE 38 "linked_first 38")
make_linked_build(linked_other_system "two")
step(linked_other_system TRUE 42 "linked_other_system 42")
# The same options typed otherwise in the folder's cache: taken.
make_linked_build(linked_other_types "two")
file(READ "${WORK}/linked_other_types/CMakeCache.txt" options)
string(REPLACE ":STRING=" ":UNINITIALIZED=" options "${options}")
file(WRITE "${WORK}/linked_other_types/CMakeCache.txt" "${options}")
step(linked_other_types TRUE 42 "linked_other_system 42")

# All four runs at once, the layout's reading the scales' files only once
# they are there, as the program does. A stand-in that writes its scale's
# file, or waits (a minute at most) for the scales' files and notes what it
# read. Where the first scale's run ends without writing its file, the
# layout's run reads that it was not written, at once; that run and the
# layout's (which fails once too) are made again, and the step passes with
# the files of the second layout (six runs).
set(together ON)
function(write_waiting_program path text)
    file(WRITE "${path}" "#!/bin/sh\n"
                         "echo run >> '${runs}'\n"
                         "folder=$2\n"
                         "shift 2\n"
                         "measured=\n"
                         "while [ $# -gt 1 ]\n"
                         "do\n"
                         "  [ \"$1\" = --help-bubbles-measured ] && measured=\"$measured $2\"\n"
                         "  shift\n"
                         "done\n"
                         "case \"$folder\" in\n"
                         "  *0941|*Help) [ -e \"$folder.failed\" ] || { touch \"$folder.failed\"; fails=1; } ;;\n"
                         "esac\n"
                         "if [ -z \"$measured\" ]\n"
                         "then\n"
                         "  [ -n \"$fails\" ] && exit 3\n"
                         "  echo \"measured in $(basename \"$folder\")\" > \"$folder/HelpBubbleControls.txt\"\n"
                         "  exit 0\n"
                         "fi\n"
                         "for file in $measured\n"
                         "do\n"
                         "  waited=0\n"
                         "  while [ ! -e \"$file\" ]\n"
                         "  do\n"
                         "    waited=$((waited + 1))\n"
                         "    [ $waited -gt 600 ] && exit 4\n"
                         "    sleep 0.1\n"
                         "  done\n"
                         "  cat \"$file\" >> \"$folder/../read.txt\"\n"
                         "done\n"
                         "[ -n \"$fails\" ] && exit 1\n"
                         "for f in HelpBubbles.txt Version.txt HelpBubblePlaces.txt; do\n"
                         "  echo \"${text} $(wc -l < '${runs}')\" > \"$folder/$f\"\n"
                         "done\n"
                         "exit 0\n")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
commit(src/Program.cpp "seven")
make_build(together_once "presets" "-O1" 3 0)
write_waiting_program("${WORK}/together_once/program" together_once)
step(together_once TRUE 48 "together_once 4[78]")
file(STRINGS "${WORK}/together_once/Resources/read.txt" read)
list(SORT read)
set(expected_read "measured in 0661" "measured in 0661" "measured in 0941" "measured in 101" "measured in 101"
                  "not written: the run ended with 3")
if(NOT read STREQUAL expected_read)
    message(FATAL_ERROR "The layout's runs read the scales' files as \"${read}\", not \"${expected_read}\"")
endif()
# Taken from what was kept, as a run one after another would be.
make_build(together_same "presets" "-O1" 3 0)
step(together_same TRUE 48 "together_once 4[78]")
# Every run failing: all four made again, and the step fails.
commit(src/Program.cpp "eight")
make_build(together_failing "presets" "-O1" 3 1)
step(together_failing FALSE 56 "")
# A run that ends well but traces an error (a net object refused, say) fails
# as one that ends in a fault: made once more, it fails the step again, and
# nothing it wrote is kept (the first of the runs, one after another).
set(together OFF)
commit(src/Program.cpp "nine")
make_build(erring "presets" "-O1" 3 0)
end_program_with(erring "echo 'ERROR: Net object name is not unique, A Name'\nexit 0")
step(erring FALSE 58 "")
# A change and a new file of the sources, not yet committed: run; committed
# as they stand, and then an empty commit: nothing the writer reads changed,
# taken.
file(WRITE "${source}/src/Program.cpp" "ten\n")
file(WRITE "${source}/src/Other.cpp" "other\n")
make_build(uncommitted "presets" "-O1" 3 0)
step(uncommitted TRUE 62 "uncommitted 62")
git(add src)
git(commit -q -m "src: ten, other")
make_build(committed_as_written "presets" "-O1" 3 0)
step(committed_as_written TRUE 62 "uncommitted 62")
git(commit -q --allow-empty -m "nothing")
make_build(empty_commit "presets" "-O1" 3 0)
step(empty_commit TRUE 62 "uncommitted 62")
# A file of the sources gone, not yet committed: run; its removal committed:
# taken.
file(REMOVE "${source}/src/Other.cpp")
make_build(removed "presets" "-O1" 3 0)
step(removed TRUE 66 "removed 66")
git(rm -q --cached src/Other.cpp)
git(commit -q -m "src: without other")
make_build(removed_committed "presets" "-O1" 3 0)
step(removed_committed TRUE 66 "removed 66")
