# SPDX-License-Identifier: GPL-3.0-or-later
# The services module keeps no copy of the logic library's shared state: it links parts of the
# logic (the painter surface, the fonts) into itself, hidden, and a copy of the settings in it
# would be a second set of settings that the program never sees. Every global variable that the
# logic library defines (nm's B, D, G, S and u) must be missing from the module's symbol table.
# cmake -DMODULE=<the module> -DLOGIC=<the logic library's archive> -DNM=<nm> -P checkmoduleglobals.cmake
cmake_policy(SET CMP0057 NEW)

function(defined_symbols file types out)
    execute_process(COMMAND "${NM}" --defined-only "${file}"
        RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "nm ${file}: ${err}")
    endif()
    string(REGEX MATCHALL "[0-9a-f]+ [${types}] [^\n]+" entries "${listing}")
    set(names "")
    foreach(entry ${entries})
        string(REGEX REPLACE "^[0-9a-f]+ . " "" name "${entry}")
        list(APPEND names "${name}")
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

defined_symbols("${LOGIC}" "BDGSu" globals)
# Qt's version tag is in every file that includes a Qt header, the module's own included; a
# class's virtual table and type information (_ZTV, _ZTI, _ZTS, _ZTT) are no state, and come
# with the drawing code the module links in (clang's sanitizer build lists them as data).
list(REMOVE_ITEM globals qt_version_tag_use)
list(FILTER globals EXCLUDE REGEX "^_ZT[VIST]")
if(NOT globals)
    message(FATAL_ERROR "nm found no global variable in ${LOGIC}: the check would see nothing")
endif()
defined_symbols("${MODULE}" "A-Za-z" moduleSymbols)
if(NOT moduleSymbols MATCHES "ServicesPlugin")
    message(FATAL_ERROR "${MODULE} has no symbol table to check (stripped?)")
endif()

set(copies "")
foreach(name ${globals})
    if(name IN_LIST moduleSymbols)
        list(APPEND copies "${name}")
    endif()
endforeach()
if(copies)
    execute_process(COMMAND c++filt ${copies} OUTPUT_VARIABLE readable)
    message(FATAL_ERROR "the services module carries its own copy of the logic library's "
                        "global state:\n${readable}")
endif()
list(LENGTH globals count)
message("none of the logic library's ${count} global variables is in the module")
