target_sources(vantrell_ui PRIVATE
    app/app.h app/app.cpp
    app/commandline.h app/commandline.cpp
    app/translations.h app/translations.cpp
)
