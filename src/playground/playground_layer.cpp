// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "todraw.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

// The board on screen is copied from the layer, with the held picture's preview and the
// keyboard's frame over it. QGraphicsView's own paint walks every item of the exposed area,
// slow on a crowded board, and is left to pictures and prints, and to a view the layer cannot
// serve; so are the scene's own repaint requests: the layer asks for its repaints itself.
void PlayGround::paintEvent(QPaintEvent *event)
{
    const BoardLayer::Shown shown
        = scene() ? m_layer.prepare(*this, m_boards.backgroundItem()) : BoardLayer::Shown::Plain;
    if (shown == BoardLayer::Shown::Plain) {
        QGraphicsView::paintEvent(event);
        return;
    }
    if (shown == BoardLayer::Shown::Scaled) {
        QTimer::singleShot(0, this, [this] {
            m_layer.sharpen();
            viewport()->update();
        });
    }
    QPainter painter(viewport());
    painter.setRenderHints(renderHints(), true);
    drawLayer(&painter, event->region());
    drawHeld(&painter);
}

// The layer is the view as it is left to right; each side is copied to where the screen
// shows it (SideSwap).
void PlayGround::drawLayer(QPainter *painter, const QRegion &region) const
{
    if (!m_swap.swaps()) {
        painter->save();
        m_layer.draw(painter, region, viewportTransform(), backgroundBrush());
        painter->restore();
        return;
    }
    QRegion beside = region;
    for (const SideSwap::Side &side : m_swap.sides()) {
        const QRect strip = QRectF(QPointF(side.left + side.shift, 0),
                                   QPointF(side.right + side.shift, viewport()->height()))
                                .toAlignedRect();
        const QRegion part = region.intersected(strip);
        beside -= part;
        if (part.isEmpty())
            continue;
        painter->save();
        painter->setClipRect(strip);
        painter->translate(side.shift, 0);
        m_layer.draw(painter, part.translated(-qRound(side.shift), 0),
                     viewportTransform() * QTransform::fromTranslate(side.shift, 0),
                     backgroundBrush());
        painter->restore();
    }
    for (const QRect &rect : beside)
        painter->fillRect(rect, backgroundBrush());
}

// Where an item of the board shown changes, the layer is drawn again.
void PlayGround::watchItems()
{
    m_boards.renderer()->setItemWatcher([this](const ToDraw *item, bool arrived) {
        if (item->scene() != scene())
            return;
        const QRect area = m_layer.itemChanging(item, arrived);
        if (!area.isEmpty())
            viewport()->update(m_swap.toScreen(QRegion(area)));
    });
}

// The held picture is drawn over the scene by the view, never added to it: so it is in no
// saved game, exported picture, print or undo step.
void PlayGround::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    painter->save();
    painter->resetTransform();
    drawHeld(painter);
    painter->restore();
}

// The preview and the frame, in the view's coordinates, where the screen shows them.
void PlayGround::drawHeld(QPainter *painter) const
{
    if (!scene())
        return;
    if (m_hand.shown()) {
        const QRectF shown = viewportTransform().mapRect(m_hand.shownRect());
        const QPixmap picture = m_heldCursor.pixmap();
        if (!picture.isNull())
            painter->drawPixmap(m_swap.toScreen(shown), picture, QRectF(picture.rect()));
    }
    if (m_keyboardFocusShown && hasFocus()) {
        const int index = focusIndex();
        if (index >= 0)
            drawFocusFrame(painter, QRectF(viewRect(targets().at(index))));
    }
}

// Two outlines, dark and light, so the frame shows on any ground.
void PlayGround::drawFocusFrame(QPainter *painter, const QRectF &viewRect) const
{
    const QRectF frame = viewRect.adjusted(-3, -3, 3, 3);
    painter->setBrush(Qt::NoBrush);
    QPen dark(QColor(0, 0, 0), 6);
    dark.setCosmetic(true);
    painter->setPen(dark);
    painter->drawRect(frame);
    QPen light(QColor(255, 221, 0), 3);
    light.setCosmetic(true);
    painter->setPen(light);
    painter->drawRect(frame);
}

// The frame around a keyboard's preview reaches a few pixels beyond it.
void PlayGround::updateShownArea(const QRectF &sceneRect)
{
    if (!sceneRect.isEmpty())
        viewport()->update(screenRect(sceneRect).adjusted(-8, -8, 8, 8));
}
