target_sources(vantrell_core PRIVATE
    app/addresses.h
    app/app.h app/app.cpp
    app/appwindow.h app/appwindow.cpp
    app/menubars.h app/menubars.cpp
    app/module1.h app/module1.cpp
)
