target_sources(vantrell_core PRIVATE
    help/aboutbox.h help/aboutbox.cpp
    help/help.h help/help.cpp
    help/helpprinting.h help/helpprinting.cpp
    help/styledtextprinter.h help/styledtextprinter.cpp
)
