// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boarditemcommand.h"

// Takes an item, already off the board, away for good. The command owns the item while it is
// done; the scene owns it while it is undone (back on the board).
class ActionRemove : public BoardItemCommand
{
public:
    ActionRemove(std::unique_ptr<ToDraw> item, QGraphicsScene *scene);

    void undo() override { putOn(); }
    void redo() override { takeOff(); }
};
