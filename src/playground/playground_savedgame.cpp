// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "actionadd.h"
#include "datafolders.h"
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

// Whether a saved game may switch to themeFile: one of the catalogue's, and readable. A choice
// that failed would fall back to the default gameboard, and the file would replace its board.
bool PlayGround::canShowGameboard(const QString &themeFile) const
{
    if (themeFile == m_gameboardFile && m_board)
        return true;
    return m_gameboardFiles.contains(themeFile)
        && Gameboard::read(DataFolders::pics(), themeFile).has_value();
}

// The whole file is read and checked before the board is touched, so a damaged file, or one
// naming a gameboard that is not installed, leaves the board as it was.
LoadResult PlayGround::loadBoard(const QString &path)
{
    SavedGame game;
    const LoadResult result = SavedGameCodec::read(path, game);
    if (result != LoadResult::Ok)
        return result;
    if (!canShowGameboard(game.gameboard))
        return LoadResult::Failed;
    m_host->selectGameboard(game.gameboard);
    if (!m_board || m_gameboardFile != game.gameboard)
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
        // Only palette pictures are ever put down. A record of anything else (an element the
        // drawing lacks, or one that is no picture) would be an item of no size, never seen
        // and written out again: it is left out.
        const auto object = m_palette.constFind(record.elementId);
        if (object == m_palette.constEnd())
            continue;
        auto item = std::make_unique<ToDraw>();
        item->setSharedRenderer(&m_renderer);
        item->setElementId(record.elementId);
        item->setPos(game.positionsInPixels ? QPointF(record.pos.x() * fx, record.pos.y() * fy)
                                            : record.pos);
        item->setZValue(record.zValue);
        m_nextZValue = qMax(m_nextZValue, record.zValue + 1);
        const double scale = object->scale;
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
