# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_logic PRIVATE
    settings/addresses.h
    settings/directive.h
    settings/settings.h settings/settings.cpp
    settings/settingsmodel.h settings/settingsmodel.cpp
)
