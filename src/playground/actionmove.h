// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QUndoCommand>

class ToDraw;

// Moves an item on its board and brings it to the top. The item belongs to its scene, which
// the command's history must not outlive.
class ActionMove : public QUndoCommand
{
public:
    // From where the item is now to pos at zValue.
    ActionMove(ToDraw *item, const QPointF &pos, double zValue);

    void undo() override;
    void redo() override;

private:
    ToDraw *m_item = nullptr;
    QPointF m_oldPos;
    double m_oldZValue = 0;
    QPointF m_newPos;
    double m_newZValue = 0;
};
