// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// One placed picture as a saved game stores it.
struct SavedItem
{
    QPointF pos;
    QString elementId;
    double zValue = 0;

    bool operator==(const SavedItem &other) const
    {
        return pos == other.pos && elementId == other.elementId && zValue == other.zValue;
    }
};

// A board as a saved game file holds it.
struct SavedGame
{
    QString gameboard; // the theme file's name
    QList<SavedItem> items; // in the order of the file
    // The oldest format stored positions in pixels of the window it was saved from; the
    // loader converts them, as best it can, with the window it has.
    bool positionsInPixels = false;
};

enum class LoadResult {
    Ok,
    OldVersion, // a header of a format this version cannot read
    Failed,
};

// The saved game files: read in every format the game ever wrote, written in the newest.
namespace SavedGameCodec {

// Reads a whole saved game; on any failure game is left as it was.
LoadResult read(const QString &path, SavedGame &game);

// Writes the newest format. The file is replaced only once everything is written, so a failed
// write leaves an earlier file as it was.
bool write(const QString &path, const SavedGame &game);

} // namespace SavedGameCodec
