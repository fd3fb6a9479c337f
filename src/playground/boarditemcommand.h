// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>

#include <memory>

class QGraphicsScene;
class ToDraw;

// An undo command that puts one item on its board and takes it off again: what ActionAdd and
// ActionRemove do in opposite directions. The scene owns the item while it is on the board,
// the command while it is off.
class BoardItemCommand : public QUndoCommand
{
public:
    ~BoardItemCommand() override;

protected:
    // item is off the board; the scene must outlive the command.
    BoardItemCommand(std::unique_ptr<ToDraw> item, QGraphicsScene *scene);

    void putOn();
    // Nothing when the item is off already (the first redo of a removal).
    void takeOff();

private:
    ToDraw *m_item = nullptr; // wherever it is
    std::unique_ptr<ToDraw> m_offBoard; // the item while it is off the board, else empty
    QGraphicsScene *m_scene = nullptr;
};
