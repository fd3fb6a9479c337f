// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationaccessible.h"

#include "programnames.h"

#include <QGuiApplication>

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
    QCoreApplication::setApplicationName(ProgramNames::applicationName());
    QGuiApplication::setApplicationDisplayName(ProgramNames::displayName());
    // A Wayland compositor finds the desktop entry, and so the icon and name, by this.
    QGuiApplication::setDesktopFileName(ProgramNames::desktopFileName());
    QAccessible::installFactory(applicationFactory);
}
