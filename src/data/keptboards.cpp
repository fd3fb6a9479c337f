// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptboards.h"

#include "logging.h"
#include "savedgame.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Names, writes, sets aside and tidies up the kept files of a folder. The path from filePath is
// the key to the rest: lockPath adds to it, and removeLeftovers works it out again from a
// leftover's name, so that it takes the same lock as write. moveAside takes no lock of its own.
const QString themeSuffix = QStringLiteral(".theme");
const QString keptSuffix = QStringLiteral(".stickface");
const QString damagedSuffix = QStringLiteral(".damaged");
const int maximumDamagedCopies = 100;

// The temporary file of a write: "." + the kept file's name + ".writing-" + six letters or
// digits (QTemporaryFile's pattern). No other name is ever removed: the family's own
// "ocean.stickface.backup" or ".before" is theirs.
const QString writingInfix = QStringLiteral(".writing-");
const int randomLetters = 6;

bool isLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

QString temporaryTemplate(const QString &filePath)
{
    const QFileInfo kept(filePath);
    return kept.path() + QStringLiteral("/.") + kept.fileName() + writingInfix
        + QString(randomLetters, u'X');
}

// The kept file that name is a write's temporary file of, or nothing.
QString keptFileOfLeftover(const QString &name)
{
    const qsizetype infix = name.size() - randomLetters - writingInfix.size();
    if (!name.startsWith(u'.') || infix <= keptSuffix.size() + 1
        || QStringView(name).mid(infix, writingInfix.size()) != writingInfix)
        return QString();
    const QStringView letters = QStringView(name).mid(infix + writingInfix.size());
    if (!std::all_of(letters.begin(), letters.end(), isLetterOrDigit))
        return QString();
    QString kept = name.mid(1, infix - 1);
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

// The new file is made with O_EXCL (QTemporaryFile), so a link planted at its name is never
// followed, and renamed over the kept file, which replaces whatever entry is there and never
// writes through it.
bool writeReplacing(const QString &filePath, const SavedGame &game, QString *why)
{
    QTemporaryFile file(temporaryTemplate(filePath));
    if (!file.open())
        return Logging::reject(why, file.errorString());
    if (!SavedGameCodec::writeTo(file, game) || !file.flush() || fsync(file.handle()) != 0)
        return Logging::reject(why, file.errorString());
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(filePath).constData())
        != 0)
        return Logging::reject(why, QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
    return true;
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

WriteResult write(const QString &filePath, const SavedGame &game, int waitMs, QString *why)
{
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath())) {
        Logging::reject(why, QStringLiteral("cannot make its folder"));
        return WriteResult::Failed;
    }
    QLockFile lock(lockPath(filePath));
    if (!lock.tryLock(waitMs)) {
        Logging::reject(why, QStringLiteral("its lock %1 cannot be taken").arg(lockPath(filePath)));
        return WriteResult::Locked;
    }
    // Only a regular file is replaced: a link, folder or FIFO there is the family's or a
    // trap, and is moved aside whole.
    const QFileInfo kept(filePath);
    if ((kept.isSymLink() || (kept.exists() && !kept.isFile())) && moveAside(filePath).isEmpty()) {
        Logging::reject(why, QStringLiteral("not a regular file, and cannot be moved aside"));
        return WriteResult::Failed;
    }
    return writeReplacing(filePath, game, why) ? WriteResult::Written : WriteResult::Failed;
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
