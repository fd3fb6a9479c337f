// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand.h"

#include "boardset.h"
#include "todraw.h"

#include <utility>

Hand::Hand(BoardSet *boards, QObject *parent)
    : QObject(parent)
    , m_boards(boards)
{
    // The drawing the held picture belongs to is about to go.
    connect(m_boards, &BoardSet::gameboardAboutToChange, this, &Hand::letGo);
}

// A placed picture still held goes back to its board, if the boards are still there.
Hand::~Hand()
{
    blockSignals(true);
    letGo();
}

bool Hand::shown() const
{
    return m_state == State::TouchPressed || m_state == State::TouchDragging
        || m_state == State::Shown;
}

bool Hand::pressing() const
{
    return m_state == State::MousePressed || m_state == State::MouseDragging
        || m_state == State::TouchPressed || m_state == State::TouchDragging;
}

QSizeF Hand::size() const
{
    if (m_elementId.isNull())
        return QSizeF();
    return m_boards->placedSize(m_elementId, m_look);
}

bool Hand::setLook(const PictureLook &look)
{
    if (!holding() || look == m_look)
        return false;
    const QRectF before = shownRect();
    m_look = look;
    emit lookChanged();
    if (shown())
        emit shownMoved(before, shownRect());
    return true;
}

QRectF Hand::shownRect() const
{
    if (!shown())
        return QRectF();
    const QSizeF held = size();
    return QRectF(m_centre - QPointF(held.width() / 2, held.height() / 2), held);
}

bool Hand::pickUpNew(const QString &elementId, Input input, const QPointF &at)
{
    if (holding() || !m_boards->palette().contains(elementId))
        return false;
    m_elementId = elementId;
    m_look = PictureLook();
    begin(input, at);
    return true;
}

bool Hand::pickUpPlaced(ToDraw *item, Input input, const QPointF &at)
{
    if (holding())
        return false;
    m_item = m_boards->takeItem(item);
    if (!m_item)
        return false;
    m_elementId = m_item->elementId();
    m_look = m_item->look();
    begin(input, at);
    return true;
}

// The pick-up is told first, with the state already set: its word is what the child waits
// for, and what follows a change of state (the tool bar's buttons) can wait for it.
void Hand::begin(Input input, const QPointF &at)
{
    m_centre = at;
    const State from = m_state;
    switch (input) {
    case Input::Mouse:
        m_state = State::MousePressed;
        break;
    case Input::Touch:
        m_state = State::TouchPressed;
        break;
    case Input::Keys:
        m_state = State::Shown;
        break;
    }
    emit pickedUp(m_elementId);
    if (from != m_state)
        emit stateChanged(from, m_state);
    emit shownMoved(QRectF(), shownRect());
}

void Hand::setState(State state)
{
    const State from = std::exchange(m_state, state);
    if (from != state)
        emit stateChanged(from, state);
}

void Hand::moveShownTo(const QPointF &at)
{
    if (at == m_centre)
        return;
    const QRectF before = shownRect();
    m_centre = at;
    emit shownMoved(before, shownRect());
}

void Hand::press(Input input, const QPointF &at)
{
    if (!holding())
        return;
    if (input != Input::Touch) {
        putDown(at);
        return;
    }
    // A finger puts down where it leaves the screen, after it has shown where.
    const QRectF before = shownRect();
    setState(State::TouchDragging);
    m_centre = at;
    emit shownMoved(before, shownRect());
}

void Hand::follow(const QPointF &at, bool beyondDragDistance)
{
    if (beyondDragDistance && m_state == State::MousePressed)
        setState(State::MouseDragging);
    else if (beyondDragDistance && m_state == State::TouchPressed)
        setState(State::TouchDragging);
    if (shown())
        moveShownTo(at);
}

// The end of a drag puts the picture down exactly as a second click there would; a press that
// only picked up leaves the picture in the hand.
void Hand::release(const QPointF &at)
{
    switch (m_state) {
    case State::MouseDragging:
    case State::TouchDragging:
        putDown(at);
        break;
    case State::MousePressed:
        setState(State::Carried);
        break;
    case State::TouchPressed:
        setState(State::Shown);
        break;
    default:
        break;
    }
}

void Hand::moveBy(const QPointF &start, const QPointF &delta, const QRectF &limits)
{
    if (!holding())
        return;
    if (!shown()) {
        m_centre = start;
        setState(State::Shown);
        emit shownMoved(QRectF(), shownRect());
    }
    const QPointF next = m_centre + delta;
    moveShownTo(QPointF(qBound(limits.left(), next.x(), limits.right()),
                        qBound(limits.top(), next.y(), limits.bottom())));
}

void Hand::putDown(const QPointF &at)
{
    if (holding())
        finish(Ending::PutDown, at);
}

bool Hand::letGo()
{
    if (!holding())
        return false;
    finish(Ending::LetGo, QPointF());
    return true;
}

// A picture put down with less than a quarter of it in the background area's visible part would
// be all but hidden: a child would not find it again.
bool Hand::showsEnough(const QRectF &placed) const
{
    const QRectF visible
        = m_boards->backgroundRect().intersected(m_boards->drawingRect()).intersected(placed);
    const double area = placed.width() * placed.height();
    return !visible.isEmpty() && visible.width() * visible.height() >= area / 4;
}

// Every hold ends here. The state is empty before the boards hear of the picture, so that
// whatever the put-down sets off finds nothing held.
void Hand::finish(Ending ending, const QPointF &at)
{
    const QRectF before = shownRect();
    const QSizeF held = size();
    const QPointF topLeft(at.x() - held.width() / 2, at.y() - held.height() / 2);
    const bool onBoard = showsEnough(QRectF(topLeft, held));
    // The sound before anything else the put-down does (the cursor, the step, the repaint).
    if (ending == Ending::PutDown && (onBoard || m_item))
        emit effect(onBoard ? SoundEffect::PutDown : SoundEffect::TakeOff);
    const QString elementId = std::exchange(m_elementId, QString());
    const PictureLook look = std::exchange(m_look, PictureLook());
    std::unique_ptr<ToDraw> item = std::move(m_item);
    setState(State::Empty);
    if (ending == Ending::LetGo)
        m_boards->putBackItem(std::move(item));
    else if (item && onBoard)
        m_boards->moveItem(std::move(item), topLeft, look);
    else if (item)
        m_boards->removeItem(std::move(item));
    else if (onBoard)
        m_boards->addItem(elementId, topLeft, look);
    if (!before.isEmpty())
        emit shownMoved(before, QRectF());
    emit finished();
}
