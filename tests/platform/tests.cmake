vantrell_test(platform paintergraphics)
vantrell_test(platform qtprogress)
