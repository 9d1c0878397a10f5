# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(shell menubars)
vantrell_test(shell appwindow)
