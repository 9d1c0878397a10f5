# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    help/helppages.h help/helppages.cpp
    help/styledtextprinter.h help/styledtextprinter.cpp
)
target_sources(vantrell_ui PRIVATE
    help/aboutbox.h help/aboutbox.cpp
    help/helpwindow.h help/helpwindow.cpp
    help/helpprinting.h help/helpprinting.cpp
)
