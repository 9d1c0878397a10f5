# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(help styledtextprinter LOGIC)
vantrell_test(help helpwindow)
vantrell_test(help helpprinting)
vantrell_test(help aboutbox)
