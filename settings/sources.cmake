# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    settings/addresses.h
    settings/directiveclass.h
    settings/prefmodule.h settings/prefmodule.cpp
)
