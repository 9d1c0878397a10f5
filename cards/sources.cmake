# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    cards/bingoprint.h cards/bingoprint.cpp
    cards/cardcheck.h cards/cardcheck.cpp
    cards/cardcode.h cards/cardcode.cpp
    cards/cardnumberpool.h cards/cardnumberpool.cpp
    cards/cardpattern.h cards/cardpattern.cpp
    cards/cardsheet.h cards/cardsheet.cpp
    cards/splitmix64.h
    cards/wordfit.h cards/wordfit.cpp
)
