// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionmove.h"

#include "todraw.h"

ActionMove::ActionMove(ToDraw *item, const QPointF &pos, double zValue, const PictureLook &look)
    : m_item(item)
    , m_oldPos(item->pos())
    , m_oldZValue(item->zValue())
    , m_oldLook(item->look())
    , m_newPos(pos)
    , m_newZValue(zValue)
    , m_newLook(look)
{ }

ActionMove::ActionMove(ToDraw *item, const QPointF &pos, double zValue)
    : ActionMove(item, pos, zValue, item->look())
{ }

// The look first: the move tells the board's layer where the item arrives, in its new shape.
void ActionMove::undo()
{
    if (m_oldLook != m_newLook)
        m_item->setLook(m_item->themeScale(), m_oldLook);
    m_item->moveTo(m_oldPos, m_oldZValue);
}

void ActionMove::redo()
{
    if (m_oldLook != m_newLook)
        m_item->setLook(m_item->themeScale(), m_newLook);
    m_item->moveTo(m_newPos, m_newZValue);
}
