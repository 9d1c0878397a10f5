# SPDX-License-Identifier: GPL-3.0-or-later
# What starting the program loads: neither Qt's print nor its network library, nor what comes
# with them. They load with the services module, when the program first prints or checks for an
# update.
# cmake -DPROGRAM=<the program> -P checklibraries.cmake

file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${PROGRAM}"
    RESOLVED_DEPENDENCIES_VAR libraries UNRESOLVED_DEPENDENCIES_VAR unresolved)
if(unresolved)
    message(FATAL_ERROR "libraries not found: ${unresolved}")
endif()
set(loadedOnDemand "")
foreach(library ${libraries})
    get_filename_component(name "${library}" NAME)
    if(name MATCHES "^lib(Qt6PrintSupport|Qt6Network|cups|gssapi_krb5|krb5|proxy)\\.")
        list(APPEND loadedOnDemand "${name}")
    endif()
endforeach()
if(loadedOnDemand)
    message(FATAL_ERROR "the program loads at start what it needs only to print or to check: "
                        "${loadedOnDemand}")
endif()
