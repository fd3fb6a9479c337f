// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>

class QGraphicsScene;
class ToDraw;

// Takes an item, already off the board, away for good; owns the item while it is done.
class ActionRemove : public QUndoCommand
{
public:
    ActionRemove(ToDraw *item, QGraphicsScene *scene);
    ~ActionRemove() override;

    void undo() override;
    void redo() override;

private:
    ToDraw *m_item = nullptr;
    QGraphicsScene *m_scene = nullptr;
    bool m_removed = true;
};
