# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(settings settings LOGIC)
vantrell_test(settings settingsmodel LOGIC)
