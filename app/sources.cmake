# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantrell_ui PRIVATE
    app/app.h app/app.cpp
    app/commandline.h app/commandline.cpp
    app/quitsignals.h app/quitsignals.cpp
    app/runningcopy.h app/runningcopy.cpp
    app/translations.h app/translations.cpp
)
target_sources(vantrell_servicesmodule PRIVATE
    app/servicesplugin.cpp
)
