# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DLUPDATE=... -DSOURCES=a|b -DTS_FILES=x|y -DOPTIONS=... -P CheckTranslations.cmake
# Runs lupdate over copies of the .ts files and fails when a text of the code has
# no finished translation in one of them, or when a file is not what lupdate makes
# of it (a text gone from the code, or changed).
foreach(var SOURCES TS_FILES OPTIONS)
    string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()
# A folder of its own in the system's temporary folder, so that a read-only build works too.
set(tmp /tmp)
foreach(candidate IN ITEMS "$ENV{TEMP}" "$ENV{TMPDIR}")
    if(candidate AND IS_DIRECTORY "${candidate}")
        set(tmp "${candidate}")
    endif()
endforeach()
string(RANDOM LENGTH 12 suffix)
set(WORK "${tmp}/vantrel-lupdate-${suffix}")
file(MAKE_DIRECTORY "${WORK}")

set(copies "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    file(COPY "${ts}" DESTINATION "${WORK}")
    list(APPEND copies "${WORK}/${name}")
endforeach()
execute_process(COMMAND "${LUPDATE}" -silent ${OPTIONS} ${SOURCES} -ts ${copies}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    file(REMOVE_RECURSE "${WORK}")
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

set(faults "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    file(STRINGS "${WORK}/${name}" lines)
    set(source "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<source>(.*)</source>")
            set(source "${CMAKE_MATCH_1}")
        elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
            string(APPEND faults "  ${name}: \"${source}\" has no translation\n")
        endif()
    endforeach()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ts}" "${WORK}/${name}" RESULT_VARIABLE differs)
    if(differs)
        string(APPEND faults "  ${name} is not current with the code\n")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(faults)
    message(FATAL_ERROR "Translations are missing or out of date:\n${faults}"
        "Run: cmake --build <build> --target update_translations, then translate what is"
        " marked unfinished in translations/*.ts (Qt Linguist, or by hand).")
endif()
message(STATUS "every text has its translation in ${name} and the others")
