# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where: the program, and on Linux and the BSDs its desktop entry,
# icons, AppStream data and manual page, with the licence and README, in GNU's folder layout.
include(GNUInstallDirs)

# The package's name is lower case, so its documents go to doc/vantrell, not GNU's default
# doc/<project name>.
set(VANTRELL_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/vantrell)
set(VANTRELL_INSTALL_MAN1DIR ${CMAKE_INSTALL_MANDIR}/man1)

install(TARGETS vantrell
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)
# The print and network module the program loads on demand (app/servicesmodule.cmake); in a
# bundle, beside the program.
if(APPLE)
    install(TARGETS vantrell_servicesmodule LIBRARY DESTINATION vantrell.app/Contents/MacOS)
else()
    install(TARGETS vantrell_servicesmodule LIBRARY DESTINATION ${VANTRELL_INSTALL_MODULEDIR})
endif()
install(FILES LICENSE README.md DESTINATION ${VANTRELL_INSTALL_DOCDIR})

if(UNIX AND NOT APPLE)
    install(FILES share/${VANTRELL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES share/${VANTRELL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(DIRECTORY share/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    install(FILES share/vantrell.1 DESTINATION ${VANTRELL_INSTALL_MAN1DIR})

    install(CODE "set(VANTRELL_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
        set(VANTRELL_INSTALL_MODULEDIR \"${VANTRELL_INSTALL_MODULEDIR}\")
        set(VANTRELL_INSTALL_DOCDIR \"${VANTRELL_INSTALL_DOCDIR}\")
        set(VANTRELL_INSTALL_MAN1DIR \"${VANTRELL_INSTALL_MAN1DIR}\")
        set(VANTRELL_STRIP \"${CMAKE_STRIP}\")")
    install(SCRIPT share/debian/layout.cmake)
endif()
