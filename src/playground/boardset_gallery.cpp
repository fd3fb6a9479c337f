// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardset.h"

#include "actionadd.h"
#include "actionremove.h"
#include "todraw.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QScopedValueRollback>
#include <QUndoStack>

// Made of the commands of single pictures, one macro: a removal for each picture there, an
// addition for each of the game's. Kept apart from Load, which empties the history instead.
LoadResult BoardSet::openAsOneStep(const SavedGame &game, const QString &text)
{
    if (!m_board || m_lent || game.gameboard != QFileInfo(m_gameboardFile).fileName())
        return LoadResult::Failed;
    QUndoStack *stack = m_board->undoStack.get();
    QGraphicsScene *scene = m_board->scene.get();
    {
        const QScopedValueRollback<bool> quiet(m_quietChanges, true);
        stack->beginMacro(text);
        const QList<ToDraw *> placed = placedItems();
        for (ToDraw *item : placed) {
            scene->removeItem(item);
            stack->push(new ActionRemove(std::unique_ptr<ToDraw>(item), scene));
        }
        for (const SavedItem &record : game.items) {
            if (std::unique_ptr<ToDraw> item = loadedItem(game, record))
                stack->push(new ActionAdd(std::move(item), scene));
        }
        stack->endMacro();
    }
    emit boardChanged(m_gameboardFile);
    return LoadResult::Ok;
}
