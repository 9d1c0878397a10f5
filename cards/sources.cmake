# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    cards/bingoprint.h cards/bingoprint.cpp
    cards/cardnumberpool.h cards/cardnumberpool.cpp
    cards/cardsheet.h cards/cardsheet.cpp
    cards/wordfit.h cards/wordfit.cpp
)
