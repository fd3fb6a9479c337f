// SPDX-License-Identifier: GPL-3.0-or-later
// Finding one's way around the main window and the play area in a test.
#pragma once

#include "fakeplaygroundhost.h"
#include "playground.h"

#include <QList>
#include <QSize>
#include <QString>

class QAction;
class QGraphicsScene;
class QMenu;
class QObject;
class QWidget;
class TopLevel;
class ToDraw;

namespace TestSupport {

// A play area of its own, without a main window, showing a gameboard (default_theme.theme
// unless another is named) as the window shows the one chosen. Not shown on screen.
class PlayArea
{
public:
    explicit PlayArea(const QString &themeFile = QStringLiteral("default_theme.theme"));

    FakePlayGroundHost host; // declared first: the view asks it until the view is gone
    PlayGround view { &host };
};

PlayGround *playGroundOf(TopLevel &window);

// Shows the window and, for a valid size, resizes it to that size; false if it did not happen.
bool showAt(QWidget &window, const QSize &size);
// Shows the window with a play area of exactly playAreaSize pixels, the drawing fitted afresh
// from the identity transform (each resize refits from the transform before, which can leave
// a rounding error); false if the play area did not get that size.
bool showWithPlayArea(TopLevel &window, const QSize &playAreaSize);

// The first action of the window with that text ("&Undo"), in or out of a menu, or none.
QAction *actionNamed(QWidget &window, const QString &text);
// The menu of the menu bar with that text ("&Game Board"), or none.
QMenu *menuTitled(TopLevel &window, const QString &title);
// The entry with that text in the menu with that title, or none.
QAction *menuEntry(TopLevel &window, const QString &menuTitle, const QString &text);
// The entry with that text in the Speech menu ("&No Sound", or a language's name).
QAction *speechEntry(TopLevel &window, const QString &text);
// The entry of a menu that carries fileName as its data.
QAction *entryFor(QMenu *menu, const QString &fileName);
// The Game Board or Speech entry of a file: checkable, carrying the bare file name as data.
QAction *gameboardAction(QObject *window, const QString &fileName);

// The placed items of a scene in its stacking order, topmost first.
QList<ToDraw *> placedItems(QGraphicsScene *scene);

} // namespace TestSupport
