// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptboards.h"

#include "savedgame.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

const QString themeSuffix = QStringLiteral(".theme");
const QString keptSuffix = QStringLiteral(".stickface");
const QString damagedSuffix = QStringLiteral(".damaged");
const int maximumDamagedCopies = 100;

} // namespace

namespace KeptBoards {

QString defaultFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/boards");
}

QString filePath(const QString &folder, const QString &themeFile)
{
    QString name = QFileInfo(themeFile).fileName();
    if (name.endsWith(themeSuffix))
        name.chop(themeSuffix.size());
    return folder + QLatin1Char('/') + name + keptSuffix;
}

QString lockPath(const QString &filePath)
{
    return filePath + QStringLiteral(".lock");
}

bool write(const QString &filePath, const SavedGame &game)
{
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        return false;
    QLockFile lock(lockPath(filePath));
    return lock.tryLock(lockWaitMs) && SavedGameCodec::write(filePath, game);
}

QString moveAside(const QString &filePath)
{
    for (int copy = 1; copy <= maximumDamagedCopies; ++copy) {
        const QString target = copy == 1
            ? filePath + damagedSuffix
            : QStringLiteral("%1.%2%3").arg(filePath).arg(copy).arg(damagedSuffix);
        const QFileInfo taken(target);
        if (taken.exists() || taken.isSymLink())
            continue;
        // QDir renames folders too; it refuses to replace what appears at the name meanwhile.
        return QDir().rename(filePath, target) ? target : QString();
    }
    return QString();
}

} // namespace KeptBoards
