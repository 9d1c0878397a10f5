target_sources(vantrell_core PRIVATE
    cards/bingoprint.h cards/bingoprint.cpp
)
