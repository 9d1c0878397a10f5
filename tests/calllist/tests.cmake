vantrell_test(calllist window1)
vantrell_test(calllist numberspage)
vantrell_test(calllist window2)
