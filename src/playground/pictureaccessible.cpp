// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureaccessible.h"

#include "playgroundaccessible.h"

#include <QCoreApplication>
#include <QWidget>

// Presents one target of the play area to assistive tools as a leaf: no QObject and no children of
// its own. Answers are worked out on request from the view and a stored copy of the target, and
// index() decides whether that target is still among the view's pictures. The view is held by a
// QPointer, so once it is destroyed the methods that need it answer null, empty or invalid.
PictureAccessible::PictureAccessible(PlayGround *view, const PlayGround::Target &target)
    : m_view(view)
    , m_target(target)
{ }

QString PictureAccessible::keyOf(const PlayGround::Target &target)
{
    // Tested before item, since a placed picture in the hand has both set. An item at address 4096
    // is "item 4096" on the board and "held 4096 bear" in the hand, so a pick-up changes the key.
    if (target.held)
        return QStringLiteral("held %1 %2").arg(quintptr(target.item)).arg(target.elementId);
    if (target.item)
        return QStringLiteral("item %1").arg(quintptr(target.item));
    return QStringLiteral("palette ") + target.elementId;
}

// Tools ask every picture whether it is still there after each change of a board of
// thousands: a search of the targets for each would take seconds.
int PictureAccessible::index() const
{
    if (!m_view)
        return -1;
    // The cast also gives null when the view has no interface or one of another kind; the plain
    // search below then serves.
    if (auto parent
        = dynamic_cast<PlayGroundAccessible *>(QAccessible::queryAccessibleInterface(m_view)))
        return parent->indexOf(m_target);
    return int(m_view->targets().indexOf(m_target));
}

bool PictureAccessible::isValid() const
{
    return m_leaving || index() >= 0;
}

QObject *PictureAccessible::object() const
{
    return nullptr;
}

QWindow *PictureAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *PictureAccessible::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QAccessibleInterface *PictureAccessible::child(int) const
{
    return nullptr;
}

int PictureAccessible::childCount() const
{
    return 0;
}

int PictureAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *PictureAccessible::childAt(int, int) const
{
    return nullptr;
}

QString PictureAccessible::text(QAccessible::Text type) const
{
    if (!m_view)
        return QString();
    switch (type) {
    case QAccessible::Name:
        return m_view->pictureName(m_target.elementId);
    case QAccessible::Description:
        return description();
    default:
        return QString();
    }
}

// A picture held on the board by the keys says where it is, one put down by them that it is
// on the board (see PlayGround::putDownTold).
QString PictureAccessible::description() const
{
    if (m_target.held && m_view->showsPreview()) {
        // Cells count from 1, so the null point (0, 0) can only mean off the area.
        const QPoint cell = m_view->heldCell();
        if (cell.isNull())
            return QCoreApplication::translate("PlayGround", "Held, off the board");
        // The row is y and the column x: QPoint(2, 4) reads "row 4, column 2".
        return QCoreApplication::translate("PlayGround", "Held, row %1, column %2")
            .arg(cell.y())
            .arg(cell.x());
    }
    if (m_target.held)
        return QCoreApplication::translate("PlayGround", "Held");
    if (m_target.item || m_view->putDownTold() == m_target.elementId)
        return QCoreApplication::translate("PlayGround", "On the board");
    return QCoreApplication::translate("PlayGround", "To pick up");
}

void PictureAccessible::setText(QAccessible::Text, const QString &) { }

// A picture gone may have taken its item with it: it has no place.
QRect PictureAccessible::rect() const
{
    if (!m_view || index() < 0)
        return QRect();
    const QRect inView = m_view->viewRect(m_target);
    // With the viewport's corner at (100, 50) on screen, a picture at (10, 20) in it is reported
    // at (110, 70).
    return inView.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role PictureAccessible::role() const
{
    return QAccessible::Graphic;
}

QAccessible::State PictureAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    // Returns before viewRect() is asked, as the item pointer of a picture gone may dangle.
    if (!m_view || index() < 0) {
        state.invalid = true;
        return state;
    }
    state.selected = m_target.held;
    // index() is not -1 here, so a focusIndex() of -1, no focus, cannot match.
    state.focused = m_view->hasFocus() && m_view->focusIndex() == index();
    if (!m_view->isVisible())
        state.invisible = true;
    else if (!m_view->viewport()->rect().intersects(m_view->viewRect(m_target)))
        state.offscreen = true;
    return state;
}
