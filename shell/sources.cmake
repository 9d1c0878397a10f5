# SPDX-License-Identifier: GPL-3.0-or-later
# The state the windows share is plain data: the logic library holds it, so that tests of
# the logic alone can reset it.
target_sources(vantrell_logic PRIVATE
    shell/listsize.h shell/listsize.cpp
)
target_sources(vantrell_ui PRIVATE
    shell/appwindow.h shell/appwindow.cpp
    shell/editcommands.h shell/editcommands.cpp
    shell/fontgrowth.h shell/fontgrowth.cpp
    shell/menubars.h shell/menubars.cpp
    shell/menuitems.h
    shell/shell.h shell/shell.cpp
    shell/windowregistry.h shell/windowregistry.cpp
)
