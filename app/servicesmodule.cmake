# SPDX-License-Identifier: GPL-3.0-or-later
# The services module: its file, where the program looks for it, and how it is linked.
# A folder below lib/vantrell: CPack's Debian packages run ldconfig for any shared object straight
# in lib/ or a folder of it, which lintian rightly flags, as the module is no library for others.
set(VANTRELL_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/vantrell/plugins)

set_target_properties(vantrell_servicesmodule PROPERTIES
    OUTPUT_NAME vantrell-services
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
if(APPLE)
    # Beside the program inside its bundle, where the program looks first.
    set_target_properties(vantrell_servicesmodule PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:vantrell>)
endif()

# The program finds the installed module from its own folder, wherever the tree is installed
# (platform/sources.cmake hands this path to the code that loads it).
file(RELATIVE_PATH VANTRELL_MODULE_FROM_PROGRAM
    /${CMAKE_INSTALL_BINDIR} /${VANTRELL_INSTALL_MODULEDIR})

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # The module has copies of the little logic it draws with (the painter surface, the fonts):
    # nothing of the static libraries is exported, so that its copies and the program's never
    # stand in for each other. (So code in the module never reaches the program's shared state,
    # the settings: it would find a copy of its own.) Relocations are resolved at load
    # and then read-only, as for the program.
    target_link_options(vantrell_servicesmodule PRIVATE
        LINKER:--exclude-libs,ALL LINKER:-z,relro LINKER:-z,now)
    # Everything it needs comes from its own libraries, never from the program that loads it;
    # a sanitizer's runtime, though, is the program's.
    if(NOT VANTRELL_SANITIZE)
        target_link_options(vantrell_servicesmodule PRIVATE LINKER:--no-undefined)
    endif()
endif()
