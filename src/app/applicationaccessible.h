// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleApplication>

// The application object as assistive tools see it, named by the application's display name.
// Qt's own takes applicationName, which must stay "qstickface": the kept boards' folder and
// Qt's caches are named by it.
class ApplicationAccessible : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override;

    // Gives the application its names (before anything reads them: main() calls it first) and
    // makes assistive tools see the application through this class, which the accessibility
    // cache then owns.
    static void nameApplication();

private:
    // Qt's X11 window class is the application name at the first window made; the desktop
    // entry wants ProgramNames::windowClass().
    static void nameWindowClass();
};
