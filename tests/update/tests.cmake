# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(update updatefeed LOGIC)
if(VANTRELL_UPDATE_CHECK)
    vantrell_test(update updatewindow)
    vantrell_test(update versionwindow)
endif()
