// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionadd.h"

#include "todraw.h"

// Owns the new item until redo() hands it to the scene.
ActionAdd::ActionAdd(std::unique_ptr<ToDraw> item, QGraphicsScene *scene)
    : BoardItemCommand(std::move(item), scene)
{ }
