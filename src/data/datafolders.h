// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where the shipped data lives: in folders beside the executable where they exist (the build
// tree), else in the installed data folder, found relative to the installed executable so
// that any installation prefix works (/usr/games/blipbuddy reads /usr/share/games/blipbuddy).
namespace DataFolders {

QString pics(); // <data folder>/pics/
QString sounds(); // <data folder>/sounds/
QString icons(); // <data folder>/icons/
// Every folder gameboards or languages are found in, in the order a name is looked up: the
// user's own (<XDG_DATA_HOME>/blipbuddy/pics/), those of the system ($XDG_DATA_DIRS, a school's
// /usr/local/share), then the shipped one. Each ends with '/'; none is listed twice.
QStringList picsFolders();
QStringList soundsFolders();
// The user's own folders, where the game writes boards and languages (<XDG_DATA_HOME>/blipbuddy/
// pics/ and sounds/); they need not exist yet.
QString userPics();
QString userSounds();
// The first of folders holding relativePath as a file, or an empty string. A path that is
// absolute or has a ".." part is found nowhere: a theme names only files inside a folder.
QString firstHolding(const QStringList &folders, const QString &relativePath);

// The program's icon drawn at size x size pixels: beside the executable where it is there (the
// build tree), else where the package puts it in the hicolor icon theme.
QString appIcon(int size);
// The program's module fileName: in the installed folder of modules (found as the data
// folder is) when the executable is in a folder named as the installed one's ("games"), else
// beside the executable (the build tree, a copy); no other folder.
QString module(const QString &fileName);

} // namespace DataFolders
