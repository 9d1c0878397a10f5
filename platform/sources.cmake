target_sources(vantrell_core PRIVATE
    platform/fonts.h platform/fonts.cpp
    platform/graphics.h
    platform/paintergraphics.h platform/paintergraphics.cpp
    platform/printergraphics.h platform/printergraphics.cpp
    platform/services.h
    platform/qtservices.h platform/qtservices.cpp
    platform/shuffle.h
    platform/updownarrows.h platform/updownarrows.cpp
)
