// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

struct SavedGame;

// The child's gallery: a folder of ordinary saved games, each with a PNG thumbnail of the
// same name beside it, named by the time it was kept so that the names sort oldest first.
namespace Gallery {

// The longer side of a thumbnail: the gallery shows them 200 or so pixels across, and fewer
// bytes are read the sooner.
constexpr int thumbnailSide = 240;

// GenericDataLocation + "/blipbuddy/gallery", or an empty string where the system names no
// data folder.
QString defaultFolder();

struct Entry
{
    QString gamePath; // the saved game, which Load opens too
    QString thumbnailPath;
    QDateTime kept; // from the name; invalid for a name not made by write
};

// The saved games of the folder, newest first. Reads no file: thumbnails are read when shown.
QList<Entry> entries(const QString &folder);

enum class WriteResult { Written, DiskFull, Failed };
// Writes the game and its thumbnail under a new name for the time kept, making the folder
// when missing; on any failure neither file is left behind.
WriteResult write(const QString &folder, const SavedGame &game, const QImage &thumbnail,
                  const QDateTime &kept, QString *gamePath = nullptr);

// Reads the thumbnail fitted into size; a null image when it cannot be read.
QImage readThumbnail(const Entry &entry, const QSize &size);

// Removes both files; false when the saved game is still there.
bool remove(const Entry &entry);
// Moves both aside as KeptBoards::moveAside does (a damaged entry); the paths moved to.
QStringList moveAside(const Entry &entry);

} // namespace Gallery
