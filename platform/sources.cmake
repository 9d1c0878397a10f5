# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    platform/checkedsave.h platform/checkedsave.cpp
    platform/fonts.h platform/fonts.cpp
    platform/graphics.h
    platform/localsocket.h platform/localsocket.cpp
    platform/paintergraphics.h platform/paintergraphics.cpp
    platform/printjob.h platform/printjob.cpp
    platform/services.h
    platform/shuffle.h
    platform/wordwrap.h platform/wordwrap.cpp
)
target_sources(vantrell_ui PRIVATE
    platform/focusframestyle.h platform/focusframestyle.cpp
    platform/applicationicon.h platform/applicationicon.cpp
    platform/firstpaint.h platform/firstpaint.cpp
    platform/qtservices.h platform/qtservices.cpp
    platform/servicesmodule.h platform/servicesmodule.cpp
    platform/updownarrows.h platform/updownarrows.cpp
)
# Where the installed services module lies, seen from the program's folder
# (app/servicesmodule.cmake).
set_source_files_properties(platform/servicesmodule.cpp PROPERTIES
    COMPILE_DEFINITIONS VANTRELL_MODULE_DIR="${VANTRELL_MODULE_FROM_PROGRAM}")
target_sources(vantrell_services PRIVATE
    platform/printergraphics.h platform/printergraphics.cpp
    platform/qtprinting.h platform/qtprinting.cpp
    platform/qtspeech.h platform/qtspeech.cpp
)
# Qt's engine for a CUPS printer sends a job even when it is stopped: jobs for a CUPS printer are
# sent through libcups here instead (platform/qtprinting.cpp), the library Qt's print plugin
# loads anyway.
if(UNIX AND NOT APPLE)
    find_package(Cups REQUIRED)
    target_link_libraries(vantrell_services PRIVATE Cups::Cups)
    target_compile_definitions(vantrell_services PUBLIC VANTRELL_CUPS=1)
endif()
