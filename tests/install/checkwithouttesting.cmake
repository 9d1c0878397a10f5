# SPDX-License-Identifier: GPL-3.0-or-later
# A build without tests, as a distribution or a user makes it, must configure without poppler,
# Qt Test or the desktop validators: configures one and checks that none of them was looked for.
# cmake -DSOURCE_DIR=<source> -DWORK=<scratch build folder> -DGENERATOR=<generator>
#       -P checkwithouttesting.cmake

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK}" -G "${GENERATOR}"
                        -DBUILD_TESTING=OFF
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring without tests failed:\n${out}")
endif()
file(STRINGS "${WORK}/CMakeCache.txt" lookups
    REGEX "^(PDFTOTEXT|PDFINFO|DESKTOP_FILE_VALIDATE|APPSTREAMCLI|Qt6Test_DIR)[:=]")
file(REMOVE_RECURSE "${WORK}")
if(lookups)
    message(FATAL_ERROR "a build without tests looked for test tools:\n${lookups}")
endif()
