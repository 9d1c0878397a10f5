# SPDX-License-Identifier: GPL-3.0-or-later
# The program beyond main.cpp: its command line, its icon built in, and the properties that make
# it a GUI application on Windows and an application bundle on macOS.
set(VANTRELL_APP_ID example.tovek.Vantrell)

target_compile_definitions(vantrell PRIVATE VANTRELL_APP_ID="${VANTRELL_APP_ID}")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Relocations resolved at start and then read-only, as Debian's hardened programs have them.
    target_link_options(vantrell PRIVATE LINKER:-z,relro LINKER:-z,now)
endif()

set(vantrell_icon_sizes 16 32 48 64 128 256)
set(vantrell_icon_files)
foreach(size ${vantrell_icon_sizes})
    list(APPEND vantrell_icon_files
        share/icons/hicolor/${size}x${size}/apps/${VANTRELL_APP_ID}.png)
endforeach()
# A library of its own, so that the icon's tests read the same built-in copy.
qt_add_library(vantrell_icon STATIC)
qt_add_resources(vantrell_icon vantrell_icon
    PREFIX /icons
    BASE share/icons/hicolor
    FILES ${vantrell_icon_files})
target_link_libraries(vantrell PRIVATE vantrell_icon)

if(APPLE)
    set_source_files_properties(share/icons/vantrell.icns PROPERTIES
        MACOSX_PACKAGE_LOCATION Resources)
    target_sources(vantrell PRIVATE share/icons/vantrell.icns)
endif()
set_target_properties(vantrell PROPERTIES
    WIN32_EXECUTABLE ON
    MACOSX_BUNDLE ON
    MACOSX_BUNDLE_BUNDLE_NAME Vantrell
    MACOSX_BUNDLE_GUI_IDENTIFIER ${VANTRELL_APP_ID}
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
    MACOSX_BUNDLE_LONG_VERSION_STRING ${PROJECT_VERSION}
    MACOSX_BUNDLE_ICON_FILE vantrell.icns
    MACOSX_BUNDLE_COPYRIGHT "Copyright 2026 Tovek, GPL-3.0-or-later")
