# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source folder> -P CheckSystemHeaders.cmake: fails when a file of
# src/ outside the platform layer (src/save/posix/, src/save/win/) includes a
# system's header. Everything else includes the C++ standard library's headers
# (<string>, <cstdio>: no dot, no folder), Qt's (<QString>, <QtTest>), and the
# two header-only libraries, <nlohmann/json.hpp> and <xxhash.h>; any other
# header in angle brackets (<windows.h>, <unistd.h>, <sys/stat.h>, <io.h> ...)
# belongs to a system. Tests, and the kit they share (src/testsupport/), are
# aside: they cause real failures through the system's own calls.
set(known_exceptions)
set(allowed "^(nlohmann/json\\.hpp|xxhash\\.h)$")

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/src/*.h.in")
set(found "")
foreach(source IN LISTS sources)
    if(source MATCHES "^src/save/(posix|win)/" OR source MATCHES "/tests/" OR source MATCHES "^src/testsupport/")
        continue()
    endif()
    list(FIND known_exceptions "${source}" known)
    if(NOT known EQUAL -1)
        continue()
    endif()
    file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<[^>]+>")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*" "\\1" header "${line}")
        if(header MATCHES "[./]" AND NOT header MATCHES "${allowed}")
            string(APPEND found "  ${source}: <${header}>\n")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "System headers outside src/save/posix/ and src/save/win/, the only place "
                        "that speaks to a system (move the code there, behind a header of src/save/):\n${found}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files checked: system headers only in src/save/posix/ and src/save/win/")
