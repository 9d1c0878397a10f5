# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's layout of an installed tree (run by the install rules when VANTRELL_DEBIAN_LAYOUT is
# on): the program stripped as Debian strips, manual page and changelog compressed, and a
# copyright file that points at the system's copy of the licence instead of a second copy.
if(NOT VANTRELL_DEBIAN_LAYOUT)
    return()
endif()
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(doc "${root}/${VANTRELL_INSTALL_DOCDIR}")
set(man "${root}/${VANTRELL_INSTALL_MAN1DIR}")

execute_process(COMMAND "${VANTRELL_STRIP}" --strip-unneeded --remove-section=.comment
                        --remove-section=.note "${root}/${VANTRELL_INSTALL_BINDIR}/vantrell"
                        "${root}/${VANTRELL_INSTALL_MODULEDIR}/vantrell-services.so"
    COMMAND_ERROR_IS_FATAL ANY)

find_program(GZIP gzip REQUIRED)
file(REMOVE "${doc}/LICENSE")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/copyright" DESTINATION "${doc}")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/changelog" DESTINATION "${doc}")
# -n keeps names and times out of the files, so that the package is the same from build to build.
foreach(file "${doc}/changelog" "${man}/vantrell.1")
    execute_process(COMMAND "${GZIP}" -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
