vantrell_test(settings prefmodule LOGIC)
