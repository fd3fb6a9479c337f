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
// How long a game waits for another one to let go of a kept file: longer than a write of any
// board a child makes; a board still locked then is written with its next change. Quit waits
// no longer than quitWaitMs in all.
constexpr int lockWaitMs = 400;
constexpr int quitWaitMs = 500;

enum class WriteResult { Written, Locked, Failed };

// Writes the game through the saved-game codec under the file's lock (waiting waitMs for it),
// making the folder if it is missing. Only a regular file is replaced, never written
// through: whatever else is there (a link, a folder) is moved aside first. A failed write
// leaves the earlier file as it was; why (if given) then says why.
WriteResult write(const QString &filePath, const SavedGame &game, int waitMs = lockWaitMs,
                  QString *why = nullptr);

// Renames whatever is at filePath (a file, a folder, anything) to filePath + ".damaged", or
// ".2.damaged" and so on when that name is taken; never deletes. The new path, or an empty
// string when it could not be moved.
QString moveAside(const QString &filePath);

// Older than any write takes: a younger leftover may be a write of another game under way.
constexpr int leftoverAgeMs = 10000;
// A game killed while it wrote a kept file leaves its temporary file beside it: a dot, the
// kept file's name, ".writing-" and six letters or digits. Removes those in folder that are
// older than minimumAgeMs, each board's under its kept file's lock (a board whose lock another
// game holds is left alone); never anything else, whatever its name. The paths removed.
QStringList removeLeftovers(const QString &folder, int minimumAgeMs = leftoverAgeMs);

} // namespace KeptBoards
