// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "atspinotice.h"
#include "playgroundaccessible.h"
#include "playgroundhost.h"
#include "todraw.h"

#include <QAccessible>
#include <QGraphicsScene>
#include <QKeyEvent>

#include <cmath>
#include <utility>

QList<PlayGround::Target> PlayGround::collectTargets() const
{
    QList<Target> result;
    if (!m_boards.scene())
        return result;
    for (const QString &id : m_boards.paletteOrder())
        result.append({ id, nullptr, false });
    const QList<QGraphicsItem *> items = m_boards.scene()->items(Qt::AscendingOrder);
    result.reserve(result.size() + items.size() + 1);
    for (QGraphicsItem *item : items) {
        if (item->type() == ToDraw::Type) {
            auto placed = static_cast<ToDraw *>(item);
            result.append({ placed->elementId(), placed, false });
        }
    }
    if (m_hand.holding())
        result.append({ m_hand.elementId(), m_hand.item(), true });
    return result;
}

namespace {

// An assistive tool, or an update handler (as the tests install), hears accessibility events.
// With neither, telling of a load of 10,000 pictures would make an interface for each, a
// third of the load's time.
bool anyoneListens()
{
    if (QAccessible::isActive())
        return true;
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    return handler != nullptr;
}

} // namespace

// Assistive tools are told which pictures came and went: a change of the board, a pick-up, a
// put-down, another gameboard.
void PlayGround::targetsChanged()
{
    setTargets(collectTargets());
}

// A pick-up changes only the held picture, which is the last target: the board's thousands
// need not be gathered again.
void PlayGround::heldTargetChanged()
{
    QList<Target> after = m_targets;
    if (!after.isEmpty() && after.last().held)
        after.removeLast();
    if (ToDraw *item = m_hand.item())
        after.removeOne({ item->elementId(), item, false });
    if (m_hand.holding())
        after.append({ m_hand.elementId(), m_hand.item(), true });
    setTargets(std::move(after));
}

void PlayGround::setTargets(QList<Target> after)
{
    const QList<Target> before = std::exchange(m_targets, std::move(after));
    if (before == m_targets || !anyoneListens())
        return;
    if (auto view
        = dynamic_cast<PlayGroundAccessible *>(QAccessible::queryAccessibleInterface(this)))
        view->targetsChanged(before, m_targets);
}

void PlayGround::picturesRenamed()
{
    if (!anyoneListens())
        return;
    if (auto view
        = dynamic_cast<PlayGroundAccessible *>(QAccessible::queryAccessibleInterface(this)))
        view->namesChanged();
}

// What is held has the focus; otherwise the picture the keys last reached, if it is still there.
int PlayGround::focusIndex() const
{
    const QList<Target> all = targets();
    if (m_hand.holding())
        return int(all.size()) - 1;
    return int(all.indexOf(m_focus));
}

QRect PlayGround::viewRect(const Target &target) const
{
    if (target.held) {
        if (m_hand.shown())
            return screenRect(m_hand.shownRect());
        // Held as the mouse cursor: centred on it.
        const QSizeF size = m_hand.size() * transform().m11();
        const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
        return QRect(at - QPoint(qRound(size.width() / 2), qRound(size.height() / 2)),
                     size.toSize());
    }
    if (target.item)
        return screenRect(target.item->sceneBoundingRect(), true);
    return screenRect(m_boards.renderer()->boundsOnElement(target.elementId));
}

// Keys for the play area itself; a held picture takes Esc before the window's shortcuts.
bool PlayGround::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && m_hand.holding()) {
        auto key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QGraphicsView::event(event);
}

void PlayGround::keyPressEvent(QKeyEvent *event)
{
    if (!keyboardKey(event))
        QGraphicsView::keyPressEvent(event);
}

bool PlayGround::keyboardKey(QKeyEvent *event)
{
    if (!scene() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (lookKey(event))
        return true;
    const bool small = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        return letGoByKeys();
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A key held down (or a switch held) must not pick up and put down by turns.
        if (!event->isAutoRepeat())
            keyboardSelect();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        const int dx = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        const int dy = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
        if (m_hand.holding())
            stepHeld(dx, dy, small);
        else
            moveFocusToward(dx, dy);
        return true;
    }
    default:
        return false;
    }
}

// Tab and Backtab stay in the play area: they move the focus frame through the pictures.
bool PlayGround::focusNextPrevChild(bool next)
{
    if (!scene())
        return QGraphicsView::focusNextPrevChild(next);
    if (!m_hand.holding())
        moveFocus(next ? 1 : -1);
    return true;
}

void PlayGround::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    if (m_keyboardFocusShown)
        viewport()->update();
}

void PlayGround::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView::focusOutEvent(event);
    if (m_keyboardFocusShown)
        viewport()->update();
}

// Enter or Space: picks up the picture with the focus, or puts down the one held where its
// preview is. A palette picture starts in the middle of the background area, a placed one
// where it lies.
void PlayGround::keyboardSelect()
{
    showKeyboardFocus(true);
    setPutDownTold(QString());
    if (m_hand.holding()) {
        if (!m_hand.shown())
            stepHeld(0, 0, false);
        putDownByKeys();
        return;
    }
    const QList<Target> all = targets();
    int index = focusIndex();
    if (index < 0) {
        if (all.isEmpty())
            return;
        index = 0;
        m_focus = all.first();
    }
    const Target &target = all.at(index);
    viewport()->update(); // the frame moves from the picture to the one held
    if (target.item) {
        const QSizeF size = target.item->placedRect().size();
        QPointF centre = target.item->pos() + QPointF(size.width() / 2, size.height() / 2);
        // Its middle may lie past the area's edge, on the palette's side (placed left to
        // right): the picture is shown where the screen shows it, on the board's side.
        if (m_swap.swaps())
            centre = viewportTransform().inverted().map(
                m_swap.ontoArea(viewportTransform().map(centre)));
        m_hand.pickUpPlaced(target.item, Hand::Input::Keys, centre);
    } else {
        m_hand.pickUpNew(target.elementId, Hand::Input::Keys, backgroundRect().center());
    }
}

void PlayGround::moveFocus(int step)
{
    const QList<Target> all = targets();
    if (all.isEmpty())
        return;
    const int count = int(all.size());
    const int index = focusIndex();
    const int next
        = index < 0 ? (step > 0 ? 0 : count - 1) : ((index + step) % count + count) % count;
    m_focus = all.at(next);
    setPutDownTold(QString());
    showKeyboardFocus(true);
    viewport()->update();
    updateLookActions();
    notifyAccessibleFocus();
}

QRectF PlayGround::sceneRectOf(const Target &target) const
{
    return target.item ? target.item->sceneBoundingRect()
                       : m_boards.renderer()->boundsOnElement(target.elementId);
}

// The arrows go as the screen shows the pictures: to the nearest one in that direction among
// the palette's (its rows and columns) or among the placed ones. One that lies mostly to the
// side counts twice its distance there, so that Down keeps to the column.
void PlayGround::moveFocusToward(int dx, int dy)
{
    const QList<Target> all = targets();
    const int index = focusIndex();
    if (index < 0) {
        moveFocus(dx + dy > 0 ? 1 : -1);
        return;
    }
    const Target &from = all.at(index);
    const QRectF fromRect = sceneRectOf(from);
    const double reach = (dx != 0 ? fromRect.width() : fromRect.height()) / 4;
    int best = -1;
    double bestScore = 0;
    for (int i = 0; i < all.size(); ++i) {
        const Target &to = all.at(i);
        if (i == index || to.held || (to.item == nullptr) != (from.item == nullptr))
            continue;
        const QPointF offset = sceneRectOf(to).center() - fromRect.center();
        const double along = offset.x() * dx + offset.y() * dy;
        const double aside = std::abs(offset.x() * dy) + std::abs(offset.y() * dx);
        if (along <= reach)
            continue;
        const double score = along + 2 * aside;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best < 0)
        return;
    m_focus = all.at(best);
    showKeyboardFocus(true);
    viewport()->update();
    notifyAccessibleFocus();
}

// Steps of a twentieth of the background area's longer side, a hundredth with Shift; the
// picture stays within the drawing, so it can be put down outside the area but not lost.
// Held with the mouse, the keys take it over from where the cursor is.
void PlayGround::stepHeld(int dx, int dy, bool small)
{
    showKeyboardFocus(true);
    QPointF start = m_hand.centre();
    if (!m_hand.shown()) {
        const QPoint cursorAt = viewport()->mapFromGlobal(QCursor::pos());
        start
            = viewport()->rect().contains(cursorAt) ? sceneAt(cursorAt) : backgroundRect().center();
    }
    const QRectF area = backgroundRect();
    const double step = qMax(area.width(), area.height()) / (small ? 100.0 : 20.0);
    const QPointF delta(dx * step, dy * step);
    if (!m_swap.swaps()) {
        m_hand.moveBy(start, delta, m_boards.drawingRect());
        return;
    }
    // The steps go as the screen shows the sides: from the board onto the palette and back.
    const QTransform toView = viewportTransform();
    const QRectF shown = toView.mapRect(m_boards.drawingRect());
    QPointF next = m_swap.toScreen(QRectF(toView.map(start), QSizeF())).center()
        + QPointF(delta.x() * toView.m11(), delta.y() * toView.m22());
    next = QPointF(qBound(shown.left(), next.x(), shown.right() - 0.01),
                   qBound(shown.top(), next.y(), shown.bottom()));
    const QPointF at = toView.inverted().map(m_swap.toView(next));
    m_hand.moveBy(start, at - start, m_boards.drawingRect());
}

void PlayGround::showKeyboardFocus(bool shown)
{
    if (m_keyboardFocusShown == shown)
        return;
    m_keyboardFocusShown = shown;
    viewport()->update();
    updateLookActions();
}

// The frame goes back to the picture the keys reached, and a screen reader follows it: without
// a focus event it would stay on the held picture, which is gone. A palette picture put on the
// board is heard as being there (PictureAccessible's description) until the next key.
void PlayGround::putDownByKeys()
{
    const bool fromPalette = !m_hand.item();
    const QString elementId = m_hand.elementId();
    const qsizetype before = m_boards.scene()->items().size();
    const bool onArea = m_swap.onAreaSide(screenRect(m_hand.shownRect()).center());
    m_hand.putDown(onArea ? m_hand.centre() : nowhereInScene());
    if (fromPalette && m_boards.scene()->items().size() > before)
        setPutDownTold(elementId);
    notifyAccessibleFocus();
}

// Tools keep what they read of a picture: its description is told again when this changes it.
void PlayGround::setPutDownTold(const QString &elementId)
{
    if (m_putDownTold == elementId)
        return;
    const QString before = std::exchange(m_putDownTold, elementId);
    for (const QString &changed : { before, elementId })
        notifyAccessibleChild(int(m_targets.indexOf(Target { changed, nullptr, false })),
                              QAccessible::DescriptionChanged);
}

bool PlayGround::letGoByKeys()
{
    if (!m_hand.letGo())
        return false;
    notifyAccessibleFocus();
    return true;
}

// A step of the held picture into another row or column: a screen reader hears where it is
// now (its description). Steps within one cell would say the same again.
void PlayGround::notifyHeldMoved()
{
    if (!m_hand.holding())
        return;
    const QPoint cell = heldCell();
    if (std::exchange(m_heldCellTold, cell) != cell)
        notifyAccessibleChild(int(m_targets.size()) - 1, QAccessible::DescriptionChanged);
}

QPoint PlayGround::heldCell() const
{
    const QRectF area = backgroundRect();
    const QPointF at = m_hand.centre();
    if (!m_hand.shown() || area.isEmpty() || !area.contains(at))
        return QPoint();
    const int side = heldGridSide();
    const int column = qBound(1, int((at.x() - area.left()) * side / area.width()) + 1, side);
    const int row = qBound(1, int((at.y() - area.top()) * side / area.height()) + 1, side);
    return QPoint(column, row);
}

void PlayGround::notifyAccessibleFocus()
{
    if (hasFocus())
        notifyAccessibleChild(focusIndex(), QAccessible::Focus);
}

void PlayGround::notifyAccessibleChild(int index, QAccessible::Event type)
{
    if (!QAccessible::isActive() || index < 0)
        return;
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface *child = view ? view->child(index) : nullptr;
    if (!child)
        return;
    if (type == QAccessible::DescriptionChanged) {
        AtSpiNotice::descriptionChanged(child);
        return;
    }
    QAccessibleEvent event(child, type);
    QAccessible::updateAccessibility(&event);
}
