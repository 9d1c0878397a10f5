# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack for every generator: the Debian package asks the install rules for Debian's
# layout of documents and manual pages.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_CUSTOM_INSTALL_VARIABLES "VANTRELL_DEBIAN_LAYOUT=ON")
endif()
