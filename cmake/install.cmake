# SPDX-License-Identifier: GPL-3.0-or-later
# Installed as Debian installs games (see BLIPBUDDY_INSTALL_BINDIR and _DATADIR): the Debian
# package built by CPack is meant to pass lintian without a complaint.

install(TARGETS blipbuddy RUNTIME DESTINATION ${BLIPBUDDY_INSTALL_BINDIR})
# The speech's modules, loaded at run time, in a folder of their own.
install(TARGETS blipbuddy-wordstream
    LIBRARY DESTINATION ${BLIPBUDDY_INSTALL_MODULEDIR} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# A stripped install (CPack's, or `cmake --install --strip`) also drops the compiler's notes,
# as Debian's dh_strip does.
foreach(installed ${BLIPBUDDY_INSTALL_BINDIR}/blipbuddy
        ${BLIPBUDDY_INSTALL_MODULEDIR}/blipbuddy-wordstream.so)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
    ")
endforeach()
install(DIRECTORY data/pics data/sounds data/icons DESTINATION ${BLIPBUDDY_INSTALL_DATADIR})

install(FILES data/desktop/net.zemvolt.BlipBuddy.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/desktop/net.zemvolt.BlipBuddy.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES data/appicon/hicolor/${size}x${size}/apps/blipbuddy.png
        DESTINATION ${BLIPBUDDY_INSTALL_ICONDIR}/${size}x${size}/apps
        RENAME net.zemvolt.BlipBuddy.png)
endforeach()
install(FILES data/appicon/blipbuddy.svg
    DESTINATION ${BLIPBUDDY_INSTALL_ICONDIR}/scalable/apps RENAME net.zemvolt.BlipBuddy.svg)

# The manual page and the changelog are installed compressed, as Debian wants them; -n leaves
# out the name and time stamp so that the package is reproducible.
function(blipbuddy_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND gzip -9 -n -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${output}")
endfunction()
configure_file(packaging/blipbuddy.6.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/blipbuddy.6 @ONLY)
blipbuddy_gzip(${CMAKE_CURRENT_BINARY_DIR}/packaging/blipbuddy.6 ${CMAKE_CURRENT_BINARY_DIR}/packaging/blipbuddy.6.gz)
blipbuddy_gzip(${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_target(blipbuddy_packaging_docs ALL
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/packaging/blipbuddy.6.gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
# A build of the game alone (`./build.sh play` builds the target blipbuddy) is then installable:
# `cmake --install` builds nothing and wants every file it installs.
add_dependencies(blipbuddy blipbuddy_packaging_docs)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/blipbuddy.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The licence texts are in copyright, or in /usr/share/common-licenses where Debian has them.
# The README is what the manual page's SEE ALSO names.
install(FILES packaging/copyright CREDITS.md README.md ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME blipbuddy)
set(CPACK_PACKAGE_VENDOR "The Blip Buddy developers")
set(CPACK_PACKAGE_CONTACT "The Blip Buddy developers <blipbuddy@zemvolt.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "decorate a gameboard with pictures and hear their names")
set(CPACK_PACKAGE_DESCRIPTION "Blip Buddy is a game for young children: a click on a palette picture
picks it up and speaks its name, a second click puts it on the gameboard.
Boards can be saved, loaded, exported as pictures and printed.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zemvolt.net/blipbuddy")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the window system plugins (X11 and
# Wayland, for a session without XWayland) and Qt's own
# catalogues that translate its dialogs (the program's own are built into it). The speech's
# decoder and stream (libsndfile1, libpulse0) are named too, though shlibdeps finds them in
# its module. Fonts for every script the texts and names are written in (Arabic, Greek,
# Cyrillic, Devanagari, Chinese; tst_glyphs): fontconfig picks them, nothing links them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-wayland, libqt6svg6, libqt6dbus6, libsndfile1, libpulse0, qt6-translations-l10n, fonts-noto-core, fonts-noto-cjk")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships programs stripped; their debugging information belongs in a -dbgsym package.
set(CPACK_STRIP_FILES ON)
include(CPack)
