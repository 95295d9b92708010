# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows builds under Wine, from a Linux build with MinGW at hand: the save's
# Windows file test, and with a Qt for Windows the whole release.
find_program(MINGW_CXX x86_64-w64-mingw32-g++-posix)
# (A sanitizer build of this system's code has no bearing on the Windows one.)
if(BUILD_TESTING AND MINGW_CXX AND NOT WIN32 AND NOT VANTREL_SANITIZE)
    add_test(NAME model_files_under_wine
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/windows-model-test.sh ${CMAKE_BINARY_DIR}/windows-model)
    set_tests_properties(model_files_under_wine PROPERTIES LABELS windows TIMEOUT 300 RUN_SERIAL ON SKIP_RETURN_CODE 77)
endif()

# The Windows release under Wine: cross-built with a Qt for Windows (see
# scripts/windows) when one is cached or named by VANTREL_QT_WINDOWS; otherwise
# these tests are not registered.
if(BUILD_TESTING AND MINGW_CXX AND VANTREL_GUI AND NOT WIN32 AND NOT VANTREL_SANITIZE)
    set(VANTREL_QT_WINDOWS "" CACHE PATH "A Qt for Windows (MinGW) for the Windows tests; empty: look in the cache")
    set(qt_windows ${VANTREL_QT_WINDOWS})
    if(NOT qt_windows)
        if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
            set(cache_home $ENV{XDG_CACHE_HOME})
        else()
            set(cache_home $ENV{HOME}/.cache)
        endif()
        file(GLOB qt_windows LIST_DIRECTORIES true ${cache_home}/vantrel/qt-6.4.2-mingw-w64-*)
    endif()
    if(qt_windows)
        list(GET qt_windows 0 qt_windows)
        set(windows_dir ${CMAKE_BINARY_DIR}/windows)
        set(windows_tests ${PROJECT_SOURCE_DIR}/scripts/lib/windows-tests.sh)
        add_test(NAME windows_build COMMAND ${windows_tests} build ${windows_dir})
        set_tests_properties(windows_build PROPERTIES FIXTURES_SETUP windows TIMEOUT 1800
            ENVIRONMENT "VANTREL_QT_WINDOWS=${qt_windows}")
        add_test(NAME windows_cleanup COMMAND ${windows_tests} cleanup ${windows_dir})
        set_tests_properties(windows_cleanup PROPERTIES FIXTURES_CLEANUP windows)
        set(windows_steps)
        foreach(test tst_nations tst_gametext tst_placesearch tst_mend tst_cli tst_cli_files tst_cli_mend)
            add_test(NAME windows_${test} COMMAND ${windows_tests} ctest ${windows_dir} ${test})
            list(APPEND windows_steps windows_${test})
        endforeach()
        # The windows' tests draw real windows.
        foreach(test tst_main tst_languages)
            add_test(NAME windows_${test} COMMAND ${windows_tests} ctest ${windows_dir} ${test} display)
            list(APPEND windows_steps windows_${test})
        endforeach()
        # Every text whole and every nation listed at 150 and 200 per cent too.
        foreach(dpi 144 192)
            add_test(NAME windows_tst_languages_${dpi}
                COMMAND ${windows_tests} ctest ${windows_dir} tst_languages display ${dpi})
            list(APPEND windows_steps windows_tst_languages_${dpi})
        endforeach()
        add_test(NAME windows_window COMMAND ${windows_tests} window ${windows_dir})
        add_test(NAME windows_setup COMMAND ${windows_tests} setup ${windows_dir})
        add_test(NAME windows_history COMMAND ${windows_tests} history ${windows_dir})
        list(APPEND windows_steps windows_window windows_setup windows_history)
        set_tests_properties(${windows_steps} PROPERTIES FIXTURES_REQUIRED windows TIMEOUT 600)
        # One Wine prefix for them all, one step at a time.
        set_tests_properties(windows_build windows_cleanup ${windows_steps} PROPERTIES
            LABELS windows RESOURCE_LOCK wine_prefix)
    endif()
endif()
