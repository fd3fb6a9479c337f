// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the shipped data lives: in folders beside the executable where they exist (the build
// tree), else in the installed data folder, found relative to the installed executable so
// that any installation prefix works (/usr/games/blipbuddy reads /usr/share/games/blipbuddy).
namespace DataFolders {

QString pics(); // <data folder>/pics/
QString sounds(); // <data folder>/sounds/
QString icons(); // <data folder>/icons/
// The program's icon drawn at size x size pixels: beside the executable where it is there (the
// build tree), else where the package puts it in the hicolor icon theme.
QString appIcon(int size);
// The program's module fileName: in the installed folder of modules (found as the data
// folder is) when the executable is in a folder named as the installed one's ("games"), else
// beside the executable (the build tree, a copy); no other folder.
QString module(const QString &fileName);

} // namespace DataFolders
