vantrell_test(update updatefeed)
vantrell_test(update updatewindow)
vantrell_test(update selftest)
