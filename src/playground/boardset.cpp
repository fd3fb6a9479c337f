// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardset.h"

#include "actionadd.h"
#include "actionmove.h"
#include "actionremove.h"
#include "datafolders.h"
#include "logging.h"
#include "playgroundlog.h"
#include "todraw.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QImage>
#include <QPainter>
#include <QUndoStack>

#include <utility>

BoardSet::BoardSet(QObject *parent)
    : QObject(parent)
{ }

// The histories emptied on their way out are no change anyone must hear of.
BoardSet::~BoardSet()
{
    blockSignals(true);
}

BoardSet::Board::~Board() = default;

QList<Catalogue::Entry> BoardSet::scanGameboards()
{
    return scanGameboards(
        Catalogue::scanAll(DataFolders::picsFolders(), Catalogue::gameboardSuffix()));
}

QList<Catalogue::Entry> BoardSet::scanGameboards(QList<Catalogue::Entry> entries)
{
    m_gameboardFiles.clear();
    for (const Catalogue::Entry &entry : std::as_const(entries))
        m_gameboardFiles.insert(entry.fileName);
    return entries;
}

void BoardSet::forgetGameboard(const QString &themeFile)
{
    if (themeFile == m_gameboardFile)
        return;
    m_boards.erase(themeFile);
    m_loadedDrawings.remove(themeFile);
}

QRectF BoardSet::backgroundRect() const
{
    return m_renderer.boundsOnElement(QStringLiteral("background"));
}

QRectF BoardSet::drawingRect() const
{
    return QRectF(QPointF(0, 0), m_renderer.defaultSize());
}

QImage BoardSet::picture(const QSize &size) const
{
    if (!m_board || size.isEmpty())
        return QImage();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Drawing 1,000 pictures again from their vectors took 64 ms, scaling the screen's 2.
    if (m_pictureSource) {
        const QImage shown = m_pictureSource(backgroundRect(), size);
        if (!shown.isNull()) {
            QPainter painter(&picture);
            painter.drawImage(QPointF(0, 0), shown);
            return picture;
        }
    }
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    m_board->scene->render(&painter, QRectF(), backgroundRect(), Qt::KeepAspectRatio);
    painter.end();
    return picture;
}

QGraphicsScene *BoardSet::scene() const
{
    return m_board ? m_board->scene.get() : nullptr;
}

QUndoStack *BoardSet::undoStack() const
{
    return m_board ? m_board->undoStack.get() : nullptr;
}

QList<ToDraw *> BoardSet::placedItems() const
{
    QList<ToDraw *> placed;
    if (!m_board)
        return placed;
    const QList<QGraphicsItem *> items = m_board->scene->items(Qt::AscendingOrder);
    placed.reserve(items.size());
    for (QGraphicsItem *item : items) {
        if (item->type() == ToDraw::Type)
            placed.append(static_cast<ToDraw *>(item));
    }
    return placed;
}

bool BoardSet::loadGameboard(const QString &themeFile)
{
    QString folder;
    const std::optional<Gameboard> gameboard
        = Gameboard::readFirst(DataFolders::picsFolders(), themeFile, &folder);
    return loadGameboard(themeFile, gameboard, folder);
}

bool BoardSet::loadGameboard(const QString &themeFile, const std::optional<Gameboard> &gameboard,
                             const QString &folder)
{
    // Everything that can fail is checked before the shared renderer is touched: the board
    // on screen is drawn through it, so a failed load must leave it alone.
    if (!gameboard || !loadDrawing(folder + themeFile, themeFile, gameboard->drawing))
        return false;
    takePalette(themeFile, *gameboard);
    const bool firstShown = m_boards.find(themeFile) == m_boards.end();
    m_board = &boardFor(themeFile);
    m_gameboardFile = themeFile;
    m_backgroundColor = gameboard->backgroundColor;
    // The drawing's rectangle, which the view centres. Left to grow, the scene's rectangle was
    // recomputed from every item after each change, and an item in a background area reaching
    // outside the drawing moved the whole board off centre.
    m_board->scene->setSceneRect(drawingRect());
    m_undoGroup.setActiveStack(m_board->undoStack.get());
    emit sceneChanged();
    if (firstShown)
        emit boardFirstShown(themeFile);
    return true;
}

// Loads the drawing into the shared renderer if it parses, after whatever holds a picture has
// let go. With no drawing yet there is nothing to protect, so the first drawing is parsed only
// once; so is a drawing that this gameboard loaded before, byte for byte.
bool BoardSet::loadDrawing(const QString &themePath, const QString &themeFile,
                           const QByteArray &drawing)
{
    const bool firstDrawing = !m_renderer.isValid();
    bool parsed = true;
    if (firstDrawing) {
        parsed = m_renderer.load(drawing);
    } else if (m_loadedDrawings.value(themeFile) != drawing) {
        QSvgRenderer probe;
        parsed = probe.load(drawing);
    }
    if (!parsed) {
        Logging::refused(themePath, QStringLiteral("its drawing does not parse as SVG"));
        return false;
    }
    emit gameboardAboutToChange();
    // Drawn before the renderer takes the next drawing, which the items draw through.
    keepCurrentPicture();
    if (!firstDrawing)
        m_renderer.load(drawing);
    m_loadedDrawings.insert(themeFile, drawing);
    return true;
}

void BoardSet::takePalette(const QString &themeFile, const Gameboard &gameboard)
{
    m_palette.clear();
    m_paletteOrder.clear();
    for (const PaletteObject &object : gameboard.objects) {
        if (!m_renderer.elementExists(object.elementId)) {
            qCInfo(lcPlayground).noquote() << QStringLiteral("%1 names %2, which its drawing lacks")
                                                  .arg(themeFile, object.elementId);
            continue;
        }
        if (!m_palette.contains(object.elementId))
            m_paletteOrder.append(object.elementId);
        m_palette.insert(object.elementId, object);
    }
}

BoardSet::Board &BoardSet::boardFor(const QString &themeFile)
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
    // a pixmap of its own would be another full-screen pixmap.
    background->setCacheMode(QGraphicsItem::NoCache);
    board.scene->addItem(background);
    board.background = background;
    board.undoStack = makeUndoStack(themeFile);
    return board;
}

std::unique_ptr<QUndoStack> BoardSet::makeUndoStack(const QString &themeFile)
{
    auto stack = std::make_unique<QUndoStack>();
    connect(stack.get(), &QUndoStack::indexChanged, this,
            [this, themeFile] { emit boardChanged(themeFile); });
    m_undoGroup.addStack(stack.get());
    return stack;
}

std::unique_ptr<ToDraw> BoardSet::newItem(const PaletteObject &object, const QPointF &pos,
                                          double zValue, const PictureLook &look)
{
    auto item = std::make_unique<ToDraw>();
    item->setSharedRenderer(&m_renderer);
    item->setElementId(object.elementId);
    item->setPos(pos);
    item->setZValue(zValue);
    item->setLook(object.scale, look);
    return item;
}

// A board holds no more pictures than a saved game may: a kept board beyond it would be
// refused at the next start.
void BoardSet::addItem(const QString &elementId, const QPointF &topLeft, const PictureLook &look)
{
    const auto object = m_palette.constFind(elementId);
    if (!m_board || object == m_palette.constEnd())
        return;
    if (m_board->scene->items().size() > SavedGameCodec::maximumItems) { // and the background
        qCInfo(lcPlayground) << "A board holds" << SavedGameCodec::maximumItems
                             << "pictures at most: the picture is not put down";
        return;
    }
    m_board->undoStack->push(
        new ActionAdd(newItem(*object, topLeft, m_nextZValue, look), m_board->scene.get()));
    ++m_nextZValue;
}

QSizeF BoardSet::placedSize(const QString &elementId, const PictureLook &look) const
{
    const QSizeF size = m_renderer.boundsOnElement(elementId).size();
    const double scale = m_palette.value(elementId).scale;
    return look.transform(size, scale).mapRect(QRectF(QPointF(0, 0), size)).size();
}

void BoardSet::changeLook(ToDraw *item, const PictureLook &look)
{
    if (!m_board || !item || item->scene() != m_board->scene.get() || item->look() == look)
        return;
    const QSizeF before = item->placedRect().size();
    const QSizeF after = placedSize(item->elementId(), look);
    const QPointF topLeft = item->pos()
        + QPointF((before.width() - after.width()) / 2, (before.height() - after.height()) / 2);
    m_board->undoStack->push(new ActionMove(item, topLeft, item->zValue(), look));
}

std::unique_ptr<ToDraw> BoardSet::takeItem(ToDraw *item)
{
    if (!m_board || !item || item->scene() != m_board->scene.get() || m_lent)
        return nullptr;
    m_board->scene->removeItem(item);
    m_lent = item;
    return std::unique_ptr<ToDraw>(item);
}

void BoardSet::returned(ToDraw *item)
{
    if (item == m_lent)
        m_lent = nullptr;
}

void BoardSet::putBackItem(std::unique_ptr<ToDraw> item)
{
    if (!item || !m_board)
        return;
    returned(item.get());
    m_board->scene->addItem(item.release());
    emit itemReturned(m_gameboardFile);
}

void BoardSet::moveItem(std::unique_ptr<ToDraw> item, const QPointF &topLeft)
{
    if (item) {
        const PictureLook look = item->look();
        moveItem(std::move(item), topLeft, look);
    }
}

void BoardSet::moveItem(std::unique_ptr<ToDraw> item, const QPointF &topLeft,
                        const PictureLook &look)
{
    if (!item || !m_board)
        return;
    returned(item.get());
    ToDraw *placed = item.release();
    m_board->scene->addItem(placed);
    m_board->undoStack->push(new ActionMove(placed, topLeft, m_nextZValue, look));
    ++m_nextZValue;
}

void BoardSet::removeItem(std::unique_ptr<ToDraw> item)
{
    if (!item || !m_board)
        return;
    returned(item.get());
    m_board->undoStack->push(new ActionRemove(std::move(item), m_board->scene.get()));
}

bool BoardSet::isLentFrom(const QString &themeFile) const
{
    return m_lent && themeFile == m_gameboardFile;
}
