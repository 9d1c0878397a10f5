vantrell_test(settings prefmodule)
