vantrell_test(calllist window1)
vantrell_test(calllist numberspage)
