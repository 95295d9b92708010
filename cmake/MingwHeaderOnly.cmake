# SPDX-License-Identifier: GPL-3.0-or-later
# nlohmann-json and xxhash.h for a MinGW cross build: both are header-only here,
# but their folder /usr/include on the include path would let glibc's headers
# shadow MinGW's. A folder of the build holds links to the two alone.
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

if(NOT EXISTS /usr/include/xxhash.h)
    message(FATAL_ERROR "/usr/include/xxhash.h is missing: apt-get install libxxhash-dev")
endif()
if(NOT EXISTS ${vantrel_header_only}/xxhash.h)
    file(CREATE_LINK /usr/include/xxhash.h ${vantrel_header_only}/xxhash.h SYMBOLIC)
endif()
add_library(vantrel_xxhash INTERFACE)
target_include_directories(vantrel_xxhash SYSTEM INTERFACE ${vantrel_header_only})
