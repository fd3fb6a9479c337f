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
    m_layer.draw(&painter, event->region(), viewportTransform(), backgroundBrush());
    painter.setWorldTransform(viewportTransform());
    drawForeground(&painter, mapToScene(event->rect()).boundingRect());
}

// Where an item of the board shown changes, the layer is drawn again.
void PlayGround::watchItems()
{
    m_boards.renderer()->setItemWatcher([this](const ToDraw *item, bool arrived) {
        if (item->scene() != scene())
            return;
        const QRect area = m_layer.itemChanging(item, arrived);
        if (!area.isEmpty())
            viewport()->update(area);
    });
}

// The held picture is drawn over the scene by the view, never added to it: so it is in no
// saved game, exported picture, print or undo step.
void PlayGround::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (!scene())
        return;
    painter->save();
    if (m_hand.shown()) {
        const QRectF target = m_hand.shownRect();
        const QPixmap picture = m_heldCursor.pixmap();
        if (target.intersects(rect) && !picture.isNull())
            painter->drawPixmap(target, picture, QRectF(picture.rect()));
    }
    if (m_keyboardFocusShown && hasFocus()) {
        const QList<Target> all = targets();
        const int index = focusIndex();
        if (index >= 0)
            drawFocusFrame(painter, mapToScene(viewRect(all.at(index))).boundingRect());
    }
    painter->restore();
}

// Two outlines, dark and light, so the frame shows on any ground.
void PlayGround::drawFocusFrame(QPainter *painter, const QRectF &sceneRect) const
{
    const double pixel = 1.0 / qMax(0.0001, transform().m11());
    const QRectF frame = sceneRect.adjusted(-3 * pixel, -3 * pixel, 3 * pixel, 3 * pixel);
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
        viewport()->update(mapFromScene(sceneRect).boundingRect().adjusted(-8, -8, 8, 8));
}
