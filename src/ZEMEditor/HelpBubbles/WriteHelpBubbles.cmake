# Runs the program in its help-writing mode, offscreen and in a home of its
# own, so that no setting of the user's is read or written.
#   cmake -DPROGRAM=... -DFOLDER=... -DHOME_FOLDER=... [-DSOURCE=... -DBUILD=... -DCCACHE=...]
#         [-DTOGETHER=ON|OFF] -P WriteHelpBubbles.cmake
# (TOGETHER: the program's runs at once or one after another, whatever the
# machine allows; see below.)
#
# What it wrote is kept, under a checksum of what the writing reads, in
# "vantor-help-bubbles" in the folder of the compiler cache (CCACHE, the
# build's launcher), or in the folder VANTOR_HELP_BUBBLES_CACHE names in the
# environment ("off": none): a new build folder of the same program (a new
# clone's, or one after a change of the tests only) takes the files from
# there instead of running the program again. The program itself differs
# from one checkout to the next (its resources carry their files' times), so
# the checksum covers what it is made from: the sources and build files in
# SOURCE's git checkout (src, cmake, the top CMakeLists.txt, as they stand,
# whatever of them is committed), the compiler and the build's options (BUILD's
# CMakeCache.txt); and what it reads: the libraries it loads (those of the
# build folder itself by their place there), the factory
# data beside the help folder and the fonts the system has; and this
# script. Without a git checkout nothing is kept. Only a run that passed is
# kept.
cmake_policy(VERSION 3.20)
set(outputs HelpBubbles.txt Version.txt HelpBubblePlaces.txt)
set(kept_entries 16)

function(cache_folder result)
    set(folder "")
    if(DEFINED ENV{VANTOR_HELP_BUBBLES_CACHE})
        set(folder "$ENV{VANTOR_HELP_BUBBLES_CACHE}")
    elseif(CCACHE)
        execute_process(COMMAND "${CCACHE}" -k cache_dir
                        RESULT_VARIABLE got OUTPUT_VARIABLE ccache_folder OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(got EQUAL 0 AND IS_DIRECTORY "${ccache_folder}")
            set(folder "${ccache_folder}/vantor-help-bubbles")
        endif()
    endif()
    if(folder STREQUAL "off")
        set(folder "")
    endif()
    set(${result} "${folder}" PARENT_SCOPE)
endfunction()

# The checksum of what the writing reads, in RESULT; empty when it is not
# known.
function(inputs_checksum result)
    set(${result} "" PARENT_SCOPE)
    if(NOT SOURCE OR NOT EXISTS "${BUILD}/CMakeCache.txt")
        return()
    endif()
    # The sources as they stand in the checkout, each by the id git gives its
    # content: the same files give the same checksum whatever is committed of
    # them (a commit of what was changed, an empty commit).
    set(made_from src cmake CMakeLists.txt)
    execute_process(COMMAND git -C "${SOURCE}" -c core.quotePath=off ls-files --cached --others --exclude-standard
                            -- ${made_from}
                    RESULT_VARIABLE git_result OUTPUT_VARIABLE listed ERROR_QUIET)
    # A name a list or a line cannot hold (git quotes one with a line break)
    # is not told apart: nothing is kept.
    if(NOT git_result EQUAL 0 OR listed MATCHES "[;\\[\\]]" OR listed MATCHES "(^|\n)\"")
        return()
    endif()
    string(REPLACE "\n" ";" listed "${listed}")
    list(REMOVE_DUPLICATES listed)
    list(SORT listed)
    set(sources "")
    foreach(file IN LISTS listed)
        # Listed but gone (removed, not yet committed): not there to read.
        if(NOT file STREQUAL "" AND EXISTS "${SOURCE}/${file}" AND NOT IS_DIRECTORY "${SOURCE}/${file}")
            list(APPEND sources "${file}")
        endif()
    endforeach()
    if(sources STREQUAL "")
        return()
    endif()
    string(REPLACE ";" "\n" source_lines "${sources}")
    set(source_list "${HOME_FOLDER}-sources.txt")
    file(WRITE "${source_list}" "${source_lines}\n")
    execute_process(COMMAND git -C "${SOURCE}" hash-object --stdin-paths INPUT_FILE "${source_list}"
                    RESULT_VARIABLE git_result OUTPUT_VARIABLE ids ERROR_QUIET)
    file(REMOVE "${source_list}")
    string(STRIP "${ids}" ids)
    string(REPLACE "\n" ";" ids "${ids}")
    list(LENGTH sources source_count)
    list(LENGTH ids id_count)
    if(NOT git_result EQUAL 0 OR NOT id_count EQUAL source_count)
        return()
    endif()
    set(parts "")
    foreach(file id IN ZIP_LISTS sources ids)
        list(APPEND parts "${file} ${id}")
    endforeach()
    # The build's options; the tests' own and where the folder lies are not
    # the program's.
    file(STRINGS "${BUILD}/CMakeCache.txt" options
         REGEX "^(CMAKE_BUILD_TYPE|CMAKE_CXX_[A-Z_]*|CMAKE_EXE_LINKER_FLAGS[A-Z_]*|CMAKE_UNITY_BUILD[A-Z_]*|VANTOR_[A-Z_]*)[:=]")
    list(FILTER options EXCLUDE REGEX "^(VANTOR_TEST_JOBS|VANTOR_TEST_CORES|VANTOR_BUILD_[A-Z]*|CMAKE_CXX_COMPILER_LAUNCHER)[:=]")
    # An option's value, not its type: the cache of a folder configured anew
    # types an option given on the command line otherwise than one made
    # before.
    list(TRANSFORM options REPLACE "^([A-Za-z0-9_]+):[A-Z]*=" "\\1=")
    list(APPEND parts ${options})
    foreach(option IN LISTS options)
        if(option MATCHES "^CMAKE_CXX_COMPILER=(.*)$")
            execute_process(COMMAND "${CMAKE_MATCH_1}" --version OUTPUT_VARIABLE compiler ERROR_QUIET)
            list(APPEND parts "compiler ${compiler}")
        endif()
    endforeach()
    set(libraries "")
    set(unresolved "")
    file(READ "${PROGRAM}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${PROGRAM}" RESOLVED_DEPENDENCIES_VAR libraries
             UNRESOLVED_DEPENDENCIES_VAR unresolved)
    endif()
    list(SORT libraries)
    # The project's own libraries (a build that links them shared) lie in the
    # build folder and, like the program, differ from one checkout to the
    # next: they are made from the sources and options above, so their place
    # in the folder stands for them. Every other library counts by content.
    file(REAL_PATH "${BUILD}" build_folder)
    foreach(library IN LISTS libraries)
        file(REAL_PATH "${library}" real_library)
        file(RELATIVE_PATH inside "${build_folder}" "${real_library}")
        if(IS_ABSOLUTE "${inside}" OR inside MATCHES "^[.][.]/")
            file(SHA256 "${library}" sum)
            list(APPEND parts "${library} ${sum}")
        else()
            list(APPEND parts "built ${inside}")
        endif()
    endforeach()
    list(APPEND parts "unresolved ${unresolved}")
    get_filename_component(data "${FOLDER}/.." ABSOLUTE)
    file(GLOB_RECURSE data_files RELATIVE "${data}" "${data}/*")
    list(SORT data_files)
    foreach(data_file IN LISTS data_files)
        get_filename_component(data_folder "${data}/${data_file}" DIRECTORY)
        if(NOT data_folder STREQUAL FOLDER)
            file(SHA256 "${data}/${data_file}" sum)
            list(APPEND parts "${data_file} ${sum}")
        endif()
    endforeach()
    execute_process(COMMAND fc-list OUTPUT_VARIABLE fonts ERROR_QUIET)
    string(REPLACE "\n" ";" fonts "${fonts}")
    list(SORT fonts)
    string(SHA256 sum "${fonts}")
    list(APPEND parts "fonts ${sum}")
    file(SHA256 "${CMAKE_CURRENT_LIST_FILE}" sum)
    list(APPEND parts "script ${sum}")
    string(SHA256 sum "${parts}")
    set(${result} "${sum}" PARENT_SCOPE)
endfunction()

cache_folder(cache)
if(NOT cache STREQUAL "")
    inputs_checksum(key)
    if(key STREQUAL "")
        set(cache "")
    endif()
    set(entry "${cache}/${key}")
    if(NOT cache STREQUAL "" AND EXISTS "${entry}/HelpBubbles.txt")
        file(MAKE_DIRECTORY "${FOLDER}")
        # Newer than what they are made from (the build looks at that); the
        # entry is the last used.
        foreach(output IN LISTS outputs)
            file(COPY "${entry}/${output}" DESTINATION "${FOLDER}")
            file(TOUCH "${FOLDER}/${output}")
        endforeach()
        file(TOUCH "${entry}/HelpBubbles.txt")
        file(REMOVE_RECURSE "${HOME_FOLDER}")
        message(STATUS "The help bubbles of this program were written before: taken from ${entry}")
        return()
    endif()
endif()

# The program opens its servers as it starts (KVNet on 51321, MIDI over TCP
# on 51325): beside a program already running on this machine they would
# meet "address already in use". Where the system allows, it runs in a
# network of its own, holding its loopback alone; elsewhere MIDI over TCP
# takes any free port.
set(own_network "")
execute_process(COMMAND unshare --net true RESULT_VARIABLE unshared OUTPUT_QUIET ERROR_QUIET)
if(unshared EQUAL 0)
    set(own_network unshare --net -- sh -c "ip link set lo up && exec \"$0\" \"$@\"")
endif()
# The forms are laid out otherwise at each scale (their texts take whole
# pixels, and never fewer than 8): where each control lies is found first
# at the scales users see, a laptop's 1366x768 (0.66), a 1920x1080 screen
# (0.94) and the touch screen's own size (1.0), and the bubbles are then
# laid out with each tip pointing where its control lies at all of them.
# Each run is a program of its own, in a home of its own (so that no
# setting of the user's is read or written), and writes what it traced
# into a log beside it.
set(measured "${HOME_FOLDER}-measured")
file(REMOVE_RECURSE "${measured}")
set(scales 0.941 1.01 0.661)
set(runs "")
set(measured_files "")
foreach(scale IN LISTS scales)
    string(REPLACE "." "" name "${scale}")
    list(APPEND runs ${name})
    set(run_${name}_folder "${measured}/${name}")
    set(run_${name}_file "${measured}/${name}/HelpBubbleControls.txt")
    set(run_${name}_args --help-bubbles-scale ${scale} --help-bubbles-measure-only)
    list(APPEND measured_files --help-bubbles-measured "${run_${name}_file}")
endforeach()
list(APPEND runs layout)
set(run_layout_folder "${FOLDER}")
set(run_layout_file -)
set(run_layout_args ${measured_files})
# The layout's run reads the other scales' files only once it has looked at
# every view, and waits for them: all four can run at once, each mostly
# waiting for its screens to settle, where the machine has the cores and the
# memory for them (a sanitised run holds about a gigabyte and a half) and
# each its own network (they would share the program's ports). Elsewhere
# they run one after the other, the scales first.
execute_process(COMMAND nproc OUTPUT_VARIABLE cores OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
cmake_host_system_information(RESULT memory_mb QUERY AVAILABLE_PHYSICAL_MEMORY)
list(LENGTH runs run_count)
math(EXPR memory_needed "${run_count} * 1536")
set(together FALSE)
if(DEFINED TOGETHER)
    # Told (the step's own test runs both ways).
    set(together ${TOGETHER})
elseif(unshared EQUAL 0 AND cores GREATER_EQUAL 2 AND memory_mb GREATER_EQUAL memory_needed)
    set(together TRUE)
endif()
# Where a run ends without writing its file of controls, its wrapper leaves
# one in its place that says so, so that the layout's run does not wait for
# it ("-": a run that writes none). Its lines apart: a semicolon would split
# the command.
set(wrapper [=[
log=$1
made=$2
shift 2
"$@" >"$log" 2>&1
result=$?
if [ "$made" != - ] && [ ! -e "$made" ]
then
    echo "not written: the run ended with $result" >"$made"
fi
exit $result
]=])
function(run_command result name)
    set(home "${HOME_FOLDER}-${name}")
    file(REMOVE_RECURSE "${home}")
    foreach(sub .config data cache tmp runtime)
        file(MAKE_DIRECTORY "${home}/${sub}")
    endforeach()
    file(CHMOD "${home}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    file(MAKE_DIRECTORY "${run_${name}_folder}")
    if(NOT run_${name}_file STREQUAL "-")
        file(REMOVE "${run_${name}_file}")
    endif()
    set(${result}
        COMMAND sh -c "${wrapper}" sh "${home}.log" "${run_${name}_file}" "${CMAKE_COMMAND}" -E env "HOME=${home}"
                "XDG_CONFIG_HOME=${home}/.config" "XDG_DATA_HOME=${home}/data" "XDG_CACHE_HOME=${home}/cache"
                "XDG_RUNTIME_DIR=${home}/runtime" "TMPDIR=${home}/tmp" QT_QPA_PLATFORM=offscreen
                QT_QUICK_BACKEND=software ASAN_OPTIONS=detect_leaks=0 VANTOR_TCP_MIDI_PORT=0 ${own_network}
                "${PROGRAM}" --write-help-bubbles "${run_${name}_folder}" ${run_${name}_args}
        PARENT_SCOPE)
endfunction()
# Runs those named, at once, within 900 s; the names of those that failed
# in FAILED, with what each traced in the variable errors_<name>.
function(run_writers failed)
    set(commands "")
    foreach(name IN LISTS ARGN)
        run_command(command ${name})
        list(APPEND commands ${command})
    endforeach()
    execute_process(${commands} RESULTS_VARIABLE results RESULT_VARIABLE overall TIMEOUT 900)
    if(overall MATCHES "timeout")
        set(results "")
        foreach(name IN LISTS ARGN)
            list(APPEND results "${overall}")
        endforeach()
    endif()
    set(failed_names "")
    foreach(name result IN ZIP_LISTS ARGN results)
        file(REMOVE_RECURSE "${HOME_FOLDER}-${name}")
        set(output "")
        if(EXISTS "${HOME_FOLDER}-${name}.log")
            file(READ "${HOME_FOLDER}-${name}.log" output)
        endif()
        string(REGEX MATCHALL "ERROR: [^\n]*" errors "${output}")
        # A run that ends well but traced an error fails as the program's
        # tour does: what it wrote came from a program in a fault.
        if(result STREQUAL "0")
            if(errors STREQUAL "")
                continue()
            endif()
            set(result "0 but traced errors")
        endif()
        list(APPEND failed_names ${name})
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
        set(errors_${name} "the run '${name}' ended with ${result}:\n${errors}" PARENT_SCOPE)
    endforeach()
    set(${failed} "${failed_names}" PARENT_SCOPE)
endfunction()
# The writer places each bubble once its screen has settled; on a machine so
# loaded that a screen is still moving when it is measured, a run can fail
# where the next one passes. A failure is said and the run made once more
# (with the layout's, where a scale's failed beside it); only a second
# failure stops the build, with what the runs traced.
function(write_help_bubbles)
    set(names ${ARGN})
    foreach(attempt 1 2)
        file(REMOVE "${FOLDER}/HelpBubbles.txt")
        run_writers(failed ${names})
        if(failed STREQUAL "")
            return()
        endif()
        set(said "")
        foreach(name IN LISTS failed)
            string(APPEND said "${errors_${name}}\n")
        endforeach()
        if(attempt EQUAL 1)
            message(WARNING "The help bubbles were not written; writing them once more:\n${said}")
            list(LENGTH names count)
            if(count GREATER 1)
                list(APPEND failed layout)
                list(REMOVE_DUPLICATES failed)
            endif()
            set(names ${failed})
        endif()
    endforeach()
    file(REMOVE "${FOLDER}/HelpBubbles.txt")
    file(REMOVE_RECURSE "${measured}")
    message(FATAL_ERROR "The help bubbles were not written:\n${said}")
endfunction()
if(together)
    write_help_bubbles(${runs})
else()
    foreach(name IN LISTS runs)
        write_help_bubbles(${name})
    endforeach()
endif()
foreach(name IN LISTS runs)
    file(REMOVE "${HOME_FOLDER}-${name}.log")
endforeach()
file(REMOVE_RECURSE "${measured}")
file(REMOVE_RECURSE "${HOME_FOLDER}")

if(cache STREQUAL "")
    return()
endif()
# Kept whole or not at all: written beside the entry and renamed to it.
string(RANDOM LENGTH 12 suffix)
set(partial "${cache}/partial-${suffix}")
file(MAKE_DIRECTORY "${partial}")
foreach(output IN LISTS outputs)
    file(COPY "${FOLDER}/${output}" DESTINATION "${partial}")
endforeach()
file(RENAME "${partial}" "${entry}" RESULT renamed)
file(REMOVE_RECURSE "${partial}")
# The entries used last are kept.
file(GLOB entries LIST_DIRECTORIES true "${cache}/*")
list(FILTER entries INCLUDE REGEX "/[0-9a-f]+$")
set(dated "")
foreach(kept IN LISTS entries)
    file(TIMESTAMP "${kept}/HelpBubbles.txt" used "%Y%m%d%H%M%S" UTC)
    list(APPEND dated "${used}|${kept}")
endforeach()
list(SORT dated ORDER DESCENDING)
list(LENGTH dated count)
if(count GREATER kept_entries)
    list(SUBLIST dated ${kept_entries} -1 old)
    foreach(dated_entry IN LISTS old)
        string(REGEX REPLACE "^[^|]*\\|" "" old_entry "${dated_entry}")
        file(REMOVE_RECURSE "${old_entry}")
    endforeach()
endif()
