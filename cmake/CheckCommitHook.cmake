# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source folder> -DWORK=<scratch folder> -P CheckCommitHook.cmake:
# runs scripts/git-hooks/commit-msg on messages it must take and on messages it
# must refuse, as git would run it on a commit's message.
file(MAKE_DIRECTORY "${WORK}")
string(REPEAT "x" 72 longest)
string(REPEAT "é" 72 accented)
set(cases
    "take|Short subject\n\nWhy it changed.\n"
    "take|Subject alone\n"
    "take|${longest}\n"
    "take|${accented}\n"
    "take|# a comment git adds\nSubject after a comment\n"
    "refuse|${longest}y\n"
    "refuse|Subject\nthe body at once\n"
    "refuse|\n\nA body without a subject\n"
)
set(wrong "")
set(n 0)
foreach(case IN LISTS cases)
    string(REGEX REPLACE "^([a-z]+)\\|.*" "\\1" expected "${case}")
    string(REGEX REPLACE "^[a-z]+\\|" "" message "${case}")
    math(EXPR n "${n} + 1")
    file(WRITE "${WORK}/message-${n}" "${message}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 sh "${ROOT}/scripts/git-hooks/commit-msg"
                            "${WORK}/message-${n}"
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
    if((expected STREQUAL "take" AND NOT status EQUAL 0) OR (expected STREQUAL "refuse" AND status EQUAL 0))
        string(APPEND wrong "  message ${n} (${expected}): status ${status} ${said}\n")
    endif()
endforeach()
if(wrong)
    message(FATAL_ERROR "scripts/git-hooks/commit-msg:\n${wrong}")
endif()
message(STATUS "commit-msg took and refused the ${n} messages as it should")
