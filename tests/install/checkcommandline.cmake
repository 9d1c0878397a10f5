# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a shell user meets it, on a console with no display: for each case the
# exit status, standard output and standard error.
# cmake -DPROGRAM=<the vantrell executable> -DVERSION=<project version> -P checkcommandline.cmake

# Any attempt to load a window system would now abort the program.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

string(REPLACE "." "\\." version "${VERSION}")
set(tryHelp "Try 'vantrell --help'\\.\n")
set(failures "")

# expect(<case> <status> <stdout regex> <stderr regex> <argument>...)
function(expect case status out err)
    # The old program, or one that ignores its options, would start its window and wait.
    execute_process(COMMAND "${PROGRAM}" ${ARGN} TIMEOUT 30
        RESULT_VARIABLE gotStatus OUTPUT_VARIABLE gotOut ERROR_VARIABLE gotErr)
    if(NOT gotStatus STREQUAL status OR NOT gotOut MATCHES "${out}" OR NOT gotErr MATCHES "${err}")
        string(APPEND failures "\n${case}: vantrell ${ARGN}\n  status ${gotStatus}, wanted "
            "${status}\n  stdout [${gotOut}]\n  stderr [${gotErr}]")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

expect("help" 0
    "^Usage: [^\n]*vantrell \\[options\\]\n.*-h, --help .*-v, --version .*-platform" "^$"
    --help)
expect("help, short" 0 "^Usage: [^\n]*vantrell \\[options\\]\n" "^$" -h)
expect("version" 0 "^Vantrell ${version}\n$" "^$" --version)
expect("version, short" 0 "^Vantrell ${version}\n$" "^$" -v)
expect("version after Qt's options" 0 "^Vantrell ${version}\n$" "^$"
    -platform offscreen -style=fusion -reverse --version)
expect("unknown long option" 2 "^$" "^vantrell: unknown option '--bogus'\n${tryHelp}$" --bogus)
expect("unknown short option" 2 "^$" "^vantrell: unknown option '-x'\n${tryHelp}$" -x)
expect("unknown option beside --version" 2 "^$"
    "^vantrell: unknown option '--bogus'\n${tryHelp}$" --version --bogus)
expect("unknown option with a value" 2 "^$"
    "^vantrell: unknown option '--size'\n${tryHelp}$" --size=42)
expect("argument" 2 "^$" "^vantrell: unexpected argument 'cards\\.txt'\n${tryHelp}$" cards.txt)
expect("Qt option without its value" 2 "^$"
    "^vantrell: missing value after '-platform'\\.\n${tryHelp}$" -platform)

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
