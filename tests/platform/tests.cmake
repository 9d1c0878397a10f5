# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(platform paintergraphics)
vantrell_test(platform qtprogress)
vantrell_test(platform focusframestyle)
vantrell_test(platform qtdialogs)
vantrell_test(platform firstpaint)
vantrell_test(platform checkedsave LOGIC)
vantrell_test(platform wordwrap LOGIC)
vantrell_test(platform qtprinting)
vantrell_test(platform applicationicon)
target_link_libraries(tst_applicationicon PRIVATE vantrell_icon)
target_compile_definitions(tst_applicationicon PRIVATE VANTRELL_APP_ID="${VANTRELL_APP_ID}")
vantrell_test(platform servicesmodule)
add_dependencies(tst_servicesmodule vantrell_servicesmodule)
target_compile_definitions(tst_servicesmodule PRIVATE
    SERVICES_MODULE_DIR="$<TARGET_FILE_DIR:vantrell_servicesmodule>")
# The voice over a speech engine of the tests' own, in a plugin folder of its own, which finds and
# fails as each test says; and through the services module, as the program reaches it.
add_library(vantrell_scriptedspeech MODULE platform/scriptedspeech/scriptedspeech.cpp)
target_link_libraries(vantrell_scriptedspeech PRIVATE Qt6::TextToSpeech)
set_target_properties(vantrell_scriptedspeech PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/scriptedspeech/texttospeech)
vantrell_test(platform qtspeech)
add_dependencies(tst_qtspeech vantrell_scriptedspeech vantrell_servicesmodule)
target_compile_definitions(tst_qtspeech PRIVATE
    SCRIPTED_SPEECH_DIR="${CMAKE_CURRENT_BINARY_DIR}/scriptedspeech"
    SERVICES_MODULE_DIR="$<TARGET_FILE_DIR:vantrell_servicesmodule>")
