// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionmove.h"

#include "todraw.h"

#include <QGraphicsScene>

// Swaps an item's position and z value with stored ones, so undo and redo are the same step and
// must alternate.
ActionMove::ActionMove(ToDraw *item, const QPointF &newPos, double newZValue, QGraphicsScene *scene)
    : m_item(item)
    , m_zValue(newZValue)
    , m_scene(scene)
{
    const QRectF rect = m_scene->sceneRect();
    // Kept as a fraction to follow a resized scene: 200 of 800 is 0.25, which gives 400 of 1600.
    m_xFraction = newPos.x() / rect.width();
    m_yFraction = newPos.y() / rect.height();
}

void ActionMove::undo()
{
    redo();
}

void ActionMove::redo()
{
    const QPointF oldPos = m_item->pos();
    const double oldZValue = m_item->zValue();
    QRectF rect = m_scene->sceneRect();
    m_item->moveTo(QPointF(m_xFraction * rect.width(), m_yFraction * rect.height()), m_zValue);
    rect = m_scene->sceneRect();
    m_xFraction = oldPos.x() / rect.width();
    m_yFraction = oldPos.y() / rect.height();
    m_zValue = oldZValue;
}
