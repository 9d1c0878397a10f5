# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(app app)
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
endif()
