# SPDX-License-Identifier: GPL-3.0-or-later
# Our warnings, on our own targets only: each links vantrel_warnings (checked at the end).
add_library(vantrel_warnings INTERFACE)
if(MSVC)
    target_compile_options(vantrel_warnings INTERFACE /W4 $<$<BOOL:${VANTREL_WERROR}>:/WX>)
else()
    target_compile_options(vantrel_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${VANTREL_WERROR}>:-Werror>)
endif()

# Every target we build takes our warnings (Qt's resource objects and imported targets aside).
function(vantrel_check_warnings dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(libs ${target} LINK_LIBRARIES)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$" AND NOT vantrel_warnings IN_LIST libs)
            message(FATAL_ERROR "${target} does not link vantrel_warnings")
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        vantrel_check_warnings(${subdir})
    endforeach()
endfunction()
