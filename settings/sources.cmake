target_sources(vantrell_core PRIVATE
    settings/directiveclass.h
    settings/prefmodule.h settings/prefmodule.cpp
)
