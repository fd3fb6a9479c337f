// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "catalogue.h"
#include "datafolders.h"
#include "playgroundhost.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QUndoStack>

void PlayGround::registerGameboards()
{
    const auto entries = Catalogue::scan(DataFolders::pics(), QStringLiteral(".theme"));
    for (const Catalogue::Entry &entry : entries) {
        m_gameboardFiles.insert(entry.fileName);
        m_host->registerGameboard(entry.displayName, entry.fileName);
    }
}

bool PlayGround::loadGameboard(const QString &themeFile)
{
    // Everything that can fail is checked before the shared renderer is touched: the board
    // on screen is drawn through it, so a failed load must leave it alone.
    const std::optional<Gameboard> gameboard = Gameboard::read(DataFolders::pics(), themeFile);
    if (!gameboard || !loadDrawing(themeFile, gameboard->drawing))
        return false;

    m_palette.clear();
    m_paletteOrder.clear();
    for (const PaletteObject &object : gameboard->objects) {
        if (!m_renderer.elementExists(object.elementId)) {
            qDebug().noquote() << object.elementId << "does not exist. Check" << themeFile;
            continue;
        }
        if (!m_palette.contains(object.elementId))
            m_paletteOrder.append(object.elementId);
        m_palette.insert(object.elementId, object);
    }
    showBoard(themeFile, *gameboard);
    return true;
}

// Loads the drawing into the shared renderer if it parses, letting go of what is held first.
// With no drawing yet there is nothing to protect, so the first drawing is parsed only once;
// so is a drawing that this gameboard loaded before, byte for byte.
bool PlayGround::loadDrawing(const QString &themeFile, const QByteArray &drawing)
{
    const bool firstDrawing = !m_renderer.isValid();
    if (firstDrawing) {
        if (!m_renderer.load(drawing))
            return false;
    } else if (m_loadedDrawings.value(themeFile) != drawing) {
        QSvgRenderer probe;
        if (!probe.load(drawing))
            return false;
    }
    cancelPickUp();
    if (!firstDrawing)
        m_renderer.load(drawing);
    m_loadedDrawings.insert(themeFile, drawing);
    return true;
}

void PlayGround::showBoard(const QString &themeFile, const Gameboard &gameboard)
{
    const bool firstShown = m_boards.find(themeFile) == m_boards.end();
    m_board = &boardFor(themeFile);
    // The drawing's rectangle, which the view centres. Left to grow, the scene's rectangle was
    // recomputed from every item after each change (a move asks for it twice), and an item in
    // a background area reaching outside the drawing moved the whole board off centre.
    m_board->scene->setSceneRect(QRectF(QPointF(0, 0), m_renderer.defaultSize()));
    setBackgroundBrush(QBrush(gameboard.backgroundColor, Qt::SolidPattern));
    m_layer.invalidate();
    viewport()->update();
    m_gameboardFile = themeFile;
    m_focus = Target();
    setScene(m_board->scene.get());
    fitGameboardInView();
    m_undoGroup.setActiveStack(m_board->undoStack.get());
    targetsChanged();
    if (firstShown)
        emit boardFirstShown(themeFile);
}

PlayGround::Board &PlayGround::boardFor(const QString &themeFile)
{
    const auto found = m_boards.find(themeFile);
    if (found != m_boards.end())
        return found->second;
    Board &board = m_boards[themeFile];
    board.scene = std::make_unique<QGraphicsScene>();
    auto background = new QGraphicsSvgItem;
    background->setPos(0, 0);
    background->setSharedRenderer(&m_renderer);
    background->setZValue(0);
    // On screen the play area's layer holds the background with the items (see BoardLayer);
    // a pixmap of its own would be another 33 MB at 4K.
    background->setCacheMode(QGraphicsItem::NoCache);
    board.scene->addItem(background);
    board.background = background;
    board.undoStack = makeUndoStack(themeFile);
    return board;
}

std::unique_ptr<QUndoStack> PlayGround::makeUndoStack(const QString &themeFile)
{
    auto stack = std::make_unique<QUndoStack>();
    connect(stack.get(), &QUndoStack::indexChanged, this, [this, themeFile] {
        if (!m_quietChanges)
            emit boardChanged(themeFile);
    });
    m_undoGroup.addStack(stack.get());
    return stack;
}
