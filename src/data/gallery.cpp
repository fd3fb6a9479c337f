// SPDX-License-Identifier: GPL-3.0-or-later
#include "gallery.h"

#include "folderlisting.h"
#include "keptboards.h"
#include "safefile.h"
#include "savedgame.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace {

// Keeps saved games as pairs of files, a game and a PNG, whose paths differ only in the suffix, so
// the one leads to the other without an index. write makes a free name from the time and stores
// both, entries lists the games and reads the time back from their names, and readThumbnail,
// remove and moveAside work on such an entry. The folder itself is the only record.
const QString gameSuffix = QStringLiteral(".stickface");
const QString thumbnailSuffix = QStringLiteral(".png");
const QString nameFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
// Less free space than this after a failed write: the disk is full, as far as a child's
// gallery is concerned.
constexpr qint64 fullBelowBytes = qint64(1024) * 1024;

// Cuts by the suffix's length without checking it, so the path must end with the suffix, in any
// letter case.
QString thumbnailFor(const QString &gamePath)
{
    return gamePath.left(gamePath.size() - gameSuffix.size()) + thumbnailSuffix;
}

Gallery::WriteResult failure(const QString &folder)
{
    // The free space is looked at only after the failure. Where the storage cannot be told, the
    // result is Failed.
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.bytesAvailable() < fullBelowBytes
        ? Gallery::WriteResult::DiskFull
        : Gallery::WriteResult::Failed;
}

} // namespace

QString Gallery::defaultFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/blipbuddy/gallery");
}

QList<Gallery::Entry> Gallery::entries(const QString &folder)
{
    QStringList names = FolderListing::namesEndingWith(folder, gameSuffix, QDir::Files);
    std::sort(names.begin(), names.end(), std::greater<>());
    QList<Entry> found;
    found.reserve(names.size());
    for (const QString &name : std::as_const(names)) {
        const QString path = folder + QLatin1Char('/') + name;
        const QString stem = name.left(name.size() - gameSuffix.size());
        // Only the first 19 characters are parsed, so a name that write made unique with "-2"
        // still gives its time.
        found.append({ path, thumbnailFor(path),
                       QDateTime::fromString(stem.left(nameFormat.size()), nameFormat) });
    }
    return found;
}

Gallery::WriteResult Gallery::write(const QString &folder, const SavedGame &game,
                                    const QImage &thumbnail, const QDateTime &kept,
                                    QString *gamePath)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return failure(QFileInfo(folder).absolutePath());
    // Two keeps in one millisecond, or a clock set back, must not overwrite one another.
    QString stem = folder + QLatin1Char('/') + kept.toString(nameFormat);
    QString path = stem + gameSuffix;
    // A second keep of the same time gets "-2", the next "-3". A thumbnail left without its game
    // also makes the name taken, so it is not overwritten.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo::exists(thumbnailFor(path)); ++n)
        path = stem + QLatin1Char('-') + QString::number(n) + gameSuffix;
    const QString thumbnailPath = thumbnailFor(path);
    // The thumbnail goes first because entries looks for games alone: a game is listed only once
    // its picture is there.
    if (!SafeFile::writePng(thumbnailPath, thumbnail)) {
        QFile::remove(thumbnailPath);
        return failure(folder);
    }
    // The name was free when it was chosen, so removing both files here takes away no earlier
    // game.
    if (!SavedGameCodec::write(path, game)) {
        QFile::remove(thumbnailPath);
        QFile::remove(path);
        return failure(folder);
    }
    if (gamePath)
        *gamePath = path;
    return WriteResult::Written;
}

QImage Gallery::readThumbnail(const Entry &entry, const QSize &size)
{
    QImageReader reader(entry.thumbnailPath, "png");
    const QSize stored = reader.size();
    // The size is asked for before the picture is decoded, so an unreadable or huge one is turned
    // away without the cost of decoding it.
    if (!stored.isValid() || stored.width() > 8192 || stored.height() > 8192)
        return QImage();
    // The proportions are kept: 240 x 180 fitted into 120 x 120 becomes 120 x 90.
    reader.setScaledSize(stored.scaled(size, Qt::KeepAspectRatio));
    return reader.read();
}

bool Gallery::remove(const Entry &entry)
{
    QFile::remove(entry.thumbnailPath);
    // A game that was already gone counts as removed. A thumbnail that stays behind does not
    // change the result.
    return QFile::remove(entry.gamePath) || !QFileInfo::exists(entry.gamePath);
}

QStringList Gallery::moveAside(const Entry &entry)
{
    QStringList moved;
    for (const QString &path : { entry.gamePath, entry.thumbnailPath }) {
        if (QFileInfo::exists(path)) {
            const QString aside = KeptBoards::moveAside(path);
            if (!aside.isEmpty())
                moved.append(aside);
        }
    }
    return moved;
}
