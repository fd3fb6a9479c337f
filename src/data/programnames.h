// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "version.h"

#include <QString>
#include <QtGlobal>

// The names the program is known by to the desktop, the settings store and its files. Stored
// settings and saved games rely on them: change none of them lightly.
namespace ProgramNames {

inline QString windowTitle()
{
    return QStringLiteral("Blip Buddy");
}
// The application object's name, which names the folder of kept boards; assistive tools show
// the display name (ApplicationAccessible).
inline QString applicationName()
{
    return QStringLiteral("qstickface");
}
// The X11 window class (WM_CLASS, instance and class alike), which the desktop entry's
// StartupWMClass names.
inline QString windowClass()
{
    return QStringLiteral("blipbuddy");
}
// The name a person hears and reads: assistive tools, and the window title's suffix that Qt
// adds to a dialog whose title lacks it.
inline QString displayName()
{
    return QStringLiteral("Blip Buddy");
}
// The desktop entry's name without ".desktop", which is also the name of the program's icon.
inline QString desktopFileName()
{
    return QStringLiteral("net.zemvolt.BlipBuddy");
}
inline QString version()
{
    return QStringLiteral(BLIPBUDDY_VERSION);
}

inline QString settingsOrganisation()
{
    return QStringLiteral("zemvolt");
}
inline QString settingsApplication()
{
    return QStringLiteral("qblipbuddy");
}
inline QString soundKey()
{
    return QStringLiteral("Sound");
}

inline QString effectsKey()
{
    return QStringLiteral("SoundEffects");
}
inline QString gameboardKey()
{
    return QStringLiteral("Gameboard");
}
inline QString languageKey()
{
    return QStringLiteral("Language");
}
// The folders that Save and Save as Picture chose last.
inline QString savedGameFolderKey()
{
    return QStringLiteral("SaveFolder");
}
inline QString pictureFolderKey()
{
    return QStringLiteral("PictureFolder");
}
// The main window's size, place and state (QWidget::saveGeometry), written when it closes.
inline QString windowKey()
{
    return QStringLiteral("Window");
}
// Whether the window was maximized before full screen, which the window's state lacks.
inline QString windowMaximizedKey()
{
    return QStringLiteral("WindowMaximized");
}
// "on" while the Child Lock is on: it is on again at the next start.
inline QString childLockKey()
{
    return QStringLiteral("ChildLock");
}

inline QString defaultGameboard()
{
    return QStringLiteral("default_theme.theme");
}

// The saved-game file type, for file dialogs; translated where it is shown.
inline const char *savedGameFilter()
{
    return QT_TRANSLATE_NOOP("TopLevel", "Blip Buddy files (*.stickface)");
}
inline const char *pictureFilter()
{
    return QT_TRANSLATE_NOOP("TopLevel", "PNG Images (*.png)");
}

} // namespace ProgramNames
