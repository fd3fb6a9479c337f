// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "playgroundaccessible.h"
#include "playgroundhost.h"
#include "todraw.h"

#include <QAccessible>
#include <QAction>
#include <QGraphicsScene>
#include <QUndoStack>

PlayGround::PlayGround(PlayGroundHost *host, QWidget *parent)
    : QGraphicsView(parent)
    , m_host(host)
{
    setFrameStyle(QFrame::NoFrame);
    setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    useOwnAccessibleInterface();
    // Keyboard play: the play area takes the focus, and shows it on the pictures.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Play area"));
    m_boards.setViewport(viewport());
    m_boards.setPixelSize(size());
    m_boards.setPictureSource([this](const QRectF &sceneRect, const QSize &size) {
        return m_layer.picture(scene(), sceneRect, size);
    });
    watchItems();
    watchBoards();
    watchHand();
}

// With an assistive tool running, the base class's construction may already have made a
// plain interface for this widget; it gives way to the one that shows the pictures.
void PlayGround::useOwnAccessibleInterface()
{
    static const bool installed
        = (QAccessible::installFactory(&PlayGroundAccessible::create), true);
    Q_UNUSED(installed)
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(this);
    if (made && !dynamic_cast<PlayGroundAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// The items deleted with the boards are none the layer must hear of, and what the model and
// the hand say on their way out (a held picture given back) reaches no view: its members are
// gone by then.
PlayGround::~PlayGround()
{
    m_boards.disconnect(this);
    m_boards.renderer()->disconnect(this);
    m_hand.disconnect(this);
    blockSignals(true);
    m_hand.blockSignals(true);
    m_boards.renderer()->setItemWatcher({});
    setScene(nullptr);
}

void PlayGround::watchBoards()
{
    // A cursor picture belongs to the drawing it was rendered from; the placed items do not
    // watch the renderer, so the board shown is repainted here.
    connect(m_boards.renderer(), &QSvgRenderer::repaintNeeded, this, [this] {
        m_cursors.clear();
        m_layer.invalidate();
        updateSideSwap();
        viewport()->update();
        if (scene())
            scene()->update();
    });
    connect(&m_boards, &BoardSet::sceneChanged, this, &PlayGround::showScene);
    connect(&m_boards, &BoardSet::itemReturned, this, &PlayGround::targetsChanged);
    connect(&m_hand, &Hand::effect, this,
            [this](SoundEffect effect) { m_host->playEffect(effect); });
    connect(&m_boards, &BoardSet::boardChanged, this, [this](const QString &themeFile) {
        if (themeFile == m_boards.currentGameboard()) {
            targetsChanged();
            updateLookActions();
        }
    });
}

// Another gameboard, or a new scene of the one shown (a load).
void PlayGround::showScene()
{
    if (scene() == m_boards.scene())
        return;
    // The keys' focus stays on a palette picture through a load of the same gameboard.
    if (m_boards.currentGameboard() != m_shownGameboard || m_focus.item)
        m_focus = Target();
    m_shownGameboard = m_boards.currentGameboard();
    setBackgroundBrush(QBrush(m_boards.backgroundColor(), Qt::SolidPattern));
    m_layer.invalidate();
    viewport()->update();
    setScene(m_boards.scene());
    fitGameboardInView();
    targetsChanged();
}

QString PlayGround::pictureName(const QString &elementId) const
{
    QString name = m_boards.palette().value(elementId).sound;
    if (!name.isEmpty()) {
        QString spoken = m_host->pictureName(name);
        if (!spoken.isEmpty())
            return spoken;
    }
    // Else the sound's name made readable: "polar_bear" is "Polar bear".
    if (name.isEmpty())
        name = elementId;
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

void PlayGround::registerGameboards()
{
    registerGameboards(m_boards.scanGameboards());
}

void PlayGround::registerGameboards(const QList<Catalogue::Entry> &scanned)
{
    const QList<Catalogue::Entry> entries = m_boards.scanGameboards(scanned);
    for (const Catalogue::Entry &entry : entries)
        m_host->registerGameboard(entry.displayName, entry.fileName, entry.localNames);
}

// A game of another gameboard shows that gameboard through the host first, as if chosen. What
// is held goes back first, so that the load's step takes it off with the rest.
LoadResult PlayGround::loadBoard(const QString &path)
{
    SavedGame game;
    const LoadResult result = m_boards.readBoard(path, game);
    if (result != LoadResult::Ok)
        return result;
    return loadGame(game);
}

LoadResult PlayGround::loadGame(const SavedGame &game)
{
    m_hand.letGo();
    m_host->selectGameboard(game.gameboard);
    m_boards.setPixelSize(size());
    return m_boards.replaceBoard(game);
}

void PlayGround::clearBoard()
{
    m_hand.letGo();
    m_boards.clearBoard();
}

void PlayGround::fitGameboardInView()
{
    fitInView(m_boards.drawingRect(), Qt::KeepAspectRatio);
    updateSideSwap();
}

// The palette goes to the left of the board in a right-to-left window, as the window's own
// boxes do, with every picture drawn as it is.
void PlayGround::updateSideSwap()
{
    m_swap = SideSwap();
    if (layoutDirection() != Qt::RightToLeft || !scene())
        return;
    QRectF palette;
    for (const QString &id : m_boards.paletteOrder())
        palette |= m_boards.renderer()->boundsOnElement(id);
    m_swap = SideSwap::between(m_boards.drawingRect(), backgroundRect(), palette,
                               viewportTransform(), viewport()->devicePixelRatioF());
}

void PlayGround::changeEvent(QEvent *event)
{
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        updateSideSwap();
        viewport()->update();
    }
}

QPointF PlayGround::sceneAt(const QPoint &viewPos) const
{
    if (!m_swap.swaps())
        return mapToScene(viewPos);
    return viewportTransform().inverted().map(m_swap.toView(QPointF(viewPos)));
}

QRect PlayGround::screenRect(const QRectF &sceneRect, bool placed) const
{
    const QRect inView = mapFromScene(sceneRect).boundingRect();
    if (!m_swap.swaps())
        return inView;
    return (placed ? m_swap.areaToScreen(QRectF(inView)) : m_swap.toScreen(QRectF(inView)))
        .toRect();
}

// Where the hand puts a picture down at a point of the view: never on the board from the side
// of the palette, where the screen shows none of it.
QPointF PlayGround::handAt(const QPoint &viewPos) const
{
    return m_swap.onAreaSide(viewPos) ? sceneAt(viewPos) : nowhereInScene();
}

QPointF PlayGround::nowhereInScene() const
{
    return viewportTransform().inverted().map(SideSwap::nowhere());
}

void PlayGround::resizeEvent(QResizeEvent *)
{
    m_boards.setPixelSize(size());
    fitGameboardInView();
}

// Undo and Redo first let go of what is held: a held item could otherwise be taken off the
// board by a command as well, and be deleted by it while the hand still holds it.
void PlayGround::connectUndoAction(QAction *action)
{
    connect(action, &QAction::triggered, &m_hand, &Hand::letGo);
    connect(action, &QAction::triggered, this, [this] { m_host->playEffect(SoundEffect::Undo); });
    connect(action, &QAction::triggered, m_boards.undoGroup(), &QUndoGroup::undo);
    connect(m_boards.undoGroup(), &QUndoGroup::canUndoChanged, action, &QAction::setEnabled);
}

void PlayGround::connectRedoAction(QAction *action)
{
    connect(action, &QAction::triggered, &m_hand, &Hand::letGo);
    connect(action, &QAction::triggered, this, [this] { m_host->playEffect(SoundEffect::Redo); });
    connect(action, &QAction::triggered, m_boards.undoGroup(), &QUndoGroup::redo);
    connect(m_boards.undoGroup(), &QUndoGroup::canRedoChanged, action, &QAction::setEnabled);
}
