# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(caller callergame LOGIC)
vantrell_test(caller spokennumber LOGIC)
vantrell_test(caller callerwindow)
vantrell_test(caller callerlayout LOGIC)
