// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationaccessible.h"

#include "programnames.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

QAccessibleInterface *applicationFactory(const QString &, QObject *object)
{
    if (object && object == QCoreApplication::instance())
        return new ApplicationAccessible;
    return nullptr;
}

} // namespace

QString ApplicationAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return QGuiApplication::applicationDisplayName();
    return QAccessibleApplication::text(t);
}

void ApplicationAccessible::nameApplication()
{
    nameWindowClass();
    QCoreApplication::setApplicationName(ProgramNames::applicationName());
    QGuiApplication::setApplicationDisplayName(ProgramNames::displayName());
    // A Wayland compositor finds the desktop entry, and so the icon and name, by this.
    QGuiApplication::setDesktopFileName(ProgramNames::desktopFileName());
    QAccessible::installFactory(applicationFactory);
}

// Qt 6.4's xcb platform reads WM_CLASS's class from the application name once, when it makes
// its first native window, and keeps it for every window after: a window made and dropped
// here under the window class's name names them all, while the paths keep theirs. (Its
// instance part is the executable's name, "blipbuddy", or RESOURCE_NAME.)
void ApplicationAccessible::nameWindowClass()
{
    if (QGuiApplication::platformName() != u"xcb")
        return;
    QCoreApplication::setApplicationName(ProgramNames::windowClass());
    QWindow first;
    first.create();
}
