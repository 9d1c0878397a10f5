# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream data, written from their templates in share/ with the
# texts of app/desktoptexts.h in English and in each translation of translations/, so that the
# translators' one catalogue holds them too. Included by the build, it sets
# VANTRELL_DESKTOP_FILE and VANTRELL_METAINFO_FILE to the files written; run as
#   cmake -DTEXTS=<desktoptexts.h> -DTEMPLATE=<template> -DOUTPUT=<file> -DKIND=desktop|xml
#         -DCATALOGUES=<lang>=<file.ts>;... -P desktopfiles.cmake
# it writes one: each template line with an @Text@ once in English, then once per language,
# as Key[lang]= in a desktop entry or with xml:lang on its first element in XML.

if(NOT CMAKE_SCRIPT_MODE_FILE OR NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    # The catalogues the program's own texts are translated in (translations/translations.cmake).
    set(vantrell_catalogues "de=${VANTRELL_TRANSLATIONS_DE}")
    set(vantrell_desktop_files "")
    foreach(kind desktop metainfo)
        if(kind STREQUAL desktop)
            set(name ${VANTRELL_APP_ID}.desktop)
            set(format desktop)
        else()
            set(name ${VANTRELL_APP_ID}.metainfo.xml)
            set(format xml)
        endif()
        set(output ${CMAKE_CURRENT_BINARY_DIR}/share/${name})
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -DTEXTS=${CMAKE_CURRENT_SOURCE_DIR}/app/desktoptexts.h
                    -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/share/${name}.in -DOUTPUT=${output}
                    -DKIND=${format} "-DCATALOGUES=${vantrell_catalogues}"
                    -P ${CMAKE_CURRENT_SOURCE_DIR}/share/desktopfiles.cmake
            DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/share/desktopfiles.cmake
                    ${CMAKE_CURRENT_SOURCE_DIR}/app/desktoptexts.h
                    ${CMAKE_CURRENT_SOURCE_DIR}/share/${name}.in
                    ${VANTRELL_TRANSLATIONS_DE}
            COMMENT "Writing ${name} in English and German"
            VERBATIM)
        list(APPEND vantrell_desktop_files ${output})
    endforeach()
    add_custom_target(vantrell_desktopfiles ALL DEPENDS ${vantrell_desktop_files})
    set(VANTRELL_DESKTOP_FILE ${CMAKE_CURRENT_BINARY_DIR}/share/${VANTRELL_APP_ID}.desktop)
    set(VANTRELL_METAINFO_FILE ${CMAKE_CURRENT_BINARY_DIR}/share/${VANTRELL_APP_ID}.metainfo.xml)
    return()
endif()

# XML's five escapes, as lupdate writes them into a catalogue.
function(xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "'" "&apos;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(xml_unescape text out)
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Semicolons (a desktop entry's lists) are masked while the texts go through CMake's lists.
string(ASCII 1 semicolon)

# The English texts: name = QT_TRANSLATE_NOOP("DesktopEntry", "..." "..."), pieces joined.
file(READ "${TEXTS}" header)
string(REPLACE ";" "${semicolon}" header "${header}")
string(REGEX MATCHALL
    "const [A-Za-z0-9]+ =[ \n]*QT_TRANSLATE_NOOP\\([ \n]*\"DesktopEntry\",[ \n]*(\"[^\"]*\"[ \n]*)+\\)"
    entries "${header}")
set(names "")
foreach(entry ${entries})
    string(REGEX MATCH "^const ([A-Za-z0-9]+)" found "${entry}")
    set(name "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^[^,]*,[ \n]*\"" "" text "${entry}")
    string(REGEX REPLACE "\"[ \n]*\\)$" "" text "${text}")
    string(REGEX REPLACE "\"[ \n]*\"" "" text "${text}")
    xml_escape("${text}" "english_${name}")
    list(APPEND names ${name})
endforeach()
if(NOT names)
    message(FATAL_ERROR "${TEXTS} holds no text")
endif()

# Each catalogue's DesktopEntry context: source and translation, both escaped as in XML.
set(languages "")
foreach(catalogue ${CATALOGUES})
    string(REGEX MATCH "^([a-z_A-Z]+)=(.*)$" found "${catalogue}")
    set(language "${CMAKE_MATCH_1}")
    set(file "${CMAKE_MATCH_2}")
    file(READ "${file}" ts)
    string(REPLACE ";" "${semicolon}" ts "${ts}")
    string(FIND "${ts}" "<name>DesktopEntry</name>" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "${file} has no DesktopEntry texts: run update_translations")
    endif()
    string(SUBSTRING "${ts}" ${start} -1 context)
    string(FIND "${context}" "</context>" end)
    string(SUBSTRING "${context}" 0 ${end} context)
    foreach(name ${names})
        string(FIND "${context}" "<source>${english_${name}}</source>" at)
        set(translation "")
        if(NOT at EQUAL -1)
            string(SUBSTRING "${context}" ${at} -1 message)
            string(REGEX MATCH "^<source>[^<]*</source>[ \n]*<translation>([^<]*)</translation>"
                   found "${message}")
            set(translation "${CMAKE_MATCH_1}")
        endif()
        if(translation STREQUAL "")
            message(FATAL_ERROR "${file} has no finished translation of ${name}: "
                                "${english_${name}}")
        endif()
        set("${language}_${name}" "${translation}")
    endforeach()
    list(APPEND languages ${language})
endforeach()

# fill(<line> <language or "english"> <out>): the line with each @Text@ put in.
macro(fill line language out)
    set(${out} "${line}")
    foreach(name ${names})
        set(text "${${language}_${name}}")
        if(KIND STREQUAL "desktop")
            xml_unescape("${text}" text)
        endif()
        string(REPLACE "@${name}@" "${text}" ${out} "${${out}}")
    endforeach()
endmacro()

# The template's lines as a list.
file(READ "${TEMPLATE}" template)
string(REPLACE ";" "${semicolon}" template "${template}")
string(REGEX REPLACE "\n$" "" template "${template}")
string(REPLACE "\n" ";" lines "${template}")
set(written "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "@[A-Za-z0-9]+@")
        string(APPEND written "${line}\n")
        continue()
    endif()
    fill("${line}" english filled)
    if(filled MATCHES "@[A-Za-z0-9]+@")
        message(FATAL_ERROR "${TEMPLATE}: no text for ${CMAKE_MATCH_0}")
    endif()
    string(APPEND written "${filled}\n")
    foreach(language ${languages})
        fill("${line}" ${language} filled)
        if(KIND STREQUAL "desktop")
            string(REGEX REPLACE "^([A-Za-z]+)=" "\\1[${language}]=" filled "${filled}")
        else()
            string(REGEX REPLACE "^([ ]*<[a-z_]+)" "\\1 xml:lang=\"${language}\"" filled
                   "${filled}")
        endif()
        string(APPEND written "${filled}\n")
    endforeach()
endforeach()
string(REPLACE "${semicolon}" ";" written "${written}")
file(WRITE "${OUTPUT}" "${written}")
