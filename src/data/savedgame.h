// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picturelook.h"

#include <QList>
#include <QPointF>
#include <QString>

class QIODevice;

// One placed picture as a saved game stores it.
struct SavedItem
{
    SavedItem() = default;
    SavedItem(const QPointF &at, const QString &id, double z, const PictureLook &changed = {})
        : pos(at)
        , elementId(id)
        , zValue(z)
        , look(changed)
    { }

    QPointF pos;
    QString elementId;
    double zValue = 0;
    PictureLook look; // stored from the fifth format on; plain in the older ones

    bool operator==(const SavedItem &other) const
    {
        return pos == other.pos && elementId == other.elementId && zValue == other.zValue
            && look == other.look;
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
    OldVersion, // the header of a version older than this program reads
    NewerVersion, // the header of a version newer than this program reads
    TooManyPictures, // more than maximumItems pictures
    Failed, // no such file, or damaged, cut short, beyond a limit or naming no installed board
};

// The saved game files: read in every format the game ever wrote, written in the newest.
namespace SavedGameCodec {

// The saved games' headers are "StickafaceSaveGameV" and a version. This program reads the
// versions from oldestVersion to newestVersion, and writes the newest: a new version raises
// newestVersion, and a file of a later one gets a message of its own. A board whose every
// picture has its plain look is written in the fourth, byte for byte as the programs that read
// no newer one wrote it; the fifth adds each picture's look.
constexpr int oldestVersion = 2;
constexpr int newestVersion = 5;

// Limits far beyond any board a child makes (a board of a thousand pictures saves in about
// 50 kB): a file beyond one of them is refused as soon as that shows, before it fills memory.
constexpr qint64 maximumFileSize
    = qint64(16) * 1024 * 1024; // bytes, checked before anything is read
// A board of this many pictures starts in well under a second in about 100 MB; memory grew
// faster than the pictures beyond it (bench/crowded.sh), so more are refused.
constexpr qsizetype maximumItems = 10000;
constexpr qsizetype maximumNameLength = 100000; // characters of a gameboard or element name
// Positions are in drawing units: the shipped drawings are a few thousand across, and beyond
// this a position is no drawing's (NaN and the infinities broke the painter's pixel counts).
constexpr double maximumPosition = 1e9;
// The z-values count put-downs; a double counts whole numbers exactly up to 2^53, so the
// counter goes on exactly above any z-value of a file.
constexpr double maximumZValue = 1e15;

// Reads a whole saved game; on any failure game is left as it was, and one line of
// blipbuddy.data names the file and says why, as errorString does when given.
LoadResult read(const QString &path, SavedGame &game, QString *errorString = nullptr);

// Writes the fourth format when every picture has its plain look, else the fifth. The file is
// replaced only once everything is written, so a failed write leaves an earlier file as it was.
bool write(const QString &path, const SavedGame &game);
// The same to an open device; false when a write failed.
bool writeTo(QIODevice &device, const SavedGame &game);

} // namespace SavedGameCodec
