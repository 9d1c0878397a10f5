vantrell_test(cards cardnumberpool)
vantrell_test(cards cardsheet)
vantrell_test(cards bingoprint)
