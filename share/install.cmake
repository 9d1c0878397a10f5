# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where: the program, and on Linux and the BSDs its desktop entry,
# icons, AppStream data and manual page, with the licence and README, in GNU's folder layout;
# and the uninstall target that takes it away again. (Debian's own layout, the package's, is
# made by debian/rules.)
include(GNUInstallDirs)

# The package's name is lower case, so its documents go to doc/vantrell, not GNU's default
# doc/<project name>.
set(VANTRELL_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/vantrell)
set(VANTRELL_INSTALL_MAN1DIR ${CMAKE_INSTALL_MANDIR}/man1)

# Every install is recorded for `cmake --build <build> --target uninstall` (share/uninstall.cmake):
# the files it wrote and the folders it made, one record per place installed to, so that
# installing somewhere else (or the test suite's installs) never loses what an earlier install
# left. The folders that do not exist yet are noted before anything is written.
set(vantrell_install_folders ${CMAKE_INSTALL_BINDIR} ${VANTRELL_INSTALL_MODULEDIR}
    ${VANTRELL_INSTALL_DOCDIR})
if(UNIX AND NOT APPLE)
    list(APPEND vantrell_install_folders ${CMAKE_INSTALL_DATADIR}/applications
         ${CMAKE_INSTALL_DATADIR}/metainfo ${VANTRELL_INSTALL_MAN1DIR})
    file(GLOB vantrell_icon_folders RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/share
         ${CMAKE_CURRENT_SOURCE_DIR}/share/icons/hicolor/*/apps)
    foreach(folder ${vantrell_icon_folders})
        list(APPEND vantrell_install_folders ${CMAKE_INSTALL_DATADIR}/${folder})
    endforeach()
endif()
install(CODE "set(vantrell_root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(vantrell_new_folders \"\")
    foreach(folder ${vantrell_install_folders})
        set(path \"\${vantrell_root}/\${folder}\")
        while(NOT IS_DIRECTORY \"\${path}\")
            list(APPEND vantrell_new_folders \"\${path}\")
            get_filename_component(path \"\${path}\" DIRECTORY)
        endwhile()
    endforeach()")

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
    include(share/desktopfiles.cmake)
    install(FILES ${VANTRELL_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${VANTRELL_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(DIRECTORY share/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    install(FILES share/vantrell.1 DESTINATION ${VANTRELL_INSTALL_MAN1DIR})
endif()

install(CODE "include(\"${CMAKE_CURRENT_SOURCE_DIR}/share/uninstall.cmake\")
    vantrell_record_install(\"${CMAKE_BINARY_DIR}/installed\" \"\${vantrell_root}\"
        \"\${vantrell_new_folders}\" \"\${CMAKE_INSTALL_MANIFEST_FILES}\")")
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DRECORDS=${CMAKE_BINARY_DIR}/installed
            -P ${CMAKE_CURRENT_SOURCE_DIR}/share/uninstall.cmake
    COMMENT "Removing what the installs from this build wrote"
    VERBATIM)
