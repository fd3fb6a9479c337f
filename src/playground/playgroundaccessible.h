// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playground.h"

#include <QAccessibleWidget>
#include <QHash>

// The play area as assistive tools see it: its children are the pictures that keyboard play
// reaches (PlayGround::targets()), the one with the keyboard's focus being the focus child.
class PlayGroundAccessible : public QAccessibleWidget
{
public:
    explicit PlayGroundAccessible(PlayGround *view);
    ~PlayGroundAccessible() override;

    // For QAccessible::installFactory.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // Tells assistive tools of a change of the pictures: the ones gone and the ones come, and
    // a picture picked up or put down.
    void targetsChanged(const QList<PlayGround::Target> &before,
                        const QList<PlayGround::Target> &after);

    // Tells assistive tools that the pictures they were given have other names now.
    void namesChanged() const;

    // Where the target is among the view's targets, or -1; quick on a board of thousands.
    int indexOf(const PlayGround::Target &target) const;

private:
    PlayGround *view() const;
    void forgetGoneChildren() const;
    // The interface a tool was given for the target, or none.
    QAccessibleInterface *knownChild(const PlayGround::Target &target) const;

    // The children's interfaces by their target, kept in Qt's accessibility cache.
    mutable QHash<QString, QAccessible::Id> m_children;
    // The placed pictures' places among the targets, gathered when first asked after a change
    // (the targets are a new list after each).
    mutable QHash<const ToDraw *, int> m_placedIndex;
    mutable QList<PlayGround::Target> m_indexedTargets;
};
