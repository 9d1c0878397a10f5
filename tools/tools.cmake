# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the maintainers' scripts in tools/, built with the project so that they keep up.
qt_add_executable(vantrell_sheetpdf tools/sheetpdf.cpp)
target_link_libraries(vantrell_sheetpdf PRIVATE vantrell_core)
