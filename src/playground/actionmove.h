// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picturelook.h"

#include <QPointF>
#include <QUndoCommand>

class ToDraw;

// Moves an item on its board, to the top or where it is, and gives it a look. The item
// belongs to its scene, which the command's history must not outlive.
class ActionMove : public QUndoCommand
{
public:
    // From where and how the item is now to pos at zValue in look (or as it is).
    ActionMove(ToDraw *item, const QPointF &pos, double zValue, const PictureLook &look);
    ActionMove(ToDraw *item, const QPointF &pos, double zValue);

    void undo() override;
    void redo() override;

private:
    ToDraw *m_item = nullptr;
    QPointF m_oldPos;
    double m_oldZValue = 0;
    PictureLook m_oldLook;
    QPointF m_newPos;
    double m_newZValue = 0;
    PictureLook m_newLook;
};
