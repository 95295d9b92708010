# SPDX-License-Identifier: GPL-3.0-or-later
# vantrel_windows_resources(target description): the program's icon and version
# resource on Windows. The .ico is made at build time from data/icons' PNGs.
set(vantrel_ico ${PROJECT_BINARY_DIR}/windows/vantrel.ico)
set(vantrel_ico_sizes 16 24 32 48 64 128 256)
list(TRANSFORM vantrel_ico_sizes PREPEND "${PROJECT_SOURCE_DIR}/data/icons/vantrel-" OUTPUT_VARIABLE vantrel_ico_pngs)
list(TRANSFORM vantrel_ico_pngs APPEND ".png")
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
add_custom_command(OUTPUT ${vantrel_ico}
    COMMAND ${IMAGEMAGICK_CONVERT} ${vantrel_ico_pngs} ${vantrel_ico}
    DEPENDS ${vantrel_ico_pngs}
    COMMENT "Making vantrel.ico" VERBATIM)
add_custom_target(vantrel_ico DEPENDS ${vantrel_ico})

function(vantrel_windows_resources target description)
    set(VANTREL_RC_NAME ${target})
    set(VANTREL_RC_DESCRIPTION ${description})
    set(VANTREL_ICO ${vantrel_ico})
    set(rc ${PROJECT_BINARY_DIR}/windows/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/vantrel.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${vantrel_ico})
    target_sources(${target} PRIVATE ${rc})
    add_dependencies(${target} vantrel_ico)
endfunction()
