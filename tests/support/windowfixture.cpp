// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowfixture.h"

#include "todraw.h"
#include "toplevel.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace TestSupport {

// Sets up play areas and windows for tests and finds the actions and items in them. PlayArea needs
// no window: its host is given the view before any gameboard is registered or loaded, so a later
// choice through the host reaches that view. The show helpers return false when a window is not
// exposed or does not reach its size in time, so tests should check them before relying on
// geometry. Lookups return the first match or null, while placedItems() returns an empty list.
PlayArea::PlayArea(const QString &themeFile)
{
    host.playGround = &view;
    view.registerGameboards();
    view.loadGameboard(themeFile);
}

PlayGround *playGroundOf(TopLevel &window)
{
    return window.findChild<PlayGround *>(QStringLiteral("playGround"));
}

bool showAt(QWidget &window, const QSize &size)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    // A default QSize is invalid and keeps the window's own size.
    if (size.isValid()) {
        window.resize(size);
        if (!QTest::qWaitFor([&] { return window.size() == size; }))
            return false;
    }
    QCoreApplication::processEvents();
    return true;
}

bool showWithPlayArea(TopLevel &window, const QSize &playAreaSize)
{
    PlayGround *playGround = playGroundOf(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    // Adds the missing size to the window, assuming the parts around the play area keep theirs: a
    // window of 800 x 600 with an area of 700 x 500, asked for 400 x 300, becomes 500 x 400.
    window.resize(window.size() + playAreaSize - playGround->size());
    if (!QTest::qWaitFor([&] { return playGround->size() == playAreaSize; }, 2000))
        return false;
    // Drops any scaling left from the earlier size before fitting to the new one.
    playGround->resetTransform();
    playGround->fitGameboardInView();
    return true;
}

// Searches children at every depth. The text must match exactly, including any mnemonic ampersand.
QAction *actionNamed(QWidget &window, const QString &text)
{
    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QMenu *menuTitled(TopLevel &window, const QString &title)
{
    const QList<QAction *> actions = window.menuBar()->actions();
    for (QAction *action : actions) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

QAction *menuEntry(TopLevel &window, const QString &menuTitle, const QString &text)
{
    QMenu *menu = menuTitled(window, menuTitle);
    if (!menu)
        return nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QAction *speechEntry(TopLevel &window, const QString &text)
{
    return menuEntry(window, QStringLiteral("&Speech"), text);
}

QAction *entryFor(QMenu *menu, const QString &fileName)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        // An action without data reads as an empty string, so an empty fileName would match it.
        if (action->data().toString() == fileName)
            return action;
    }
    return nullptr;
}

QAction *gameboardAction(QObject *window, const QString &fileName)
{
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (QAction *action : actions) {
        // Passes over actions that carry the same file name but cannot be checked.
        if (action->isCheckable() && action->data().toString() == fileName)
            return action;
    }
    return nullptr;
}

QList<ToDraw *> placedItems(QGraphicsScene *scene)
{
    QList<ToDraw *> result;
    if (!scene)
        return result;
    // The scene lists its topmost item first, and the result keeps that order.
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        // The type check is what makes the static_cast valid, as the scene may hold other items.
        if (item->type() == ToDraw::Type)
            result.append(static_cast<ToDraw *>(item));
    }
    return result;
}

} // namespace TestSupport
