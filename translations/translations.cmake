# SPDX-License-Identifier: GPL-3.0-or-later
# The translations: lupdate gathers the texts of every source file into the .ts files here
# (`cmake --build build --target update_translations`), lrelease makes them .qm files, and
# these are built into the program under :/translations, so that it finds them wherever it
# runs from. vantrell_en.ts holds only the English plural forms.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(VANTRELL_TRANSLATED_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
foreach(dir app caller calllist cards help platform settings shell update words)
    file(GLOB found CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND VANTRELL_TRANSLATED_SOURCES ${found})
endforeach()
# The same list for the test that checks the .ts files against the sources.
list(JOIN VANTRELL_TRANSLATED_SOURCES "\n" listed)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/translations/sources.lst CONTENT "${listed}\n")
set(VANTRELL_TRANSLATED_SOURCES_LIST ${CMAKE_CURRENT_BINARY_DIR}/translations/sources.lst)
set(VANTRELL_TRANSLATIONS_DE ${CMAKE_CURRENT_SOURCE_DIR}/translations/vantrell_de.ts)
set(VANTRELL_TRANSLATIONS_EN ${CMAKE_CURRENT_SOURCE_DIR}/translations/vantrell_en.ts)
# No line numbers, so that a change to the code leaves the .ts files alone; no obsolete
# messages, so that what the files hold is what the program shows.
set(VANTRELL_LUPDATE_OPTIONS -locations none -no-obsolete)

# Two lupdate runs, named after the two libraries: all texts for German, the plurals alone for
# English.
qt_add_lupdate(vantrell_ui
    TS_FILES ${VANTRELL_TRANSLATIONS_DE}
    SOURCES ${VANTRELL_TRANSLATED_SOURCES}
    INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}
    OPTIONS ${VANTRELL_LUPDATE_OPTIONS})
qt_add_lupdate(vantrell_logic
    TS_FILES ${VANTRELL_TRANSLATIONS_EN}
    SOURCES ${VANTRELL_TRANSLATED_SOURCES}
    INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}
    OPTIONS ${VANTRELL_LUPDATE_OPTIONS} -pluralonly)
set_source_files_properties(${VANTRELL_TRANSLATIONS_DE} ${VANTRELL_TRANSLATIONS_EN}
    PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
qt_add_lrelease(vantrell_ui
    TS_FILES ${VANTRELL_TRANSLATIONS_DE} ${VANTRELL_TRANSLATIONS_EN}
    QM_FILES_OUTPUT_VARIABLE vantrell_qm_files)
qt_add_resources(vantrell_ui vantrell_translations
    PREFIX /translations
    BASE ${CMAKE_CURRENT_BINARY_DIR}/translations
    FILES ${vantrell_qm_files})
