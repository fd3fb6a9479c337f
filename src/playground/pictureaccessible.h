// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playground.h"

#include <QAccessibleInterface>
#include <QPointer>

// A picture of the play area for assistive tools: a palette picture, a placed one or the one
// held, named by its picture's name, with its extents on screen.
class PictureAccessible : public QAccessibleInterface
{
public:
    PictureAccessible(PlayGround *view, const PlayGround::Target &target);

    // The key a target's interface is kept by: the same picture keeps its interface.
    static QString keyOf(const PlayGround::Target &target);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int index() const;
    const PlayGround::Target &target() const { return m_target; }

    // Qt 6.4's bridge tells of a child's going only while the child is valid, which a picture
    // gone is not: it is valid again for that one event.
    void setLeaving(bool leaving) { m_leaving = leaving; }

private:
    QString description() const;

    QPointer<PlayGround> m_view;
    PlayGround::Target m_target;
    bool m_leaving = false;
};
