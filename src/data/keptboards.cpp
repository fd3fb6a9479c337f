// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptboards.h"

#include "savedgame.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString themeSuffix = QStringLiteral(".theme");
const QString keptSuffix = QStringLiteral(".stickface");
const QString damagedSuffix = QStringLiteral(".damaged");
const int maximumDamagedCopies = 100;

// QTemporaryFile's pattern, which QSaveFile uses: the file's name, a dot, six letters or digits.
QMap<QString, QFileInfoList> leftoversByKeptFile(const QString &folder)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(.+%1)\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(keptSuffix)));
    QMap<QString, QFileInfoList> result;
    const QFileInfoList entries
        = QDir(folder).entryInfoList({ QLatin1Char('*') + keptSuffix + QStringLiteral(".??????") },
                                     QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = pattern.match(entry.fileName());
        if (match.hasMatch())
            result[QDir(folder).filePath(match.captured(1))].append(entry);
    }
    return result;
}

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

QStringList removeLeftovers(const QString &folder, int minimumAgeMs)
{
    QStringList removed;
    const QMap<QString, QFileInfoList> leftovers = leftoversByKeptFile(folder);
    for (auto it = leftovers.cbegin(); it != leftovers.cend(); ++it) {
        // Not waited for: a game holding it is writing, and its next start tries again.
        QLockFile lock(lockPath(it.key()));
        if (!lock.tryLock(0))
            continue;
        const QDateTime now = QDateTime::currentDateTime();
        for (QFileInfo leftover : it.value()) {
            leftover.refresh();
            if (leftover.lastModified().msecsTo(now) >= minimumAgeMs
                && QFile::remove(leftover.filePath()))
                removed.append(leftover.filePath());
        }
    }
    return removed;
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
