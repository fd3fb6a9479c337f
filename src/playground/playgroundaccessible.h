// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class PlayGround;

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

private:
    PlayGround *view() const;
    void forgetGoneChildren() const;

    // The children's interfaces by their target, kept in Qt's accessibility cache.
    mutable QHash<QString, QAccessible::Id> m_children;
};
