# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    calllist/numberspage.h calllist/numberspage.cpp
)
target_sources(vantrell_ui PRIVATE
    calllist/canvas.h calllist/canvas.cpp
    calllist/window1.h calllist/window1.cpp
    calllist/window2.h calllist/window2.cpp
)
