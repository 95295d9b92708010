# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, and the Debian package made from it (CPack).
include(GNUInstallDirs)
# vantrel_install_gzipped(file destination): installs data/<file> gzipped, as Debian
# keeps manual pages and changelogs (CPack does not compress them); -n keeps name
# and time out, so every build gives the same bytes.
function(vantrel_install_gzipped file destination)
    find_program(GZIP gzip REQUIRED)
    set(copy ${CMAKE_BINARY_DIR}/gzipped/${file})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/${file} ${copy}
        COMMAND ${GZIP} -9nf ${copy}
        DEPENDS ${PROJECT_SOURCE_DIR}/data/${file}
        COMMENT "Compressing ${file}" VERBATIM)
    add_custom_target(gzip-${file} ALL DEPENDS ${copy}.gz)
    install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# The command-line companion installs with the window or without it.
if(TARGET vantrel-cli)
    install(TARGETS vantrel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(UNIX AND NOT APPLE)
        vantrel_install_gzipped(vantrel-cli.1 ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
endif()

if(VANTREL_GUI)
    set(VANTREL_APP_ID org.vantrel.Vantrel)
    install(TARGETS vantrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
    if(UNIX AND NOT APPLE)
        vantrel_install_gzipped(vantrel.1 ${CMAKE_INSTALL_MANDIR}/man1)
        install(FILES data/${VANTREL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        # Our own type for euro.cfg, which the desktop entry says the editor opens.
        install(FILES data/${VANTREL_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
        configure_file(data/${VANTREL_APP_ID}.metainfo.xml.in data/${VANTREL_APP_ID}.metainfo.xml @ONLY)
        install(FILES ${PROJECT_BINARY_DIR}/data/${VANTREL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
        install(FILES data/icons/${VANTREL_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
        foreach(size 16 24 32 48 64 128 256)
            install(FILES data/icons/vantrel-${size}.png
                    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                    RENAME ${VANTREL_APP_ID}.png)
        endforeach()
    endif()
endif()

# The Debian package: "vantrel", both programs, from a build with the window; from a
# build without it (a server, a container), "vantrel-cli" with the command-line
# program alone. The full one takes the place of the other.
if(TARGET vantrel-cli)
    if(VANTREL_GUI)
        set(CPACK_PACKAGE_NAME vantrel)
        set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the European club places of a football-management game")
        # Debian's extended description: lines of at most 80 characters, as written here.
        string(CONCAT CPACK_PACKAGE_DESCRIPTION
            "Vantrel opens euro.cfg from the game's data folder, shows each nation's\n"
            "places under their competitions, and writes the file back byte for byte.\n"
            "vantrel-cli shows, exports, imports and sets the places from a shell.")
        set(CPACK_DEBIAN_PACKAGE_PROVIDES vantrel-cli)
        set(CPACK_DEBIAN_PACKAGE_CONFLICTS vantrel-cli)
        set(CPACK_DEBIAN_PACKAGE_REPLACES vantrel-cli)
    else()
        set(CPACK_PACKAGE_NAME vantrel-cli)
        set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shows and sets the European club places of a football-management game")
        string(CONCAT CPACK_PACKAGE_DESCRIPTION
            "vantrel-cli shows, exports, imports and sets the places of euro.cfg, from\n"
            "the game's data folder, from a shell and without a display. It writes the\n"
            "file back byte for byte. The package vantrel holds it with the editor.")
    endif()
    set(CPACK_PACKAGE_VENDOR "The Vantrel developers")
    set(CPACK_PACKAGE_CONTACT "The Vantrel developers <vantrel@example.org>")
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    # Debian's games section is for games themselves, installed in /usr/games.
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Qt's own translations, so that the standard dialogs speak the windows' language.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
    set(CPACK_STRIP_FILES ON)
    if(UNIX AND NOT APPLE)
        # The licence statement, where Debian packages keep it (COPYING has the full text).
        install(FILES data/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
        vantrel_install_gzipped(changelog ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
    endif()
    include(CPack)

    find_program(DPKG_DEB dpkg-deb)
    # A sanitizer build links its runtime into the programs: no package to ship.
    set(check_package BUILD_TESTING AND DPKG_DEB AND NOT VANTREL_SANITIZE)
    if(${check_package} AND VANTREL_GUI)
        add_test(NAME debian_package COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/check-package.sh ${CMAKE_BINARY_DIR})
        set_tests_properties(debian_package PROPERTIES LABELS package)
    elseif(${check_package})
        add_test(NAME debian_cli_package
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/check-cli-package.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
        set_tests_properties(debian_cli_package PROPERTIES LABELS package)
    endif()
endif()
