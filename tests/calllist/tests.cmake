# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(calllist mainwindow)
vantrell_test(calllist numberspage LOGIC)
vantrell_test(calllist numberspagewindow)

# The numbers page window again on a 1366 x 768 laptop screen and on a 1600 x 1200 one at
# twice the density, both with window frames. The offscreen platform takes a screen's size in
# points: the second is 800 x 600.
foreach(screen laptop hidpi)
    add_test(NAME calllist/numberspagewindow-on-${screen}-screen
        COMMAND tst_numberspagewindow prepareListTwiceLeavesOnePageBesideTheMainWindow
                pageWindowLiesOnScreen savesThePictureAndOpensIt)
    set(environment
        "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/${screen}-screen.json")
    if(VANTRELL_SANITIZE)
        # LeakSanitizer's own scan (LLVM 14, __lsan::ScanRangeForPointers) faults at the exit of
        # these runs on a laptop screen, before it reports anything. Address and undefined-
        # behaviour checks stay on, and the same test functions run under the leak check in
        # calllist/numberspagewindow.
        list(APPEND environment "LSAN_OPTIONS=detect_leaks=0")
    endif()
    set_tests_properties(calllist/numberspagewindow-on-${screen}-screen PROPERTIES
        ENVIRONMENT "${environment}"
        TIMEOUT 300)
endforeach()
