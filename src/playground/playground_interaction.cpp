// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "actionadd.h"
#include "actionmove.h"
#include "actionremove.h"
#include "elementrender.h"
#include "playgroundhost.h"
#include "todraw.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QUndoStack>

#include <utility>

namespace {

const int maximumCursorSide = 2048;

// Touch screens send touch events, from which Qt makes mouse events for a view like this one.
bool isTouch(const QMouseEvent *event)
{
    return event->source() != Qt::MouseEventNotSynthesized
        || event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

// Rendering a cursor picture and turning it into a cursor is the costly part of a pick-up, so
// each is made once per element and size; a new drawing empties the cache (see the
// constructor).
QCursor PlayGround::cursorFor(const QString &elementId, int width, int height)
{
    const QString key = QStringLiteral("%1 %2 %3 %4")
                            .arg(width)
                            .arg(height)
                            .arg(devicePixelRatioF())
                            .arg(elementId);
    auto it = m_cursors.constFind(key);
    if (it != m_cursors.constEnd())
        return it.value();
    if (m_cursors.size() >= 256) // sizes change with the window; keep the cache small
        m_cursors.clear();
    // Made at the screen's pixel ratio, so that on a scaled screen it is as large as the placed
    // picture and as sharp.
    const qreal ratio = devicePixelRatioF();
    width = qRound(width * ratio);
    height = qRound(height * ratio);
    // A theme may ask for any scale; a cursor larger than any screen would only fill memory.
    const int longest = qMax(width, height);
    if (longest > maximumCursorSide) {
        width = qMax(1, int(qint64(width) * maximumCursorSide / longest));
        height = qMax(1, int(qint64(height) * maximumCursorSide / longest));
    }
    QImage picture
        = renderElement(m_renderer, elementId, QSizeF(width, height), QPainter::TextAntialiasing);
    picture.setDevicePixelRatio(ratio);
    QCursor cursor(QPixmap::fromImage(picture), -1, -1);
    m_cursors.insert(key, cursor);
    return cursor;
}

// A quick second click on the same spot arrives as a double click; for a child it is just
// the next click. Only on the palette picture that the first click just picked up would it
// drop that picture at once beside the palette, so there it keeps the picture in the hand.
void PlayGround::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QString kept = std::exchange(m_doubleClickKeeps, QString());
    if (event->button() == Qt::LeftButton && !kept.isNull() && kept == m_pickedObject
        && m_renderer.boundsOnElement(kept).contains(mapToScene(event->position().toPoint())))
        return;
    mousePressEvent(event);
}

void PlayGround::mousePressEvent(QMouseEvent *event)
{
    if (!m_board)
        return;
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint viewPos = event->position().toPoint();
    const bool touch = isTouch(event);
    showKeyboardFocus(false);
    m_pressPickedUp = m_dragging = m_dropOnRelease = false;
    m_doubleClickKeeps = QString();
    if (holding() && touch) {
        // A finger puts down where it leaves the screen, after it has shown where.
        m_dropOnRelease = true;
        showPreview(mapToScene(viewPos));
        return;
    }
    if (holding())
        putDown(mapToScene(viewPos));
    else
        pickUp(viewPos);
    if (!holding())
        return;
    m_pressPickedUp = true;
    m_pressPos = viewPos;
    if (!m_pickedObject.isNull())
        m_doubleClickKeeps = m_pickedObject;
    // A touch screen shows no cursor: the picture is drawn under the finger instead.
    if (touch) {
        setCursor(QCursor());
        showPreview(mapToScene(viewPos));
    }
}

void PlayGround::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    if (!m_board || !holding() || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint viewPos = event->position().toPoint();
    if (m_pressPickedUp && !m_dragging
        && (viewPos - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        m_dragging = true;
    if (m_previewShown)
        showPreview(mapToScene(viewPos));
}

// The end of a drag puts the picture down exactly as a second click there would.
void PlayGround::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (!m_board || event->button() != Qt::LeftButton)
        return;
    const bool drop = holding() && (m_dragging || m_dropOnRelease);
    m_pressPickedUp = m_dragging = m_dropOnRelease = false;
    if (drop)
        putDown(mapToScene(event->position().toPoint()));
}

void PlayGround::pickUp(const QPoint &viewPos)
{
    const QPointF point = mapToScene(viewPos);

    for (const PaletteObject &object : std::as_const(m_palette)) {
        const QRectF bounds = m_renderer.boundsOnElement(object.elementId);
        if (!bounds.contains(point))
            continue;
        pickUpObject(object, mapFromScene(bounds).boundingRect().size());
        return;
    }

    QGraphicsItem *hit = m_board->scene->itemAt(point, QTransform());
    if (!hit || hit->type() != ToDraw::Type)
        return;
    pickUpItem(static_cast<ToDraw *>(hit));
}

void PlayGround::pickUpObject(const PaletteObject &object, const QSize &viewSize)
{
    const int width = qRound(object.scale * viewSize.width());
    const int height = qRound(viewSize.height() * object.scale);
    m_host->playSound(object.sound);
    m_heldCursor = cursorFor(object.elementId, width, height);
    setCursor(m_heldCursor);
    m_pickedObject = object.elementId;
    targetsChanged();
    notifyAccessibleFocus();
}

void PlayGround::pickUpItem(ToDraw *item)
{
    const QRect viewRect = mapFromScene(item->placedRect()).boundingRect();
    m_heldCursor = cursorFor(item->elementId(), viewRect.width(), viewRect.height());
    setCursor(m_heldCursor);
    m_board->scene->removeItem(item);
    m_pickedItem.reset(item);
    m_host->playSound(m_palette.value(item->elementId()).sound);
    targetsChanged();
    notifyAccessibleFocus();
}

void PlayGround::putDown(const QPointF &point)
{
    if (m_pickedItem)
        dropHeldItem(point);
    else if (!m_pickedObject.isNull())
        dropNewObject(point);
}

std::unique_ptr<ToDraw> PlayGround::newItem(const QString &elementId, const QPointF &pos,
                                            double zValue, double scale)
{
    auto item = std::make_unique<ToDraw>();
    item->setSharedRenderer(&m_renderer);
    item->setElementId(elementId);
    item->setPos(pos);
    item->setZValue(zValue);
    item->setTransform(QTransform::fromScale(scale, scale), true);
    return item;
}

void PlayGround::dropNewObject(const QPointF &point)
{
    const QSizeF size = heldSize();
    // Let go of before the step is done: the new item is put down, not held and placed at once.
    const QString elementId = std::exchange(m_pickedObject, QString());
    const double scale = m_palette.value(elementId).scale;
    const QPointF topLeft(point.x() - size.width() * 0.5, point.y() - size.height() * 0.5);

    if (backgroundRect().intersects(QRectF(topLeft, size))) {
        m_board->undoStack->push(
            new ActionAdd(newItem(elementId, topLeft, m_nextZValue, scale), m_board->scene.get()));
        ++m_nextZValue;
    }
    setCursor(QCursor());
    hidePreview();
    targetsChanged();
}

void PlayGround::dropHeldItem(const QPointF &point)
{
    const QSizeF size = heldSize();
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
    hidePreview();
    targetsChanged();
}

// A gameboard switch lets go of whatever is held: a placed item goes back, unchanged, to the
// board it was picked up from, so it never reaches another board's scene or history.
void PlayGround::cancelPickUp()
{
    const bool held = holding();
    if (m_pickedItem)
        m_board->scene->addItem(m_pickedItem.release());
    m_pickedObject = QString();
    m_pressPickedUp = m_dragging = m_dropOnRelease = false;
    hidePreview();
    if (held)
        setCursor(QCursor());
    targetsChanged();
}

bool PlayGround::letGo()
{
    const bool held = holding();
    cancelPickUp();
    return held;
}
