# SPDX-License-Identifier: GPL-3.0-or-later
# A build that leaves something out, as a distribution or a user makes it, must configure without
# looking for what only that part needs: configures one without tests (and with OPTION, when
# given) and checks that the cache names nothing FORBIDDEN matches, and that it has no target
# FORBIDDEN_TARGETS matches.
# cmake -DSOURCE_DIR=<source> -DWORK=<scratch build folder> -DGENERATOR=<generator>
#       [-DOPTION=-D<option>=<value>] -DFORBIDDEN=<regex of cache names> -DWHAT=<what is left out>
#       [-DFORBIDDEN_TARGETS=<regex of target names it must not build>]
#       -P checkconfigure.cmake

file(REMOVE_RECURSE "${WORK}")
set(options -DBUILD_TESTING=OFF)
if(OPTION)
    list(APPEND options "${OPTION}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK}" -G "${GENERATOR}"
                        ${options}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring without ${WHAT} failed:\n${out}")
endif()
file(STRINGS "${WORK}/CMakeCache.txt" lookups REGEX "^(${FORBIDDEN})[:=]")
set(targets "")
if(FORBIDDEN_TARGETS)
    # The build tool's list of targets, one "name: kind" a line.
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}" --target help
        RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE help)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "listing the targets of a build without ${WHAT} failed:\n${help}")
    endif()
    string(REGEX MATCHALL "(^|\n)(${FORBIDDEN_TARGETS})[^:\n]*:" targets "${help}")
    string(REGEX REPLACE "[\n:]" "" targets "${targets}")
    list(FILTER targets EXCLUDE REGEX "_autogen")
    list(JOIN targets "\n  " targets)
endif()
file(REMOVE_RECURSE "${WORK}")
if(lookups)
    message(FATAL_ERROR "a build without ${WHAT} looked for what only it needs:\n${lookups}")
endif()
if(targets)
    message(FATAL_ERROR "a build without ${WHAT} builds what only it needs:\n  ${targets}")
endif()
