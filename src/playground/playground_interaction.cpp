// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "actionadd.h"
#include "actionmove.h"
#include "actionremove.h"
#include "elementrender.h"
#include "playgroundhost.h"
#include "todraw.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QUndoStack>

namespace {

const int maximumCursorSide = 2048;

} // namespace

// Rendering a cursor picture and turning it into a cursor is the costly part of a pick-up, so
// each is made once per element and size; a new drawing empties the cache (see the
// constructor).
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
    const QImage picture
        = renderElement(m_renderer, elementId, QSizeF(width, height), QPainter::TextAntialiasing);
    QCursor cursor(QPixmap::fromImage(picture), -1, -1);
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
    if (!m_board)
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

    for (const PaletteObject &object : std::as_const(m_palette)) {
        const QRectF bounds = m_renderer.boundsOnElement(object.elementId);
        if (!bounds.contains(point))
            continue;
        const QRect viewRect = mapFromScene(bounds).boundingRect();
        const int width = qRound(object.scale * viewRect.width());
        const int height = qRound(viewRect.height() * object.scale);
        m_host->playSound(object.sound);
        setCursor(cursorFor(object.elementId, width, height));
        m_pickedObject = object.elementId;
        return;
    }

    QGraphicsItem *hit = m_board->scene->itemAt(point, QTransform());
    if (!hit || hit->type() != ToDraw::Type)
        return;
    auto item = static_cast<ToDraw *>(hit);
    const QRect viewRect
        = mapFromScene(item->transform().mapRect(item->unclippedRect())).boundingRect();
    setCursor(cursorFor(item->elementId(), viewRect.width(), viewRect.height()));
    m_board->scene->removeItem(item);
    m_pickedItem.reset(item);
    m_host->playSound(m_palette.value(item->elementId()).sound);
}

void PlayGround::dropNewObject(const QPoint &viewPos)
{
    const double scale = m_palette.value(m_pickedObject).scale;
    const QRectF bounds = m_renderer.boundsOnElement(m_pickedObject);
    const double width = bounds.width() * scale;
    const double height = bounds.height() * scale;
    const QPointF point = mapToScene(viewPos);
    const QPointF topLeft(point.x() - width * 0.5, point.y() - height * 0.5);

    if (backgroundRect().intersects(QRectF(topLeft, QSizeF(width, height)))) {
        auto item = std::make_unique<ToDraw>();
        item->setSharedRenderer(&m_renderer);
        item->setElementId(m_pickedObject);
        item->setPos(topLeft);
        item->setZValue(m_nextZValue);
        ++m_nextZValue;
        item->setTransform(QTransform::fromScale(scale, scale), true);
        m_board->undoStack->push(new ActionAdd(std::move(item), m_board->scene.get()));
    }
    setCursor(QCursor());
    m_pickedObject = QString();
}

void PlayGround::dropHeldItem(const QPoint &viewPos)
{
    const QPointF point = mapToScene(viewPos);
    const QSizeF size = m_pickedItem->transform().mapRect(m_pickedItem->unclippedRect()).size();
    const QPointF topLeft(point.x() - size.width() * 0.5, point.y() - size.height() * 0.5);

    QGraphicsScene *scene = m_board->scene.get();
    if (backgroundRect().intersects(QRectF(topLeft, size))) {
        ToDraw *item = m_pickedItem.release();
        scene->addItem(item);
        m_board->undoStack->push(new ActionMove(item, topLeft, m_nextZValue, scene));
        ++m_nextZValue;
    } else {
        m_board->undoStack->push(new ActionRemove(std::move(m_pickedItem), scene));
    }
    setCursor(QCursor());
}

// A gameboard switch lets go of whatever is held: a placed item goes back, unchanged, to the
// board it was picked up from, so it never reaches another board's scene or history.
void PlayGround::cancelPickUp()
{
    const bool holding = m_pickedItem || !m_pickedObject.isNull();
    if (m_pickedItem)
        m_board->scene->addItem(m_pickedItem.release());
    m_pickedObject = QString();
    if (holding)
        setCursor(QCursor());
}
