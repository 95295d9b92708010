# SPDX-License-Identifier: GPL-3.0-or-later
# The windows' translations, the Qt way: lupdate keeps translations/*.ts current with
# the texts in the code (cmake --build BUILD --target update_translations), lrelease
# makes the .qm files at build time, and vantrel_ui embeds them under :/i18n.
# A unit test fails while a text in the code has no translation in every .ts.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(vantrel_languages da de es fr it nb nl pt sv)
list(TRANSFORM vantrel_languages PREPEND "${PROJECT_SOURCE_DIR}/translations/vantrel_" OUTPUT_VARIABLE vantrel_ts_files)
list(TRANSFORM vantrel_ts_files APPEND ".ts")

# Every source of the windows and the entry: a file added later is scanned too.
file(GLOB vantrel_tr_sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/ui/*.cpp" "${PROJECT_SOURCE_DIR}/src/ui/*.h" "${PROJECT_SOURCE_DIR}/src/Vantrel.cpp")
# No line numbers in the .ts files, so that editing the code leaves them alone.
set(vantrel_lupdate_options -no-obsolete -locations none)

qt_add_translations(vantrel_ui
    TS_FILES ${vantrel_ts_files}
    SOURCES ${vantrel_tr_sources}
    INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR}/src"
    LUPDATE_OPTIONS ${vantrel_lupdate_options}
    LRELEASE_OPTIONS -silent)

if(BUILD_TESTING)
    string(REPLACE ";" "|" sources_arg "${vantrel_tr_sources}")
    string(REPLACE ";" "|" ts_arg "${vantrel_ts_files}")
    string(REPLACE ";" "|" options_arg "${vantrel_lupdate_options};-I;${PROJECT_SOURCE_DIR}/src")
    add_test(NAME translations_complete
        COMMAND ${CMAKE_COMMAND} "-DLUPDATE=$<TARGET_FILE:Qt6::lupdate>" "-DSOURCES=${sources_arg}"
                "-DTS_FILES=${ts_arg}" "-DOPTIONS=${options_arg}"
                -P "${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake")
    set_tests_properties(translations_complete PROPERTIES LABELS gui TIMEOUT 120)
endif()
