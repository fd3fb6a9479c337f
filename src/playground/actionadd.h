// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>

class QGraphicsScene;
class ToDraw;

// Puts a new item on the board; owns the item while it is undone.
class ActionAdd : public QUndoCommand
{
public:
    ActionAdd(ToDraw *item, QGraphicsScene *scene);
    ~ActionAdd() override;

    void undo() override;
    void redo() override;

private:
    ToDraw *m_item = nullptr;
    QGraphicsScene *m_scene = nullptr;
    bool m_added = false;
};
