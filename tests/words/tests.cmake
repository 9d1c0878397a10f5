# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(words wordlist LOGIC)
vantrell_test(words wordlistinuse)
