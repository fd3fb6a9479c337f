// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>

#include <memory>

class QGraphicsScene;
class ToDraw;

// Takes an item, already off the board, away for good. The command owns the item while it is
// done; the scene owns it while it is undone (back on the board).
class ActionRemove : public QUndoCommand
{
public:
    ActionRemove(std::unique_ptr<ToDraw> item, QGraphicsScene *scene);
    ~ActionRemove() override;

    void undo() override;
    void redo() override;

private:
    ToDraw *m_item = nullptr; // wherever it is
    std::unique_ptr<ToDraw> m_removed; // the item while it is off the board, else empty
    QGraphicsScene *m_scene = nullptr;
};
