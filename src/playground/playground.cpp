// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "playgroundaccessible.h"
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
    watchItems();
    // A cursor picture belongs to the drawing it was rendered from; the placed items do not
    // watch the renderer, so the board shown is repainted here.
    connect(&m_renderer, &QSvgRenderer::repaintNeeded, this, [this] {
        m_cursors.clear();
        m_layer.invalidate();
        viewport()->update();
        if (m_board)
            m_board->scene->update();
    });
    connect(this, &PlayGround::boardChanged, this, [this](const QString &themeFile) {
        if (themeFile == m_gameboardFile)
            targetsChanged();
    });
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

PlayGround::~PlayGround()
{
    // The histories emptied on their way out are no change anyone must hear of, and the items
    // deleted with the boards none the layer must hear of.
    blockSignals(true);
    m_renderer.setItemWatcher({});
    setScene(nullptr);
}

PlayGround::Board::~Board() = default;

QUndoStack *PlayGround::undoStack() const
{
    return m_board ? m_board->undoStack.get() : nullptr;
}

QString PlayGround::currentGameboard() const
{
    return m_gameboardFile;
}

QRectF PlayGround::backgroundRect() const
{
    return m_renderer.boundsOnElement(QStringLiteral("background"));
}

void PlayGround::fitGameboardInView()
{
    const QSize size = m_renderer.defaultSize();
    fitInView(QRectF(0, 0, size.width(), size.height()), Qt::KeepAspectRatio);
}

void PlayGround::resizeEvent(QResizeEvent *)
{
    fitGameboardInView();
}

// Undo and Redo first let go of what is held: a held item could otherwise be taken off the
// board by a command as well, and be deleted by it while the play area still holds it.
void PlayGround::connectUndoAction(QAction *action)
{
    connect(action, &QAction::triggered, this, &PlayGround::cancelPickUp);
    connect(action, &QAction::triggered, &m_undoGroup, &QUndoGroup::undo);
    connect(&m_undoGroup, &QUndoGroup::canUndoChanged, action, &QAction::setEnabled);
}

void PlayGround::connectRedoAction(QAction *action)
{
    connect(action, &QAction::triggered, this, &PlayGround::cancelPickUp);
    connect(action, &QAction::triggered, &m_undoGroup, &QUndoGroup::redo);
    connect(&m_undoGroup, &QUndoGroup::canRedoChanged, action, &QAction::setEnabled);
}
