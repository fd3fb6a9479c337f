# SPDX-License-Identifier: GPL-3.0-or-later
# The program finds its data beside the executable, so the executable and its data share one
# program folder; bin/ only holds a link into it.
include(GNUInstallDirs)
set(BLIPBUDDY_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/blipbuddy)

install(TARGETS blipbuddy RUNTIME DESTINATION ${BLIPBUDDY_INSTALL_DIR})
install(DIRECTORY data/pics data/sounds data/icons DESTINATION ${BLIPBUDDY_INSTALL_DIR})
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"../${BLIPBUDDY_INSTALL_DIR}/blipbuddy\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/blipbuddy\" SYMBOLIC)
")

install(FILES data/desktop/net.zemvolt.BlipBuddy.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/desktop/net.zemvolt.BlipBuddy.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES data/appicon/hicolor/${size}x${size}/apps/blipbuddy.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME net.zemvolt.BlipBuddy.png)
endforeach()
install(FILES data/appicon/blipbuddy.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME net.zemvolt.BlipBuddy.svg)
install(FILES LICENSE CREDITS.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
# Loaded at run time, so dpkg-shlibdeps cannot see them: the window system plugin, the media
# back ends that play the shipped OGG files, and Qt's own catalogues that translate its dialogs
# (the program's own are built into it).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, libqt6multimedia6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-pulseaudio, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
