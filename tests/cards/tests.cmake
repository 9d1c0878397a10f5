vantrell_test(cards cardnumberpool)
