// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "todraw.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

// The board on screen comes from the layer: QGraphicsView still walks the items (so that its
// own bookkeeping of what it painted where stays right), but they draw nothing on the
// viewport while the layer is copied in as the background.
void PlayGround::paintEvent(QPaintEvent *event)
{
    const BoardLayer::Shown shown = m_board ? m_layer.prepare(*this) : BoardLayer::Shown::Plain;
    if (shown == BoardLayer::Shown::Scaled) {
        QTimer::singleShot(0, this, [this] {
            m_layer.sharpen();
            viewport()->update();
        });
    }
    m_paintRegion = event->region();
    m_renderer.setItemsComposed(shown != BoardLayer::Shown::Plain);
    QGraphicsView::paintEvent(event);
    m_renderer.setItemsComposed(false);
}

void PlayGround::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (!m_renderer.itemsComposed()) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    painter->save();
    painter->resetTransform();
    m_layer.draw(painter, m_paintRegion, viewportTransform(), backgroundBrush());
    painter->restore();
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
