vantrell_test(app app)
vantrell_test(app menubars)
