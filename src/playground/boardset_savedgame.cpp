// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardset.h"

#include "actionreplace.h"
#include "datafolders.h"
#include "logging.h"
#include "todraw.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QSet>
#include <QUndoStack>

#include <algorithm>
#include <utility>

SavedGame BoardSet::savedGame(const QString &themeFile) const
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

bool BoardSet::saveBoard(const QString &path) const
{
    if (!m_board)
        return false;
    return SavedGameCodec::write(path, savedGame(m_gameboardFile));
}

// Whether a saved game may switch to themeFile: one of the catalogue's, and readable. A choice
// that failed would fall back to the default gameboard, and the file would replace its board.
bool BoardSet::canShowGameboard(const QString &themeFile) const
{
    if (themeFile == m_gameboardFile && m_board)
        return true;
    return m_gameboardFiles.contains(themeFile)
        && Gameboard::readFirst(DataFolders::picsFolders(), themeFile).has_value();
}

// The whole file is read and checked before anything is touched, so a damaged file, or one
// naming a gameboard that is not installed, leaves every board as it was.
LoadResult BoardSet::readBoard(const QString &path, SavedGame &game) const
{
    SavedGame read;
    const LoadResult result = SavedGameCodec::read(path, read);
    if (result != LoadResult::Ok)
        return result;
    if (!canShowGameboard(read.gameboard)) {
        Logging::refused(
            path,
            QStringLiteral("names the gameboard %1, which cannot be shown").arg(read.gameboard));
        return LoadResult::Failed;
    }
    if (!read.items.isEmpty() && !namesAPicture(read)) {
        Logging::refused(path,
                         QStringLiteral("none of its %1 records names a picture of %2")
                             .arg(read.items.size())
                             .arg(read.gameboard));
        return LoadResult::Failed;
    }
    game = std::move(read);
    return LoadResult::Ok;
}

// A file whose records all name something else (an unknown id, the background, "svg", noise)
// would load as an empty board: the child's board gone without a word.
bool BoardSet::namesAPicture(const SavedGame &game) const
{
    QSet<QString> pictures;
    if (game.gameboard == QFileInfo(m_gameboardFile).fileName() && m_board) {
        for (auto it = m_palette.cbegin(); it != m_palette.cend(); ++it)
            pictures.insert(it.key());
    } else if (const auto gameboard = Gameboard::read(DataFolders::pics(), game.gameboard)) {
        for (const PaletteObject &object : gameboard->objects)
            pictures.insert(object.elementId);
    }
    return std::any_of(game.items.cbegin(), game.items.cend(), [&pictures](const SavedItem &item) {
        return pictures.contains(item.elementId);
    });
}

// One step, so that Undo brings back the board as it was before the load. A game none of whose
// records can be placed is refused: it would only empty the board.
LoadResult BoardSet::replaceBoard(const SavedGame &game)
{
    if (!m_board || game.gameboard != QFileInfo(m_gameboardFile).fileName())
        return LoadResult::Failed;
    std::vector<std::unique_ptr<ToDraw>> items = loadedItems(game);
    if (items.empty() && !game.items.isEmpty())
        return LoadResult::Failed;
    m_board->undoStack->push(
        new ActionReplace(m_board->scene.get(), placedItems(), std::move(items)));
    return LoadResult::Ok;
}

// A kept board brought back: its pictures on a new scene, with no history.
LoadResult BoardSet::restoreBoard(const SavedGame &game)
{
    if (!m_board || game.gameboard != QFileInfo(m_gameboardFile).fileName())
        return LoadResult::Failed;
    renewBoard();
    for (std::unique_ptr<ToDraw> &item : loadedItems(game))
        m_board->scene->addItem(item.release());
    emit boardChanged(m_gameboardFile);
    return LoadResult::Ok;
}

std::vector<std::unique_ptr<ToDraw>> BoardSet::loadedItems(const SavedGame &game)
{
    const QSizeF drawingSize = drawingRect().size();
    const double fx = drawingSize.width() / qMax(1, m_pixelSize.width());
    const double fy = drawingSize.height() / qMax(1, m_pixelSize.height());
    std::vector<std::unique_ptr<ToDraw>> items;
    items.reserve(size_t(game.items.size()));
    for (const SavedItem &record : game.items) {
        // Only palette pictures are ever put down. A record of anything else (an element the
        // drawing lacks, or one that is no picture) would be an item of no size, never seen
        // and written out again: it is left out.
        const auto object = m_palette.constFind(record.elementId);
        if (object == m_palette.constEnd())
            continue;
        const QPointF pos = game.positionsInPixels
            ? QPointF(record.pos.x() * fx, record.pos.y() * fy)
            : record.pos;
        m_nextZValue = qMax(m_nextZValue, record.zValue + 1);
        items.push_back(newItem(*object, pos, record.zValue, record.look));
    }
    return items;
}

// The current board gets a new scene, with the same background, and an empty history. The
// old ones are deleted once the new board is drawn: deleting thousands of items took longer
// than loading them. A picture lent out stays lent, as it does through a New.
void BoardSet::renewBoard()
{
    std::unique_ptr<QGraphicsScene> oldScene
        = std::exchange(m_board->scene, std::make_unique<QGraphicsScene>());
    std::unique_ptr<QUndoStack> oldStack
        = std::exchange(m_board->undoStack, makeUndoStack(m_gameboardFile));
    // Emptied on its way out, the old history is no change of the board.
    disconnect(oldStack.get(), nullptr, this, nullptr);
    m_undoGroup.removeStack(oldStack.get());
    m_undoGroup.setActiveStack(m_board->undoStack.get());
    QGraphicsScene *scene = m_board->scene.get();
    scene->setSceneRect(oldScene->sceneRect());
    // The background keeps its picture of the drawing at the view's size. Taken out of the old
    // scene's index of thousands of items it is slow; a new depth empties that index first,
    // which the old scene no longer needs.
    oldScene->setBspTreeDepth(1);
    oldScene->removeItem(m_board->background);
    scene->addItem(m_board->background);
    m_retirer.retire(std::move(oldStack), std::move(oldScene));
    emit sceneChanged();
}

// The current board's pictures go, as one step that Undo takes back.
void BoardSet::clearBoard()
{
    const QList<ToDraw *> items = placedItems();
    if (items.isEmpty())
        return;
    m_board->undoStack->push(new ActionReplace(m_board->scene.get(), items, {}));
}
