# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    caller/autocall.h caller/autocall.cpp
    caller/callergame.h caller/callergame.cpp
    caller/callerlayout.h caller/callerlayout.cpp
    caller/gamecardcheck.h caller/gamecardcheck.cpp
    caller/spokennumber.h caller/spokennumber.cpp
    caller/voicechoice.h caller/voicechoice.cpp
)
target_sources(vantrell_ui PRIVATE
    caller/callercolours.h
    caller/callerboard.h caller/callerboard.cpp
    caller/callerwindow.h caller/callerwindow.cpp
    caller/checkcardwindow.h caller/checkcardwindow.cpp
    caller/patterndiagram.h caller/patterndiagram.cpp
)
