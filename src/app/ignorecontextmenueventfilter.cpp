// SPDX-License-Identifier: GPL-3.0-or-later
#include "ignorecontextmenueventfilter.h"

#include <QEvent>

// Returning true stops the event; false lets other events through.
bool IgnoreContextMenuEventFilter::eventFilter(QObject *, QEvent *event)
{
    return event->type() == QEvent::ContextMenu;
}
