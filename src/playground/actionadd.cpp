// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionadd.h"

#include "todraw.h"

#include <QGraphicsScene>

// Puts an item on a scene and takes it back, handing over ownership each time; redo() must come
// first, then the two alternate.
ActionAdd::ActionAdd(std::unique_ptr<ToDraw> item, QGraphicsScene *scene)
    : m_item(item.get())
    , m_undone(std::move(item))
    , m_scene(scene)
{ }

ActionAdd::~ActionAdd() = default;

void ActionAdd::undo()
{
    m_scene->removeItem(m_item);
    m_undone.reset(m_item);
}

void ActionAdd::redo()
{
    m_scene->addItem(m_undone.release());
}
