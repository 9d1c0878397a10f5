# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(app app)
# The windows of fixed layout at interface fonts from 8 to 16 points, and again at twice the
# density (QT_SCALE_FACTOR 2), as a high-density screen or a user's setting gives it.
vantrell_test(app fontlayouts)
add_test(NAME app/fontlayouts-at-scale-factor-2 COMMAND tst_fontlayouts captionsFitAtEveryFont)
set_tests_properties(app/fontlayouts-at-scale-factor-2 PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2"
    TIMEOUT 300)
# The catalogues are checked against the sources with the lupdate that maintains them.
vantrell_test(app translations)
target_compile_definitions(tst_translations PRIVATE
    LUPDATE_PATH="$<TARGET_FILE:Qt6::lupdate>"
    TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations"
    TRANSLATED_SOURCES_LIST="${VANTRELL_TRANSLATED_SOURCES_LIST}")
# The lock and the hand-over, in this process and between two runs of the program itself.
if(UNIX)
    vantrell_test(app runningcopy)
    target_compile_definitions(tst_runningcopy PRIVATE VANTRELL_PROGRAM="$<TARGET_FILE:vantrell>")
    add_dependencies(tst_runningcopy vantrell)
    # The program ended by TERM and HUP, on the offscreen platform and, typed into, on an X
    # server of its own (Xvfb, with xdotool for the keys).
    vantrell_test(app programend)
    target_compile_definitions(tst_programend PRIVATE VANTRELL_PROGRAM="$<TARGET_FILE:vantrell>")
    add_dependencies(tst_programend vantrell)
    if(VANTRELL_SANITIZE)
        set_tests_properties(app/programend PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/data/lsan-x-session.supp")
    endif()
endif()
