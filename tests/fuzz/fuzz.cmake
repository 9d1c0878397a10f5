# SPDX-License-Identifier: GPL-3.0-or-later
# vantrell_fuzz(<name>): the fuzz target tests/fuzz/<name>/fuzz_<name>.cpp. Every build replays
# its seeds (tests/fuzz/<name>/corpus) through it as a test, with any compiler; with clang it
# is also built as a libFuzzer program, fuzz_<name>, which "tools/vantrell.sh check" runs.
function(vantrell_fuzz name)
    add_library(fuzzinput_${name} OBJECT fuzz/${name}/fuzz_${name}.cpp)
    target_link_libraries(fuzzinput_${name} PUBLIC vantrell_logic)
    target_include_directories(fuzzinput_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    if(VANTRELL_FUZZ)
        target_compile_options(fuzzinput_${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()

    qt_add_executable(replay_${name} fuzz/replay.cpp)
    target_link_libraries(replay_${name} PRIVATE fuzzinput_${name})
    add_test(NAME fuzz/${name}
             COMMAND replay_${name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${name}/corpus)

    if(VANTRELL_FUZZ)
        qt_add_executable(fuzz_${name})
        target_link_libraries(fuzz_${name} PRIVATE fuzzinput_${name})
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    endif()
endfunction()

vantrell_fuzz(cardcode)
vantrell_fuzz(directives)
vantrell_fuzz(feed)
vantrell_fuzz(version)
vantrell_fuzz(game)
