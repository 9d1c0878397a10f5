vantrell_test(shell menubars)
vantrell_test(shell appwindow)
