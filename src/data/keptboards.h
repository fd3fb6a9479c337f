// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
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

} // namespace KeptBoards
