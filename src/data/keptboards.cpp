// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptboards.h"

#include "savedgame.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Names, writes, sets aside and tidies up the kept files of a folder. The path from filePath is
// the key to the rest: lockPath adds to it, and removeLeftovers works it out again from a
// leftover's name, so that it takes the same lock as write. moveAside takes no lock of its own.
const QString themeSuffix = QStringLiteral(".theme");
const QString keptSuffix = QStringLiteral(".stickface");
const QString damagedSuffix = QStringLiteral(".damaged");
const int maximumDamagedCopies = 100;

bool isLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The kept file that name is a leftover of, or nothing. QTemporaryFile's pattern, which
// QSaveFile uses: the file's name, a dot, six letters or digits.
QString keptFileOfLeftover(const QString &name)
{
    // The dot and six characters make seven: "a.stickface.Ab12Cd" has 18 characters, so dot is 11
    // and the kept name is "a.stickface". For a short name dot is too small or negative, and the
    // size test returns before at() can read out of range.
    const qsizetype dot = name.size() - 7;
    if (dot <= keptSuffix.size() || name.at(dot) != u'.')
        return QString();
    const QStringView letters = QStringView(name).mid(dot + 1);
    if (!std::all_of(letters.begin(), letters.end(), isLetterOrDigit))
        return QString();
    QString kept = name.left(dot);
    return kept.endsWith(keptSuffix) ? kept : QString();
}

QMap<QString, QFileInfoList> leftoversByKeptFile(const QString &folder)
{
    QMap<QString, QFileInfoList> result;
    // Hidden entries are listed too, since a board name that starts with a dot gives hidden
    // leftovers.
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString kept = keptFileOfLeftover(entry.fileName());
        if (!kept.isEmpty())
            result[QDir(folder).filePath(kept)].append(entry);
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
    // Any folders in themeFile are dropped first, so "default_theme.theme" gives
    // "default_theme.stickface". The suffix is matched with its case: "a.THEME" keeps it.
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
    // The lock file lies in the same folder, so the folder must exist before the lock can be
    // taken.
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
            // The listing was made before the lock was held, so the file's time is read afresh. A
            // time in the future gives a negative age, and with the default minimum that file
            // stays.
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
        // exists() follows links and is false for a dangling one, so isSymLink() is needed to see
        // that the name is taken.
        if (taken.exists() || taken.isSymLink())
            continue;
        // QDir renames folders too; it refuses to replace what appears at the name meanwhile.
        return QDir().rename(filePath, target) ? target : QString();
    }
    return QString();
}

} // namespace KeptBoards
