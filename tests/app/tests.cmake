# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(app app)
# The catalogues are checked against the sources with the lupdate that maintains them.
vantrell_test(app translations)
target_compile_definitions(tst_translations PRIVATE
    LUPDATE_PATH="$<TARGET_FILE:Qt6::lupdate>"
    TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations"
    TRANSLATED_SOURCES_LIST="${VANTRELL_TRANSLATED_SOURCES_LIST}")
