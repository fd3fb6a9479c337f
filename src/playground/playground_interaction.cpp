// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "actionadd.h"
#include "actionmove.h"
#include "actionremove.h"
#include "todraw.h"
#include "toplevel.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QUndoStack>

namespace {

const int maximumCursorSide = 2048;

} // namespace

QPixmap renderElementPixmap(const QString &elementId, int width, int height, QSvgRenderer &renderer)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    renderer.render(&painter, elementId, QRectF());
    painter.end();
    return pixmap;
}

// Rendering a cursor picture and turning it into a cursor took most of a pick-up, so each is
// made once per element and size; a new drawing empties the cache (see the constructor).
QCursor PlayGround::cursorFor(const QString &elementId, int width, int height)
{
    const QString key = QStringLiteral("%1 %2 %3").arg(width).arg(height).arg(elementId);
    auto it = m_cursors.constFind(key);
    if (it != m_cursors.constEnd())
        return it.value();
    if (m_cursors.size() >= 256) // sizes change with the window; keep the cache small
        m_cursors.clear();
    // A theme may ask for any scale; a cursor larger than any screen would only fill memory.
    const int longest = qMax(width, height);
    if (longest > maximumCursorSide) {
        width = qMax(1, int(qint64(width) * maximumCursorSide / longest));
        height = qMax(1, int(qint64(height) * maximumCursorSide / longest));
    }
    const QCursor cursor(renderElementPixmap(elementId, width, height, m_renderer), -1, -1);
    m_cursors.insert(key, cursor);
    return cursor;
}

// A quick second click on the same spot arrives as a double click; for a child it is just
// the next click.
void PlayGround::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void PlayGround::mousePressEvent(QMouseEvent *event)
{
    if (!m_scene)
        return;
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint viewPos = event->position().toPoint();
    if (m_pickedItem)
        dropHeldItem(viewPos);
    else if (!m_pickedObject.isNull())
        dropNewObject(viewPos);
    else
        pickUp(viewPos);
}

void PlayGround::pickUp(const QPoint &viewPos)
{
    const QPointF point = mapToScene(viewPos);

    for (auto it = m_objectSounds.cbegin(); it != m_objectSounds.cend(); ++it) {
        const QString &id = it.key();
        const QRectF bounds = m_renderer.boundsOnElement(id);
        if (!bounds.contains(point))
            continue;
        const QRect viewRect = mapFromScene(bounds).boundingRect();
        const double scale = m_objectScales.value(id);
        const int width = qRound(scale * viewRect.width());
        const int height = qRound(viewRect.height() * scale);
        m_topLevel->playSound(it.value());
        setCursor(cursorFor(id, width, height));
        m_pickedObject = id;
        return;
    }

    QGraphicsItem *hit = m_scene->itemAt(point, QTransform());
    if (!hit || hit->type() != ToDraw::Type) {
        m_pickedItem = nullptr;
        return;
    }
    m_pickedItem = static_cast<ToDraw *>(hit);
    const QRect viewRect
        = mapFromScene(m_pickedItem->transform().mapRect(m_pickedItem->unclippedRect()))
              .boundingRect();
    setCursor(cursorFor(m_pickedItem->elementId(), viewRect.width(), viewRect.height()));
    m_scene->removeItem(m_pickedItem);
    m_topLevel->playSound(m_objectSounds.value(m_pickedItem->elementId()));
}

void PlayGround::dropNewObject(const QPoint &viewPos)
{
    const double scale = m_objectScales.value(m_pickedObject);
    const QRectF bounds = m_renderer.boundsOnElement(m_pickedObject);
    const double width = bounds.width() * scale;
    const double height = bounds.height() * scale;
    const QPointF point = mapToScene(viewPos);
    const QPointF topLeft(point.x() - width * 0.5, point.y() - height * 0.5);

    if (backgroundRect().intersects(QRectF(topLeft, QSizeF(width, height)))) {
        auto item = new ToDraw;
        item->setElementId(m_pickedObject);
        item->setPos(topLeft);
        item->setSharedRenderer(&m_renderer);
        item->setZValue(m_nextZValue);
        ++m_nextZValue;
        item->setTransform(QTransform::fromScale(scale, scale), true);
        m_undoStack->push(new ActionAdd(item, m_scene));
    }
    setCursor(QCursor());
    m_pickedObject = QString();
}

void PlayGround::dropHeldItem(const QPoint &viewPos)
{
    const QPointF point = mapToScene(viewPos);
    const QSizeF size = m_pickedItem->transform().mapRect(m_pickedItem->unclippedRect()).size();
    const QPointF topLeft(point.x() - size.width() * 0.5, point.y() - size.height() * 0.5);

    if (backgroundRect().intersects(QRectF(topLeft, size))) {
        m_scene->addItem(m_pickedItem);
        m_undoStack->push(new ActionMove(m_pickedItem, topLeft, m_nextZValue, m_scene));
        ++m_nextZValue;
    } else {
        m_undoStack->push(new ActionRemove(m_pickedItem, m_scene));
    }
    setCursor(QCursor());
    m_pickedItem = nullptr;
}

// A gameboard switch lets go of whatever is held: a placed item goes back, unchanged, to the
// board it was picked up from, so it never reaches another board's scene or history.
void PlayGround::cancelPickUp()
{
    const bool holding = m_pickedItem || !m_pickedObject.isNull();
    if (m_pickedItem) {
        m_scene->addItem(m_pickedItem);
        m_pickedItem = nullptr;
    }
    m_pickedObject = QString();
    if (holding)
        setCursor(QCursor());
}
