// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boarditemcommand.h"

// Puts a new item on the board. The scene owns the item while it is on the board; the command
// owns it while it is undone.
class ActionAdd : public BoardItemCommand
{
public:
    ActionAdd(std::unique_ptr<ToDraw> item, QGraphicsScene *scene);

    void undo() override { takeOff(); }
    void redo() override { putOn(); }
};
