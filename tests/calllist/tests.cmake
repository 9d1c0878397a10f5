vantrell_test(calllist window1)
vantrell_test(calllist numberspage LOGIC)
vantrell_test(calllist window2)
