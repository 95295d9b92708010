# SPDX-License-Identifier: GPL-3.0-or-later
# nlohmann-json for a MinGW cross build: Debian's CMake package of this header-only
# library puts /usr/include on the include path, where glibc's headers would shadow
# MinGW's. A folder of the build holds a link to the library alone.
set(vantrel_header_only ${PROJECT_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${vantrel_header_only})
if(NOT EXISTS /usr/include/nlohmann)
    message(FATAL_ERROR "/usr/include/nlohmann is missing: apt-get install nlohmann-json3-dev")
endif()
if(NOT EXISTS ${vantrel_header_only}/nlohmann)
    file(CREATE_LINK /usr/include/nlohmann ${vantrel_header_only}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${vantrel_header_only}
                                                              INTERFACE_INCLUDE_DIRECTORIES ${vantrel_header_only})
