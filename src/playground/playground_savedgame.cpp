// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "actionadd.h"
#include "playgroundhost.h"
#include "todraw.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QUndoStack>

bool PlayGround::saveBoard(const QString &path)
{
    if (!m_board)
        return false;
    SavedGame game;
    game.gameboard = QFileInfo(m_gameboardFile).fileName();
    const QList<QGraphicsItem *> items = m_board->scene->items();
    for (QGraphicsItem *item : items) {
        if (item->type() == ToDraw::Type)
            game.items.append(static_cast<ToDraw *>(item)->record());
    }
    return SavedGameCodec::write(path, game);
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
    clearBoard();
    placeLoadedItems(game);
    return LoadResult::Ok;
}

void PlayGround::placeLoadedItems(const SavedGame &game)
{
    const QSize drawingSize = m_renderer.defaultSize();
    const double fx = double(drawingSize.width()) / width();
    const double fy = double(drawingSize.height()) / height();
    QUndoStack *stack = m_board->undoStack.get();
    // Out of the undo group while the commands are pushed: through it every push would update
    // the Undo and Redo actions.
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
}
