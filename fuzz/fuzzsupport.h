// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playground.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QApplication>
#include <QFile>

// One offscreen application and main window for the whole fuzzing run, on a fixture
// gameboard written beside the fuzzer, with the user's settings left alone.
inline TopLevel *fuzzWindow()
{
    static TopLevel *window = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = { name, nullptr };
        new QApplication(argc, argv);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        TestSupport::isolateSettings();
        TestSupport::resetDataFolders();
        TestSupport::writeFixtureGameboard(QStringLiteral("default_theme.theme"),
                                           QStringLiteral("Default"));
        TestSupport::writeFixtureGameboard(QStringLiteral("other.theme"), QStringLiteral("Other"));
        return new TopLevel;
    }();
    return window;
}

inline PlayGround *fuzzPlayGround()
{
    return fuzzWindow()->findChild<PlayGround *>(QStringLiteral("playGround"));
}

inline void writeInput(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
}
