// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionmove.h"

#include "todraw.h"

ActionMove::ActionMove(ToDraw *item, const QPointF &pos, double zValue)
    : m_item(item)
    , m_oldPos(item->pos())
    , m_oldZValue(item->zValue())
    , m_newPos(pos)
    , m_newZValue(zValue)
{ }

void ActionMove::undo()
{
    m_item->moveTo(m_oldPos, m_oldZValue);
}

void ActionMove::redo()
{
    m_item->moveTo(m_newPos, m_newZValue);
}
