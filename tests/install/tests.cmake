# SPDX-License-Identifier: GPL-3.0-or-later
# What a shell user sees: the command line without a display.
add_test(NAME install/commandline
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantrell> -DVERSION=${PROJECT_VERSION}
            -P ${CMAKE_CURRENT_LIST_DIR}/checkcommandline.cmake)
set_tests_properties(install/commandline PROPERTIES TIMEOUT 300)
