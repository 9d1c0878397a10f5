vantrell_test(cards cardnumberpool LOGIC)
vantrell_test(cards cardsheet LOGIC)
vantrell_test(cards bingoprint)
