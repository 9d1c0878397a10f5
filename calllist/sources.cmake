target_sources(vantrell_core PRIVATE
    calllist/canvas.h calllist/canvas.cpp
    calllist/numberspage.h calllist/numberspage.cpp
    calllist/window1.h calllist/window1.cpp
    calllist/window2.h calllist/window2.cpp
)
