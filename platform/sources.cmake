# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    platform/applicationicon.h platform/applicationicon.cpp
    platform/fonts.h platform/fonts.cpp
    platform/graphics.h
    platform/paintergraphics.h platform/paintergraphics.cpp
    platform/services.h
    platform/shuffle.h
)
target_sources(vantrell_ui PRIVATE
    platform/qtservices.h platform/qtservices.cpp
    platform/servicesmodule.h platform/servicesmodule.cpp
    platform/updownarrows.h platform/updownarrows.cpp
)
target_sources(vantrell_services PRIVATE
    platform/printergraphics.h platform/printergraphics.cpp
    platform/qtprinting.h platform/qtprinting.cpp
)
