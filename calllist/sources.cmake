target_sources(vantrell_core PRIVATE
    calllist/window1.h calllist/window1.cpp
)
