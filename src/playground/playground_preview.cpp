// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "todraw.h"

#include <QPainter>

// The preview is drawn over the scene by the view, never added to it: so it is in no saved
// game, exported picture, print or undo step.
void PlayGround::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (!m_board)
        return;
    painter->save();
    if (m_previewShown && holding()) {
        const QRectF target = previewRect();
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

QSizeF PlayGround::heldSize() const
{
    if (m_pickedItem)
        return m_pickedItem->placedRect().size();
    if (m_pickedObject.isNull())
        return QSizeF();
    return m_renderer.boundsOnElement(m_pickedObject).size()
        * m_palette.value(m_pickedObject).scale;
}

QRectF PlayGround::previewRect() const
{
    if (!m_previewShown || !holding())
        return QRectF();
    const QSizeF size = heldSize();
    return QRectF(m_previewCentre - QPointF(size.width() / 2, size.height() / 2), size);
}

void PlayGround::showPreview(const QPointF &centre)
{
    if (m_previewShown && centre == m_previewCentre)
        return;
    updatePreviewArea();
    m_previewShown = true;
    m_previewCentre = centre;
    updatePreviewArea();
    notifyAccessibleFocus();
}

void PlayGround::hidePreview()
{
    if (!m_previewShown)
        return;
    // Still holding here or not, the area it covered must be drawn again.
    viewport()->update();
    m_previewShown = false;
}

void PlayGround::updatePreviewArea()
{
    if (!m_previewShown)
        return;
    // The frame around a keyboard's preview reaches a few pixels beyond it.
    viewport()->update(mapFromScene(previewRect()).boundingRect().adjusted(-8, -8, 8, 8));
}
