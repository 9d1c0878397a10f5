# SPDX-License-Identifier: GPL-3.0-or-later
# What a packager and a shell user see: the installed tree checked with the desktop's own
# validators, and the command line without a display.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED) # desktop-file-utils
find_program(APPSTREAMCLI appstreamcli REQUIRED)                   # appstream

add_test(NAME install/commandline
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantrell> -DVERSION=${PROJECT_VERSION}
            -P ${CMAKE_CURRENT_LIST_DIR}/checkcommandline.cmake)
set_tests_properties(install/commandline PROPERTIES TIMEOUT 300)

add_test(NAME install/tree
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DWORK=${CMAKE_BINARY_DIR}/installcheck/tree -DVERSION=${PROJECT_VERSION}
            -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE} -DAPPSTREAMCLI=${APPSTREAMCLI}
            -P ${CMAKE_CURRENT_LIST_DIR}/checkinstall.cmake)
