vantrell_test(shell menubars)
