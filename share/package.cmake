# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder makes vantrell_<version>_<arch>.deb from
# the install rules, its library dependencies found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME vantrell)
set(CPACK_PACKAGE_VENDOR Tovek)
set(CPACK_PACKAGE_CONTACT "Mara Lindqvist <author@tovek.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.tovek.example/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bingo call lists and card sheets for the classroom")
# Debian shows the description as it stands: lines under 80 characters, "." for an empty one.
set(CPACK_PACKAGE_DESCRIPTION
    "Vantrell helps a teacher play bingo with a class. The class size, 25 to 99
students, is also the highest number called.
.
Prepare List shows several freshly shuffled call lists on one page and saves
it as a picture on the desktop, ready to print. Print Bingo Card Batch prints
sheets of four bingo cards of 5 by 5 numbers each, every card drawn afresh.
Bingo Caller calls the numbers on the screen or a projector, and can say them.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${CMAKE_CURRENT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/share/debian/cpackoptions.cmake)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-.*/")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The printed pages ask for Helvetica and Courier; URW's metric twins keep their layout.
# Qt's own texts (the standard buttons, the print dialog) in the user's language. The caller's
# voice: Qt's speech library comes with the module's dependencies, an engine with voices does not.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-urw-base35, qt6-translations-l10n, qt6-speech-flite-plugin")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
