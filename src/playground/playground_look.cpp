// SPDX-License-Identifier: GPL-3.0-or-later
// Making a picture bigger, smaller, mirrored or turned: keys, the wheel, two fingers and the
// window's actions, for the picture held or the placed one in the keyboard's frame.
#include "playground.h"

#include "playgroundhost.h"
#include "todraw.h"

#include <QAction>
#include <QKeyEvent>
#include <QTouchEvent>
#include <QWheelEvent>

namespace {

PictureLook changed(const PictureLook &look, PlayGround::LookChange change)
{
    switch (change) {
    case PlayGround::LookChange::Bigger:
        return look.resized(1);
    case PlayGround::LookChange::Smaller:
        return look.resized(-1);
    case PlayGround::LookChange::Mirror:
        return look.flipped();
    case PlayGround::LookChange::TurnRight:
        return look.turned(1);
    case PlayGround::LookChange::TurnLeft:
        return look.turned(-1);
    }
    return look;
}

SoundEffect effectOf(PlayGround::LookChange change)
{
    switch (change) {
    case PlayGround::LookChange::Bigger:
        return SoundEffect::Bigger;
    case PlayGround::LookChange::Smaller:
        return SoundEffect::Smaller;
    case PlayGround::LookChange::Mirror:
        return SoundEffect::Mirror;
    case PlayGround::LookChange::TurnRight:
    case PlayGround::LookChange::TurnLeft:
        break;
    }
    return SoundEffect::Turn;
}

// A mouse wheel's notch is 15 degrees, in eighths of a degree.
constexpr int wheelNotch = 120;

} // namespace

// The placed picture the keys reached, while their frame is shown and nothing is held.
ToDraw *PlayGround::framedItem() const
{
    if (m_hand.holding() || !m_keyboardFocusShown || !m_focus.item)
        return nullptr;
    const QList<Target> all = targets();
    return all.contains(m_focus) ? m_focus.item : nullptr;
}

bool PlayGround::canChangeLook(LookChange change) const
{
    if (m_hand.holding())
        return changed(m_hand.look(), change) != m_hand.look();
    const ToDraw *item = framedItem();
    return item && changed(item->look(), change) != item->look();
}

bool PlayGround::changeLook(LookChange change)
{
    if (!canChangeLook(change))
        return false;
    m_host->playEffect(effectOf(change));
    if (m_hand.holding())
        return m_hand.setLook(changed(m_hand.look(), change));
    ToDraw *item = framedItem();
    m_boards.changeLook(item, changed(item->look(), change));
    viewport()->update(); // the frame follows the picture
    return true;
}

void PlayGround::connectLookAction(QAction *action, LookChange change)
{
    connect(action, &QAction::triggered, this, [this, change] { changeLook(change); });
    m_lookActions.push_back({ action, change });
    action->setEnabled(canChangeLook(change));
}

void PlayGround::updateLookActions()
{
    for (const LookAction &each : m_lookActions) {
        if (each.action)
            each.action->setEnabled(canChangeLook(each.change));
    }
}

// The held picture looks otherwise: its cursor, or its preview, is made anew.
void PlayGround::heldLookChanged()
{
    makeHeldCursor();
    if (m_hand.state() == Hand::State::MousePressed || m_hand.state() == Hand::State::MouseDragging
        || m_hand.state() == Hand::State::Carried)
        setCursor(m_heldCursor);
    updateLookActions();
}

// + and - (also = , the + key without Shift on many keyboards), M, R and Shift+R.
bool PlayGround::lookKey(QKeyEvent *event)
{
    LookChange change;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        change = LookChange::Bigger;
        break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        change = LookChange::Smaller;
        break;
    case Qt::Key_M:
        change = LookChange::Mirror;
        break;
    case Qt::Key_R:
        change = (event->modifiers() & Qt::ShiftModifier) ? LookChange::TurnLeft
                                                          : LookChange::TurnRight;
        break;
    default:
        return false;
    }
    changeLook(change);
    return true;
}

// Each notch one size step, up bigger; a touchpad's small turns add up to notches.
void PlayGround::wheelEvent(QWheelEvent *event)
{
    if (!scene())
        return;
    event->accept();
    m_wheelAngle += event->angleDelta().y();
    while (m_wheelAngle >= wheelNotch) {
        m_wheelAngle -= wheelNotch;
        changeLook(LookChange::Bigger);
    }
    while (m_wheelAngle <= -wheelNotch) {
        m_wheelAngle += wheelNotch;
        changeLook(LookChange::Smaller);
    }
}

// Touch events pass on as ever (the first finger makes the mouse events that pick up and put
// down); a second finger only adds the pinch and the turn.
bool PlayGround::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        twoFingers(static_cast<QTouchEvent *>(event));
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

void PlayGround::twoFingers(QTouchEvent *event)
{
    QList<QPointF> down;
    for (const QEventPoint &point : event->points()) {
        if (point.state() != QEventPoint::Released)
            down.append(point.position());
    }
    if (down.size() != 2 || event->type() == QEvent::TouchEnd
        || event->type() == QEvent::TouchCancel) {
        m_twoFingers.end();
        return;
    }
    const QPointF first = down.at(0);
    const QPointF second = down.at(1);
    if (!m_twoFingers.active()) {
        m_twoFingers.start(first, second);
        return;
    }
    const TwoFingers::Steps steps = m_twoFingers.move(first, second);
    for (int i = 0; i < qAbs(steps.size); ++i)
        changeLook(steps.size > 0 ? LookChange::Bigger : LookChange::Smaller);
    for (int i = 0; i < qAbs(steps.turn); ++i)
        changeLook(steps.turn > 0 ? LookChange::TurnRight : LookChange::TurnLeft);
}
