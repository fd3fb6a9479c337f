// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationaccessible.h"
#include "onegame.h"
#include "programnames.h"
#include "programtranslator.h"
#include "readahead.h"
#include "speechplayer.h"
#include "toplevel.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>

int main(int argc, char *argv[])
{
    // The one-game lock is taken while the application connects to the display; its folder,
    // beside the kept boards (which two games would both write), takes the program's name.
    QCoreApplication::setApplicationName(ProgramNames::applicationName());
    // Qt takes the first thread that asks for its thread data as the main one: this one must,
    // before the lock's thread makes its QFile, or the application's events go to that thread.
    QThread::currentThread();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    std::future<OneGame::Lock> locking = OneGame::startLocking(folder);
    QApplication application(argc, argv);
    ApplicationAccessible::nameApplication();
    // Reads while the one-game check waits for the session bus and the window is made.
    std::unique_ptr<ReadAhead> readAhead = TopLevel::readAheadForStart();
    OneGame oneGame(folder, std::move(locking));
    if (!oneGame.claim())
        return 0;
    const ProgramTranslator translator(QLocale::system().uiLanguages());
    SpeechPlayer::openStreamLater();
    // Made after the application and so gone before it: the window's speech stream must stop
    // its thread while the libraries it uses still stand, or the program could crash on its
    // way out after a word had been spoken.
    TopLevel topLevel(std::move(readAhead));
    // For a classroom's launcher: the Child Lock from the start.
    if (QCoreApplication::arguments().contains(QStringLiteral("--child-lock")))
        topLevel.lockForChild();
    topLevel.show();
    QObject::connect(&oneGame, &OneGame::activated, &topLevel, &TopLevel::comeToFront);
    topLevel.prepareSpeechAfterFirstFrame();
    topLevel.setIconAfterFirstFrame();
    return application.exec();
}
