# SPDX-License-Identifier: GPL-3.0-or-later
# What opening the caller loads with Speak Numbers off: no speech engine, voice or sound library.
# The program runs with the start-up benchmark's first-paint watch preloaded, which gives the
# Bingo Caller command once the main window shows and lists the libraries mapped once the
# caller has painted.
# cmake -DPROGRAM=<the program> -DWATCH=<bench_firstpaint module> -DWORK=<folder>
#       -P checkcallerlibraries.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/runtime")
file(CHMOD "${WORK}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE "${WORK}/vantrell.txt" "#ClassSize 99\n#BatchSize 1\n#SpeakNumbers 0\n")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LD_PRELOAD=${WATCH} FIRSTPAINT_THEN_OPEN=Ctrl+Shift+B
            QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${WORK} XDG_RUNTIME_DIR=${WORK}/runtime
            HOME=${WORK} "${PROGRAM}"
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT output MATCHES "opened [0-9]+ [0-9]+")
    message(FATAL_ERROR "the caller did not open (${status}): ${output}${errors}")
endif()
string(REGEX MATCHALL "mapped [^\n]+" mapped "${output}")
list(LENGTH mapped count)
set(speech "")
foreach(line ${mapped})
    if(line MATCHES "/lib(Qt6TextToSpeech|Qt6Multimedia|pulse|asound|flite|qtexttospeech)[^/]*$")
        list(APPEND speech "${line}")
    endif()
endforeach()
if(count LESS 10)
    message(FATAL_ERROR "the libraries were not listed: ${output}")
endif()
if(speech)
    message(FATAL_ERROR "opening the caller with Speak Numbers off loaded: ${speech}")
endif()
message(STATUS "the caller open, Speak Numbers off: ${count} libraries, no speech or sound one")
