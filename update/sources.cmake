target_sources(vantrell_logic PRIVATE
    update/updatefeed.h update/updatefeed.cpp
)
target_sources(vantrell_ui PRIVATE
    update/selftest.h update/selftest.cpp
    update/feedtransfer.h update/feedtransfer.cpp
    update/updatewindow.h update/updatewindow.cpp
)
