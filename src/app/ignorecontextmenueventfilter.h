// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Swallows context-menu events, so a right-click on the toolbar opens no menu.
class IgnoreContextMenuEventFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};
