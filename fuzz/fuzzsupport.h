// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

// One offscreen application for the whole fuzzing run, without a window: the targets drive
// the file formats alone. Its messages are dropped, for speed.
inline void fuzzApplication()
{
    static QGuiApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = { name, nullptr };
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(application);
}

// A folder of the run's own for the inputs, ending in a slash.
inline QString fuzzFolder()
{
    static QTemporaryDir folder;
    return folder.path() + QLatin1Char('/');
}

inline void writeInput(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}
