# SPDX-License-Identifier: GPL-3.0-or-later
# What a packager and a shell user see: the installed tree, plain and in Debian's layout,
# checked with the desktop's own validators; the libraries the program loads, at start and once
# the caller is open; the command line without a display; a build without tests, and one
# without the update check.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED) # desktop-file-utils
find_program(APPSTREAMCLI appstreamcli REQUIRED)                   # appstream

add_test(NAME install/programlibraries
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantrell>
            -P ${CMAKE_CURRENT_LIST_DIR}/checklibraries.cmake)

add_test(NAME install/callerlibraries
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantrell>
            -DWATCH=$<TARGET_FILE:bench_firstpaint>
            -DWORK=${CMAKE_BINARY_DIR}/installcheck/callerlibraries
            -P ${CMAKE_CURRENT_LIST_DIR}/checkcallerlibraries.cmake)
set_tests_properties(install/callerlibraries PROPERTIES TIMEOUT 120)

add_test(NAME install/commandline
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantrell> -DVERSION=${PROJECT_VERSION}
            -P ${CMAKE_CURRENT_LIST_DIR}/checkcommandline.cmake)
set_tests_properties(install/commandline PROPERTIES TIMEOUT 300)

foreach(layout plain debian)
    add_test(NAME install/${layout}tree
        COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                -DWORK=${CMAKE_BINARY_DIR}/installcheck/${layout} -DLAYOUT=${layout}
                -DVERSION=${PROJECT_VERSION} -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
                -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE}
                -DAPPSTREAMCLI=${APPSTREAMCLI}
                -P ${CMAKE_CURRENT_LIST_DIR}/checkinstall.cmake)
    # Both installs write the build's one install_manifest.txt.
    set_tests_properties(install/${layout}tree PROPERTIES RESOURCE_LOCK install_manifest)
endforeach()

add_test(NAME install/withouttesting
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DWORK=${CMAKE_BINARY_DIR}/installcheck/withouttesting "-DGENERATOR=${CMAKE_GENERATOR}"
            "-DFORBIDDEN=PDFTOTEXT|PDFINFO|PDFTOPPM|DESKTOP_FILE_VALIDATE|APPSTREAMCLI|Qt6Test_DIR"
            "-DWHAT=tests" -P ${CMAKE_CURRENT_LIST_DIR}/checkconfigure.cmake)

add_test(NAME install/withoutupdatecheck
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DWORK=${CMAKE_BINARY_DIR}/installcheck/withoutupdatecheck
            "-DGENERATOR=${CMAKE_GENERATOR}" -DOPTION=-DVANTRELL_UPDATE_CHECK=OFF
            -DFORBIDDEN=Qt6Network_DIR "-DWHAT=the update check"
            -P ${CMAKE_CURRENT_LIST_DIR}/checkconfigure.cmake)
