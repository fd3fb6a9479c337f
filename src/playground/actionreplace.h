// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QUndoCommand>

#include <memory>
#include <vector>

class QGraphicsScene;
class ToDraw;

// Swaps a board's whole content in one step: the pictures on it go off, others come on (none
// for a New; a saved game's for a load). Undone, the first ones are back as they were. The
// scene owns whichever pictures are on the board, the command the others.
class ActionReplace : public QUndoCommand
{
public:
    // onBoard are the scene's pictures now; incoming are off every board. The scene must
    // outlive the command.
    ActionReplace(QGraphicsScene *scene, QList<ToDraw *> onBoard,
                  std::vector<std::unique_ptr<ToDraw>> incoming);
    ~ActionReplace() override;

    void undo() override { swap(); }
    void redo() override { swap(); }

private:
    void swap();

    QGraphicsScene *m_scene = nullptr;
    QList<ToDraw *> m_onBoard; // owned by the scene
    std::vector<std::unique_ptr<ToDraw>> m_offBoard;
};
