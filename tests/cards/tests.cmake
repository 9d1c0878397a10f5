# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(cards cardcheck LOGIC)
vantrell_test(cards cardcode LOGIC)
vantrell_test(cards cardnumberpool LOGIC)
vantrell_test(cards cardsheet LOGIC)
vantrell_test(cards bingoprint)
vantrell_test(cards wordfit LOGIC)
