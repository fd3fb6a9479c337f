// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qstickface"));
    auto topLevel = new TopLevel;
    topLevel->show();
    return application.exec();
}
