// SPDX-License-Identifier: GPL-3.0-or-later
#include "playgroundaccessible.h"

#include "atspinotice.h"
#include "pictureaccessible.h"

#include <QSet>

namespace {

using Target = PlayGround::Target;

void send(QAccessibleInterface *iface, QAccessible::Event type)
{
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

QSet<QString> keysOf(const QList<Target> &targets)
{
    QSet<QString> keys;
    keys.reserve(targets.size());
    for (const Target &target : targets)
        keys.insert(PictureAccessible::keyOf(target));
    return keys;
}

// Whether a target that came is the picture just picked up, or the one just put down on the
// board (the held item itself, or a new item of the held palette picture).
bool heldOrLetGo(const Target &came, const QList<Target> &before, const QList<Target> &after)
{
    if (came.held)
        return true;
    const bool heldBefore = !before.isEmpty() && before.last().held;
    const bool heldAfter = !after.isEmpty() && after.last().held;
    if (!came.item || !heldBefore || heldAfter)
        return false;
    const Target &held = before.last();
    return held.item ? held.item == came.item : held.elementId == came.elementId;
}

} // namespace

PlayGroundAccessible::PlayGroundAccessible(PlayGround *view)
    : QAccessibleWidget(view, QAccessible::Canvas)
{ }

// The children are not objects, so nothing else deletes their interfaces.
PlayGroundAccessible::~PlayGroundAccessible()
{
    for (QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *PlayGroundAccessible::create(const QString &, QObject *object)
{
    if (auto view = qobject_cast<PlayGround *>(object))
        return new PlayGroundAccessible(view);
    return nullptr;
}

PlayGround *PlayGroundAccessible::view() const
{
    return static_cast<PlayGround *>(widget());
}

int PlayGroundAccessible::childCount() const
{
    return int(view()->targets().size());
}

QAccessibleInterface *PlayGroundAccessible::child(int index) const
{
    const QList<PlayGround::Target> targets = view()->targets();
    if (index < 0 || index >= targets.size())
        return nullptr;
    // Pictures come and go; their interfaces go with them before the cache grows much.
    if (m_children.size() > 2 * targets.size() + 64)
        forgetGoneChildren();
    const PlayGround::Target &target = targets.at(index);
    const QString key = PictureAccessible::keyOf(target);
    const QAccessible::Id known = m_children.value(key);
    if (known) {
        QAccessibleInterface *cached = QAccessible::accessibleInterface(known);
        if (cached && cached->isValid())
            return cached;
        QAccessible::deleteAccessibleInterface(known);
    }
    auto picture = new PictureAccessible(view(), target);
    m_children.insert(key, QAccessible::registerAccessibleInterface(picture));
    return picture;
}

// A child is still there when its key names its own target: asking each child whether it is
// valid would search every target for it, for each of thousands after a load.
void PlayGroundAccessible::forgetGoneChildren() const
{
    const QList<Target> targets = view()->targets();
    QHash<QString, Target> shown;
    shown.reserve(targets.size());
    for (const Target &target : targets)
        shown.insert(PictureAccessible::keyOf(target), target);
    for (auto it = m_children.begin(); it != m_children.end();) {
        auto iface = static_cast<PictureAccessible *>(QAccessible::accessibleInterface(it.value()));
        const auto found = shown.constFind(it.key());
        if (iface && found != shown.constEnd() && *found == iface->target()) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it.value());
        it = m_children.erase(it);
    }
}

int PlayGroundAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || child->parent() != this || child->object())
        return -1;
    return static_cast<const PictureAccessible *>(child)->index();
}

// The topmost picture there, as a click would find it: the held one, placed ones from the top,
// then the palette.
QAccessibleInterface *PlayGroundAccessible::childAt(int x, int y) const
{
    const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QList<PlayGround::Target> targets = view()->targets();
    for (int i = int(targets.size()) - 1; i >= 0; --i) {
        if (view()->viewRect(targets.at(i)).contains(at))
            return child(i);
    }
    return nullptr;
}

QAccessibleInterface *PlayGroundAccessible::knownChild(const Target &target) const
{
    auto known = static_cast<PictureAccessible *>(
        QAccessible::accessibleInterface(m_children.value(PictureAccessible::keyOf(target))));
    return known && known->target() == target ? known : nullptr;
}

int PlayGroundAccessible::indexOf(const Target &target) const
{
    const QList<Target> targets = view()->targets();
    if (target.item && !target.held) {
        if (!m_indexedTargets.isSharedWith(targets)) {
            m_placedIndex.clear();
            for (int i = 0; i < targets.size(); ++i) {
                if (targets.at(i).item && !targets.at(i).held)
                    m_placedIndex.insert(targets.at(i).item, i);
            }
            m_indexedTargets = targets;
        }
        const int found = m_placedIndex.value(target.item, -1);
        return found >= 0 && targets.at(found) == target ? found : -1;
    }
    // The palette's pictures and the held one, a few dozen.
    for (int i = 0; i < targets.size(); ++i) {
        if ((!targets.at(i).item || targets.at(i).held) && targets.at(i) == target)
            return i;
    }
    return -1;
}

// A picture no tool was given an interface for needs no word of its going. Only the pictures
// that went and came are told of: Qt 6.4 turns an ObjectReorder of the area into one
// ChildrenChanged per picture, with a plain string where a variant belongs, which screen
// readers drop with a warning each.
void PlayGroundAccessible::targetsChanged(const QList<Target> &before, const QList<Target> &after)
{
    const QSet<QString> keysBefore = keysOf(before);
    const QSet<QString> keysAfter = keysOf(after);
    for (const Target &gone : before) {
        if (keysAfter.contains(PictureAccessible::keyOf(gone)))
            continue;
        if (auto iface = static_cast<PictureAccessible *>(knownChild(gone))) {
            iface->setLeaving(true);
            send(iface, QAccessible::ObjectDestroyed);
            iface->setLeaving(false);
        }
    }
    for (int i = 0; i < after.size(); ++i) {
        const Target &came = after.at(i);
        if (keysBefore.contains(PictureAccessible::keyOf(came)))
            continue;
        QAccessibleInterface *iface = child(i);
        send(iface, QAccessible::ObjectCreated);
        if (!heldOrLetGo(came, before, after))
            continue;
        QAccessible::State selected;
        selected.selected = true;
        QAccessibleStateChangeEvent stateChange(iface, selected);
        QAccessible::updateAccessibility(&stateChange);
        AtSpiNotice::descriptionChanged(iface);
    }
}

// As with a change of the pictures, only those a tool was given an interface for: an
// interface for each of thousands would be made only to tell of it.
void PlayGroundAccessible::namesChanged() const
{
    const QList<Target> targets = view()->targets();
    for (const Target &target : targets) {
        if (QAccessibleInterface *iface = knownChild(target))
            send(iface, QAccessible::NameChanged);
    }
}

QAccessibleInterface *PlayGroundAccessible::focusChild() const
{
    if (!view()->hasFocus())
        return nullptr;
    const int index = view()->focusIndex();
    return index >= 0 ? child(index) : nullptr;
}
