# SPDX-License-Identifier: GPL-3.0-or-later
# What a packager and a shell user see: the installed tree, checked with the desktop's own
# validators, and its uninstall; the libraries the program loads, at start and once the caller
# is open; the command line without a display; a build without tests, and one without the update
# check.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED) # desktop-file-utils
find_program(APPSTREAMCLI appstreamcli REQUIRED)                   # appstream

add_test(NAME install/programlibraries
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantrell>
            -P ${CMAKE_CURRENT_LIST_DIR}/checklibraries.cmake)

# Through the start-up benchmark's first-paint watch, built with the benchmarks.
if(VANTRELL_BENCHMARKS)
    add_test(NAME install/callerlibraries
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantrell>
                -DWATCH=$<TARGET_FILE:bench_firstpaint>
                -DWORK=${CMAKE_BINARY_DIR}/installcheck/callerlibraries
                -P ${CMAKE_CURRENT_LIST_DIR}/checkcallerlibraries.cmake)
    set_tests_properties(install/callerlibraries PROPERTIES TIMEOUT 120)
endif()

add_test(NAME install/commandline
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantrell> -DVERSION=${PROJECT_VERSION}
            -P ${CMAKE_CURRENT_LIST_DIR}/checkcommandline.cmake)
set_tests_properties(install/commandline PROPERTIES TIMEOUT 300)

add_test(NAME install/tree
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DWORK=${CMAKE_BINARY_DIR}/installcheck/tree
            -DVERSION=${PROJECT_VERSION} -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
            -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE}
            -DAPPSTREAMCLI=${APPSTREAMCLI}
            -P ${CMAKE_CURRENT_LIST_DIR}/checkinstall.cmake)
# It writes the build's one install_manifest.txt, and the record of its install.
set_tests_properties(install/tree PROPERTIES RESOURCE_LOCK install_manifest)

add_test(NAME install/withouttesting
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DWORK=${CMAKE_BINARY_DIR}/installcheck/withouttesting "-DGENERATOR=${CMAKE_GENERATOR}"
            "-DFORBIDDEN=PDFTOTEXT|PDFINFO|PDFTOPPM|DESKTOP_FILE_VALIDATE|APPSTREAMCLI|Qt6Test_DIR"
            "-DWHAT=tests"
            "-DFORBIDDEN_TARGETS=tst_|bench_|vantrell_bench|vantrell_testsupport|vantrell_sheetpdf|cupsprobe|vantrell_queueprint|vantrell_soundcall|fuzz_"
            -P ${CMAKE_CURRENT_LIST_DIR}/checkconfigure.cmake)

add_test(NAME install/withoutupdatecheck
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DWORK=${CMAKE_BINARY_DIR}/installcheck/withoutupdatecheck
            "-DGENERATOR=${CMAKE_GENERATOR}" -DOPTION=-DVANTRELL_UPDATE_CHECK=OFF
            -DFORBIDDEN=Qt6Network_DIR "-DWHAT=the update check"
            -P ${CMAKE_CURRENT_LIST_DIR}/checkconfigure.cmake)

add_test(NAME install/moduleglobals
    COMMAND ${CMAKE_COMMAND} -DMODULE=$<TARGET_FILE:vantrell_servicesmodule>
            -DLOGIC=$<TARGET_FILE:vantrell_logic> -DNM=${CMAKE_NM}
            -P ${CMAKE_CURRENT_LIST_DIR}/checkmoduleglobals.cmake)
