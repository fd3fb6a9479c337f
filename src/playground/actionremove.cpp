// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionremove.h"

#include "todraw.h"

// Holds the removed item so that undo() restores the same object.
ActionRemove::ActionRemove(std::unique_ptr<ToDraw> item, QGraphicsScene *scene)
    : BoardItemCommand(std::move(item), scene)
{ }
