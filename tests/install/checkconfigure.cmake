# SPDX-License-Identifier: GPL-3.0-or-later
# A build that leaves something out, as a distribution or a user makes it, must configure without
# looking for what only that part needs: configures one without tests (and with OPTION, when
# given) and checks that the cache names nothing FORBIDDEN matches.
# cmake -DSOURCE_DIR=<source> -DWORK=<scratch build folder> -DGENERATOR=<generator>
#       [-DOPTION=-D<option>=<value>] -DFORBIDDEN=<regex of cache names> -DWHAT=<what is left out>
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
file(REMOVE_RECURSE "${WORK}")
if(lookups)
    message(FATAL_ERROR "a build without ${WHAT} looked for what only it needs:\n${lookups}")
endif()
