// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechplayer.h"
#include "toplevel.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qstickface"));
    SpeechPlayer::createMediaObjectOnFirstSound();
    auto topLevel = new TopLevel;
    topLevel->show();
    return application.exec();
}
