vantrell_test(update updatefeed LOGIC)
vantrell_test(update updatewindow)
vantrell_test(update selftest)
