vantrell_test(app app)
