// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>

class QGraphicsScene;
class QPointF;
class ToDraw;

// Moves an item and brings it to the top; swaps the one state the item does not have.
class ActionMove : public QUndoCommand
{
public:
    ActionMove(ToDraw *item, const QPointF &newPos, double newZValue, QGraphicsScene *scene);

    void undo() override;
    void redo() override;

private:
    ToDraw *m_item = nullptr;
    double m_xFraction = 0;
    double m_yFraction = 0;
    double m_zValue = 0;
    QGraphicsScene *m_scene = nullptr;
};
