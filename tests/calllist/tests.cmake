vantrell_test(calllist window1)
