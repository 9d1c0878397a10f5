# SPDX-License-Identifier: GPL-3.0-or-later
# A distribution's build without the update check must not even look for Qt Network: configures
# one and checks the cache. (That the program then offers no check is the menu bar tests' part,
# in such a build: see the README.)
# cmake -DSOURCE_DIR=<source> -DWORK=<scratch build folder> -DGENERATOR=<generator>
#       -P checkwithoutupdatecheck.cmake

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK}" -G "${GENERATOR}"
                        -DVANTRELL_UPDATE_CHECK=OFF -DBUILD_TESTING=OFF
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring without the update check failed:\n${out}")
endif()
file(STRINGS "${WORK}/CMakeCache.txt" lookups REGEX "^Qt6Network_DIR[:=]")
file(REMOVE_RECURSE "${WORK}")
if(lookups)
    message(FATAL_ERROR "a build without the update check looked for Qt Network:\n${lookups}")
endif()
