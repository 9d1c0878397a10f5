target_sources(vantrell_core PRIVATE
    update/selftest.h update/selftest.cpp
    update/updatefeed.h update/updatefeed.cpp
    update/updatewindow.h update/updatewindow.cpp
)
