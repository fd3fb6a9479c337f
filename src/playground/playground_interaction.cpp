// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "drawingcache.h"
#include "elementrender.h"
#include "gameboardrenderer.h"
#include "playgroundhost.h"
#include "todraw.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>

#include <utility>

namespace {

const int maximumCursorSide = 2048;

// Touch screens send touch events, from which Qt makes mouse events for a view like this one.
Hand::Input inputOf(const QMouseEvent *event)
{
    const bool touch = event->source() != Qt::MouseEventNotSynthesized
        || event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
    return touch ? Hand::Input::Touch : Hand::Input::Mouse;
}

bool showsCursor(Hand::State state)
{
    return state == Hand::State::MousePressed || state == Hand::State::MouseDragging
        || state == Hand::State::Carried;
}

} // namespace

void PlayGround::watchHand()
{
    connect(&m_hand, &Hand::pickedUp, this, &PlayGround::pickedUp);
    connect(&m_hand, &Hand::stateChanged, this, &PlayGround::heldStateChanged);
    connect(&m_hand, &Hand::stateChanged, this, &PlayGround::updateLookActions);
    connect(&m_hand, &Hand::lookChanged, this, &PlayGround::heldLookChanged);
    connect(&m_hand, &Hand::shownMoved, this, [this](const QRectF &before, const QRectF &after) {
        updateShownArea(before);
        updateShownArea(after);
        if (!before.isEmpty() && !after.isEmpty() && m_keyboardFocusShown)
            notifyHeldMoved();
    });
    // A step or a picture given back has gathered the pictures anew already; otherwise only
    // the held one is gone.
    connect(&m_hand, &Hand::finished, this, [this] {
        if (m_keyboardFocusShown)
            viewport()->update(); // the frame goes back to the picture the keys reached
        heldTargetChanged();
        updateLookActions();
    });
}

// The word first: it is what the child waits for.
void PlayGround::pickedUp(const QString &elementId)
{
    const PaletteObject object = m_boards.palette().value(elementId);
    // Clicks in a hurry on one palette picture say its name once: a short word is over
    // before the next click, which would say it again.
    const QString fromPalette = m_hand.item() ? QString() : elementId;
    const bool saidJustNow = !fromPalette.isNull() && fromPalette == m_lastSpoken
        && m_lastSpokenAt.isValid() && m_lastSpokenAt.elapsed() < sameNameAgainMs;
    if (!saidJustNow) {
        m_host->playSound(object.sound);
        m_lastSpoken = fromPalette;
        m_lastSpokenAt.start();
    }
    makeHeldCursor();
    if (showsCursor(m_hand.state()))
        setCursor(m_heldCursor);
    heldTargetChanged();
    notifyAccessibleFocus();
}

// The held picture at its size on the screen, also drawn as the preview.
void PlayGround::makeHeldCursor()
{
    const QString elementId = m_hand.elementId();
    QSize size;
    if (m_hand.item() || !m_hand.look().isPlain()) {
        size = mapFromScene(QRectF(QPointF(0, 0), m_hand.size())).boundingRect().size();
    } else {
        const double scale = m_boards.palette().value(elementId).scale;
        const QRectF bounds = m_boards.renderer()->cache().elementBounds(elementId);
        const QSize viewSize = mapFromScene(bounds).boundingRect().size();
        size = QSize(qRound(scale * viewSize.width()), qRound(scale * viewSize.height()));
    }
    m_heldCursor = cursorFor(elementId, m_hand.look(), size.width(), size.height());
}

// The mouse cursor is the picture while it is held as one; drawn on the board, or with
// nothing held, it is the plain cursor again.
void PlayGround::heldStateChanged(Hand::State from, Hand::State to)
{
    if (from == Hand::State::Empty)
        return; // the pick-up sets the cursor once its picture is made
    if (showsCursor(to) && !showsCursor(from))
        setCursor(m_heldCursor);
    else if (!showsCursor(to) && (showsCursor(from) || to == Hand::State::Empty))
        setCursor(QCursor());
}

// Rendering a cursor picture and turning it into a cursor is the costly part of a pick-up, so
// each is made once per element and size; a new drawing empties the cache (see watchBoards).
QCursor PlayGround::cursorFor(const QString &elementId, const PictureLook &look, int width,
                              int height)
{
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(width)
                            .arg(height)
                            .arg(devicePixelRatioF())
                            .arg(int(look.mirrored))
                            .arg(look.turn)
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
    QImage picture = renderElement(*m_boards.renderer(), elementId, QSizeF(width, height),
                                   QPainter::TextAntialiasing, look);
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
    if (event->button() == Qt::LeftButton && !kept.isNull() && kept == pickedObject()
        && m_boards.renderer()->boundsOnElement(kept).contains(
            sceneAt(event->position().toPoint())))
        return;
    mousePressEvent(event);
}

void PlayGround::mousePressEvent(QMouseEvent *event)
{
    if (!scene() || event->button() != Qt::LeftButton)
        return;
    const QPoint viewPos = event->position().toPoint();
    const Hand::Input input = inputOf(event);
    showKeyboardFocus(false);
    m_doubleClickKeeps = QString();
    // On the palette a press takes the picture there in place of the one held, which goes back:
    // put down there, it would be hidden beside the board.
    if (m_hand.holding() && paletteAt(sceneAt(viewPos)).isNull()) {
        m_hand.press(input, handAt(viewPos));
        return;
    }
    m_hand.letGo();
    if (!pickUpAt(viewPos, input))
        return;
    m_pressPos = viewPos;
    m_doubleClickKeeps = pickedObject();
}

void PlayGround::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    if (!scene() || !m_hand.pressing() || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint viewPos = event->position().toPoint();
    m_hand.follow(sceneAt(viewPos),
                  (viewPos - m_pressPos).manhattanLength() >= QApplication::startDragDistance());
}

void PlayGround::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (scene() && event->button() == Qt::LeftButton)
        m_hand.release(handAt(event->position().toPoint()));
}

// The palette picture at a point of the scene, or a null string.
QString PlayGround::paletteAt(const QPointF &point)
{
    DrawingCache &drawing = m_boards.renderer()->cache();
    for (const PaletteObject &object : m_boards.palette()) {
        if (drawing.elementBounds(object.elementId).contains(point))
            return object.elementId;
    }
    return QString();
}

// A palette picture first, then the topmost placed one there.
bool PlayGround::pickUpAt(const QPoint &viewPos, Hand::Input input)
{
    const QPointF point = sceneAt(viewPos);
    const QString paletteId = paletteAt(point);
    if (!paletteId.isNull())
        return m_hand.pickUpNew(paletteId, input, point);
    QGraphicsItem *hit = scene()->itemAt(point, QTransform());
    if (!hit || hit->type() != ToDraw::Type)
        return false;
    return m_hand.pickUpPlaced(static_cast<ToDraw *>(hit), input, point);
}
