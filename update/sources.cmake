# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    update/updatefeed.h update/updatefeed.cpp
)
if(VANTRELL_UPDATE_CHECK)
    target_sources(vantrell_ui PRIVATE
        update/versionwindow.h update/versionwindow.cpp
        update/updatewindow.h update/updatewindow.cpp
    )
    target_sources(vantrell_services PRIVATE
        update/feedtransfer.h update/feedtransfer.cpp
        update/qthttp.h update/qthttp.cpp
    )
endif()
