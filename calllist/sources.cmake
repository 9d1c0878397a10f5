# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    calllist/numberspage.h calllist/numberspage.cpp
)
target_sources(vantrell_ui PRIVATE
    calllist/canvas.h calllist/canvas.cpp
    calllist/mainwindow.h calllist/mainwindow.cpp
    calllist/numberspagewindow.h calllist/numberspagewindow.cpp
)
