target_sources(vantrell_core PRIVATE
    update/selftest.h update/selftest.cpp
)
