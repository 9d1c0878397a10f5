# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix as a user would, and checks the tree: the file list,
# the desktop entry and AppStream data with their validators, the icon sizes, that the version
# everywhere is the build's, and that the installed program runs; then uninstalls it and checks
# that nothing of it is left, and that what was there before stays.
# cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DWORK=<scratch folder>
#       -DVERSION=<project version> -DLIBDIR=<GNUInstallDirs' library folder>
#       -DDESKTOP_FILE_VALIDATE=<tool> -DAPPSTREAMCLI=<tool>
#       -P checkinstall.cmake

cmake_policy(SET CMP0057 NEW)
set(id example.tovek.Vantrell)
set(prefix "${WORK}/usr")
set(failures "")
macro(fail text)
    string(APPEND failures "\n${text}")
endmacro()

# Installing rewrites the build's install_manifest.txt, which an uninstall may still need.
set(manifest "${BUILD_DIR}/install_manifest.txt")
if(EXISTS "${manifest}")
    file(READ "${manifest}" savedManifest)
endif()
file(REMOVE_RECURSE "${WORK}")
include("${SOURCE_DIR}/share/uninstall.cmake")
vantrell_record_name("${BUILD_DIR}/installed" "${prefix}" record)
file(REMOVE "${record}")
# Another program's menu entry and icon, in folders that were there before.
set(others share/applications/other.desktop share/icons/hicolor/48x48/apps/other.png)
foreach(other ${others})
    file(WRITE "${prefix}/${other}" "another program's\n")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
    RESULT_VARIABLE status OUTPUT_QUIET)
if(DEFINED savedManifest)
    file(WRITE "${manifest}" "${savedManifest}")
else()
    file(REMOVE "${manifest}")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the install failed: ${status}")
endif()

set(sizes 16 32 48 64 128 256)
set(expected
    bin/vantrell
    ${LIBDIR}/vantrell/plugins/vantrell-services.so
    share/applications/${id}.desktop
    share/icons/hicolor/scalable/apps/${id}.svg
    share/metainfo/${id}.metainfo.xml
    share/doc/vantrell/LICENSE
    share/doc/vantrell/README.md
    share/man/man1/vantrell.1
    ${others})
foreach(size ${sizes})
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${prefix}" "${prefix}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installedLines "${installed}")
    string(REPLACE ";" "\n  " expectedLines "${expected}")
    fail("installed files:\n  ${installedLines}\nexpected:\n  ${expectedLines}")
endif()

# Validators: any error fails; warnings are for people to read in the test's output.
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${prefix}/share/applications/${id}.desktop"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("desktop-file-validate: ${status}\n${out}")
if(NOT status EQUAL 0 OR out MATCHES "error:")
    fail("desktop-file-validate: ${out}")
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --no-color --pedantic
                        "${prefix}/share/metainfo/${id}.metainfo.xml"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("appstreamcli validate: ${status}\n${out}")
if(NOT status EQUAL 0 OR out MATCHES "(^|\n)[EW]:")
    fail("appstreamcli validate: ${out}")
endif()

# What a software centre and a German menu show: the German texts are there, every address is
# one the program hands out (settings/addresses.h) or a page below the maker's web address, and
# each screenshot is a picture of docs/ at its true size.
file(READ "${prefix}/share/applications/${id}.desktop" desktop)
foreach(key Name GenericName Comment Keywords)
    if(NOT desktop MATCHES "\n${key}\\[de\\]=[^\n]")
        fail("the desktop entry has no German ${key}")
    endif()
endforeach()
file(READ "${prefix}/share/metainfo/${id}.metainfo.xml" installedMetainfo)
foreach(element summary p li caption)
    string(REGEX MATCHALL "<${element}>" english "${installedMetainfo}")
    string(REGEX MATCHALL "<${element} xml:lang=\"de\">" german "${installedMetainfo}")
    list(LENGTH english englishCount)
    list(LENGTH german germanCount)
    if(NOT englishCount EQUAL germanCount)
        fail("the AppStream data has ${englishCount} <${element}> in English, ${germanCount} in German")
    endif()
endforeach()
file(READ "${SOURCE_DIR}/settings/addresses.h" addresses)
string(REGEX MATCH "MakerWebAddress = QStringLiteral\\(\"([^\"]+)\"" found "${addresses}")
set(maker "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "QStringLiteral\\(\"https://[^\"]+\"" handedOut "${addresses}")
string(REGEX REPLACE "QStringLiteral\\(\"([^\"]+)\"" "\\1" handedOut "${handedOut}")
string(REGEX MATCHALL "<url type=\"[a-z-]+\">[^<]+</url>" urls "${installedMetainfo}")
string(REGEX MATCHALL "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+</image>"
       images "${installedMetainfo}")
if(NOT maker OR NOT urls OR NOT images)
    fail("no maker's address [${maker}], no <url> or no <image> in the AppStream data")
endif()
foreach(url ${urls} ${images})
    string(REGEX REPLACE "^<[^>]+>([^<]+)</[a-z]+>$" "\\1" address "${url}")
    string(FIND "${address}" "${maker}" at)
    if(NOT address IN_LIST handedOut AND NOT at EQUAL 0)
        fail("the AppStream data names an address the program does not: ${address}")
    endif()
endforeach()
foreach(image ${images})
    string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/([^/<]+)<" found "${image}")
    set(png "${SOURCE_DIR}/docs/${CMAKE_MATCH_3}")
    set(size "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}")
    if(NOT EXISTS "${png}")
        fail("the screenshot ${CMAKE_MATCH_3} is not in docs/")
    else()
        file(READ "${png}" header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 32 8 width)
        string(SUBSTRING "${header}" 40 8 height)
        math(EXPR width "0x${width}")
        math(EXPR height "0x${height}")
        if(NOT "${width}x${height}" STREQUAL size)
            fail("docs/${CMAKE_MATCH_3} is ${width}x${height}, the AppStream data says ${size}")
        endif()
    endif()
endforeach()

# A PNG file's size is in its header chunk: width and height at bytes 16 to 23, big-endian.
foreach(size ${sizes})
    set(png "${prefix}/share/icons/hicolor/${size}x${size}/apps/${id}.png")
    if(EXISTS "${png}")
        file(READ "${png}" header LIMIT 24 HEX)
        math(EXPR hexSize "${size}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${hexSize}" 2 -1 hexSize)
        string(LENGTH "${hexSize}" length)
        math(EXPR padding "8 - ${length}")
        string(REPEAT "0" ${padding} zeros)
        set(dimension "${zeros}${hexSize}")
        if(NOT header STREQUAL "89504e470d0a1a0a0000000d49484452${dimension}${dimension}")
            fail("${png} is not a ${size}x${size} PNG: header ${header}")
        endif()
    endif()
endforeach()

# Every place that names a version names this build's.
string(REPLACE "." "\\." version "${VERSION}")
file(READ "${prefix}/share/metainfo/${id}.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${version}\"")
    fail("the newest release in the AppStream data is not ${VERSION}")
endif()
file(STRINGS "${SOURCE_DIR}/share/vantrell.1" title REGEX "^\\.TH ")
if(NOT title MATCHES "\"Vantrell ${version}\"")
    fail("the manual page's title line names another version: ${title}")
endif()
file(STRINGS "${SOURCE_DIR}/debian/changelog" newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^vantrell \\(${version}-[0-9]+\\) ")
    fail("the Debian changelog's newest entry is not ${VERSION}: ${newest}")
endif()

unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND "${prefix}/bin/vantrell" --version TIMEOUT 30
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "Vantrell ${VERSION}\n")
    fail("the installed program's --version: ${status} [${out}] [${err}]")
endif()

# The uninstall takes away every file and every folder the install made, and nothing else.
execute_process(COMMAND "${CMAKE_COMMAND}" -DRECORDS=${BUILD_DIR}/installed -DROOT=${prefix}
                        -P "${SOURCE_DIR}/share/uninstall.cmake"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    fail("the uninstall failed: ${status}\n${out}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${prefix}" "${prefix}/*")
list(SORT left)
set(kept share share/applications share/applications/other.desktop share/icons
    share/icons/hicolor share/icons/hicolor/48x48 share/icons/hicolor/48x48/apps
    share/icons/hicolor/48x48/apps/other.png)
if(NOT left STREQUAL kept)
    string(REPLACE ";" "\n  " leftLines "${left}")
    fail("after the uninstall, left in the prefix:\n  ${leftLines}")
endif()
if(EXISTS "${record}")
    fail("the uninstall kept its record ${record}")
endif()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
