# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    words/wordlist.h words/wordlist.cpp
    words/wordlistinuse.h words/wordlistinuse.cpp
)
