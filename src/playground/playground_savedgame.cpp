// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "actionadd.h"
#include "playgroundhost.h"
#include "todraw.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QScopedValueRollback>
#include <QUndoStack>

SavedGame PlayGround::savedGame(const QString &themeFile) const
{
    SavedGame game;
    const auto found = m_boards.find(themeFile);
    if (found == m_boards.end())
        return game;
    game.gameboard = QFileInfo(themeFile).fileName();
    const QList<QGraphicsItem *> items = found->second.scene->items();
    game.items.reserve(items.size());
    for (QGraphicsItem *item : items) {
        if (item->type() == ToDraw::Type)
            game.items.append(static_cast<ToDraw *>(item)->record());
    }
    return game;
}

bool PlayGround::saveBoard(const QString &path)
{
    if (!m_board)
        return false;
    return SavedGameCodec::write(path, savedGame(m_gameboardFile));
}

// The whole file is read and checked before the board is touched, so a damaged file leaves
// the board as it was.
LoadResult PlayGround::loadBoard(const QString &path)
{
    SavedGame game;
    const LoadResult result = SavedGameCodec::read(path, game);
    if (result != LoadResult::Ok)
        return result;
    m_host->selectGameboard(game.gameboard);
    if (!m_board)
        return LoadResult::Failed;
    return replaceBoard(game);
}

LoadResult PlayGround::restoreBoard(const SavedGame &game)
{
    if (!m_board || game.gameboard != QFileInfo(m_gameboardFile).fileName())
        return LoadResult::Failed;
    const LoadResult result = replaceBoard(game);
    if (result == LoadResult::Ok)
        m_board->undoStack->clear(); // the items stay: each command has done its step
    return result;
}

// What Load and the restore of a kept board share: the current board's items are replaced by
// the game's.
LoadResult PlayGround::replaceBoard(const SavedGame &game)
{
    clearBoard();
    placeLoadedItems(game);
    emit boardChanged(m_gameboardFile);
    return LoadResult::Ok;
}

void PlayGround::placeLoadedItems(const SavedGame &game)
{
    const QScopedValueRollback<bool> quiet(m_quietChanges, true);
    const QSize drawingSize = m_renderer.defaultSize();
    const double fx = double(drawingSize.width()) / width();
    const double fy = double(drawingSize.height()) / height();
    QUndoStack *stack = m_board->undoStack.get();
    // Out of the undo group while the commands are pushed: through it every push updated the
    // Undo and Redo actions, a fifth of a large load.
    m_undoGroup.setActiveStack(nullptr);
    for (const SavedItem &record : game.items) {
        auto item = std::make_unique<ToDraw>();
        item->setSharedRenderer(&m_renderer);
        item->setElementId(record.elementId);
        item->setPos(game.positionsInPixels ? QPointF(record.pos.x() * fx, record.pos.y() * fy)
                                            : record.pos);
        item->setZValue(record.zValue);
        // An element that is not in the palette has no size on the board.
        const double scale = m_palette.value(record.elementId).scale;
        item->setTransform(QTransform::fromScale(scale, scale), true);
        stack->push(new ActionAdd(std::move(item), m_board->scene.get()));
    }
    m_undoGroup.setActiveStack(stack);
}

void PlayGround::clearBoard()
{
    if (!m_board)
        return;
    const QList<QGraphicsItem *> items = m_board->scene->items();
    for (QGraphicsItem *item : items) {
        if (item->type() == ToDraw::Type)
            delete item;
    }
    m_board->undoStack->clear();
    // An empty history emits nothing on clear(), and the items are gone all the same.
    emit boardChanged(m_gameboardFile);
}
