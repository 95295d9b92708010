# SPDX-License-Identifier: GPL-3.0-or-later
# CLI11 and nlohmann-json for a MinGW cross build: Debian's CMake packages of these
# header-only libraries put /usr/include on the include path, where glibc's headers
# would shadow MinGW's. A folder of the build holds links to the two libraries only.
set(vantrel_header_only ${PROJECT_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${vantrel_header_only})
foreach(library CLI nlohmann)
    if(NOT EXISTS /usr/include/${library})
        message(FATAL_ERROR "/usr/include/${library} is missing: apt-get install libcli11-dev nlohmann-json3-dev")
    endif()
    if(NOT EXISTS ${vantrel_header_only}/${library})
        file(CREATE_LINK /usr/include/${library} ${vantrel_header_only}/${library} SYMBOLIC)
    endif()
endforeach()
foreach(target CLI11::CLI11 nlohmann_json::nlohmann_json)
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${vantrel_header_only}
                                               INTERFACE_INCLUDE_DIRECTORIES ${vantrel_header_only})
endforeach()
