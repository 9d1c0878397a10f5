# SPDX-License-Identifier: GPL-3.0-or-later
# What starting the program loads: neither Qt's print, network nor speech library, nor what
# comes with them (Kerberos and proxy look-up; Qt Multimedia, the sound libraries and the
# voices). They load with the services module, when the program first prints, checks for an
# update or speaks.
# cmake -DPROGRAM=<the program> -P checklibraries.cmake

file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${PROGRAM}"
    RESOLVED_DEPENDENCIES_VAR libraries UNRESOLVED_DEPENDENCIES_VAR unresolved)
if(unresolved)
    message(FATAL_ERROR "libraries not found: ${unresolved}")
endif()
set(loadedOnDemand "")
foreach(library ${libraries})
    get_filename_component(name "${library}" NAME)
    if(name MATCHES
       "^lib(Qt6PrintSupport|Qt6Network|cups|gssapi_krb5|krb5|proxy|Qt6TextToSpeech|Qt6Multimedia|pulse|asound|flite)[._-]")
        list(APPEND loadedOnDemand "${name}")
    endif()
endforeach()
if(loadedOnDemand)
    message(FATAL_ERROR "the program loads at start what it needs only to print, check or speak: "
                        "${loadedOnDemand}")
endif()
