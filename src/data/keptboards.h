// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

struct SavedGame;

// The files the game keeps its boards in: one saved game per gameboard, in a folder of the
// user's data. Two games running at once take turns through a lock per file (QLockFile).
namespace KeptBoards {

// AppDataLocation + "/boards", or an empty string where the system names no data folder.
QString defaultFolder();
// folder + "/" + the theme file's name without ".theme" + ".stickface"
QString filePath(const QString &folder, const QString &themeFile);
// The lock a game holds on a kept file while it writes it, or reads it and moves it aside.
QString lockPath(const QString &filePath);
// How long a game waits for another one to let go of a kept file: longer than any write.
constexpr int lockWaitMs = 2000;

// Writes the game through the saved-game codec under the file's lock, making the folder if it
// is missing. A failed write leaves the earlier file as it was.
bool write(const QString &filePath, const SavedGame &game);

// Renames whatever is at filePath (a file, a folder, anything) to filePath + ".damaged", or
// ".2.damaged" and so on when that name is taken; never deletes. The new path, or an empty
// string when it could not be moved.
QString moveAside(const QString &filePath);

// Older than any write takes: a younger leftover may be a write of another game under way.
constexpr int leftoverAgeMs = 10000;
// A game killed while it wrote a kept file leaves QSaveFile's temporary file beside it: the
// file's name, a dot and six letters or digits. Removes those in folder that are older than
// minimumAgeMs, each board's under its kept file's lock (a board whose lock another game holds
// is left alone); never the kept files, their damaged copies or anything else. The paths
// removed.
QStringList removeLeftovers(const QString &folder, int minimumAgeMs = leftoverAgeMs);

} // namespace KeptBoards
