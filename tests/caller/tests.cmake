# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(caller callergame LOGIC)
vantrell_test(caller spokennumber LOGIC)
vantrell_test(caller voicechoice LOGIC)
vantrell_test(caller callerwindow)
vantrell_test(caller checkcardwindow)
vantrell_test(caller callerlayout LOGIC)
vantrell_test(caller gamecardcheck LOGIC)
# What the caller tells a screen reader, where one listens: on Xvfb, with the accessibility bus.
find_program(VANTRELL_DBUS_RUN_SESSION dbus-run-session)
find_program(VANTRELL_DBUS_SEND dbus-send)
find_program(VANTRELL_XVFB_RUN xvfb-run)
if(VANTRELL_DBUS_RUN_SESSION AND VANTRELL_DBUS_SEND AND VANTRELL_XVFB_RUN)
    add_test(NAME caller/callerwindow-screenreader
        COMMAND bash ${PROJECT_SOURCE_DIR}/tools/screenreaderbus.sh
            $<TARGET_FILE:tst_callerwindow> currentNumberIsAnnounced)
    set_tests_properties(caller/callerwindow-screenreader PROPERTIES TIMEOUT 120)
endif()
# The caller on a 1366 x 768 screen at twice the density, 683 x 384 points, with window frames:
# smaller than the caller's least size.
add_test(NAME caller/callerwindow-on-small-screen
    COMMAND tst_callerwindow opensOneWindowAtATime)
set_tests_properties(caller/callerwindow-on-small-screen PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/small-screen.json"
    TIMEOUT 120)
