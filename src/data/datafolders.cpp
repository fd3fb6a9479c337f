// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace DataFolders {

namespace {

QString folder(const QString &name)
{
    const QString applicationDir = QCoreApplication::applicationDirPath();
    const QString beside = applicationDir + QLatin1Char('/') + name;
    if (QFileInfo(beside).isDir())
        return beside + QLatin1Char('/');
    // BLIPBUDDY_INSTALLED_DATA is the data folder relative to the installed executable's.
    return QDir::cleanPath(applicationDir + QLatin1Char('/')
                           + QLatin1String(BLIPBUDDY_INSTALLED_DATA) + QLatin1Char('/') + name)
        + QLatin1Char('/');
}

} // namespace

QString module(const QString &fileName)
{
    const QString applicationDir = QCoreApplication::applicationDirPath();
    QString beside = applicationDir + QLatin1Char('/') + fileName;
    if (QFileInfo(beside).isFile())
        return beside;
    // BLIPBUDDY_INSTALLED_MODULES is the folder of modules relative to the installed executable's.
    return QDir::cleanPath(applicationDir + QLatin1Char('/')
                           + QLatin1String(BLIPBUDDY_INSTALLED_MODULES) + QLatin1Char('/')
                           + fileName);
}

QString pics()
{
    return folder(QStringLiteral("pics"));
}

QString sounds()
{
    return folder(QStringLiteral("sounds"));
}

QString icons()
{
    return folder(QStringLiteral("icons"));
}

} // namespace DataFolders
