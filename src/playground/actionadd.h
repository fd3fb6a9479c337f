// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>

#include <memory>

class QGraphicsScene;
class ToDraw;

// Puts a new item on the board. The scene owns the item while it is on the board; the command
// owns it while it is undone.
class ActionAdd : public QUndoCommand
{
public:
    ActionAdd(std::unique_ptr<ToDraw> item, QGraphicsScene *scene);
    ~ActionAdd() override;

    void undo() override;
    void redo() override;

private:
    ToDraw *m_item = nullptr; // wherever it is
    std::unique_ptr<ToDraw> m_undone; // the item while it is undone, else empty
    QGraphicsScene *m_scene = nullptr;
};
