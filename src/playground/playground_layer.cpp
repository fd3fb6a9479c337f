// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "todraw.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

// The board on screen is copied from the layer, with the held picture's preview and the
// keyboard's frame over it. QGraphicsView's own paint walks every item of the exposed area
// (20 ms with 10,000 items) and is left to pictures and prints, and to a view the layer cannot
// serve; so are the scene's own repaint requests: the layer asks for its repaints itself.
void PlayGround::paintEvent(QPaintEvent *event)
{
    const BoardLayer::Shown shown = m_board ? m_layer.prepare(*this) : BoardLayer::Shown::Plain;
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
    m_renderer.setItemWatcher([this](const ToDraw *item, bool arrived) {
        if (item->scene() != scene())
            return;
        const QRect area = m_layer.itemChanging(item, arrived);
        if (!area.isEmpty())
            viewport()->update(area);
    });
}
