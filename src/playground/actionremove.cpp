// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionremove.h"

#include "todraw.h"

#include <QGraphicsScene>

ActionRemove::ActionRemove(std::unique_ptr<ToDraw> item, QGraphicsScene *scene)
    : m_item(item.get())
    , m_removed(std::move(item))
    , m_scene(scene)
{ }

ActionRemove::~ActionRemove() = default;

void ActionRemove::undo()
{
    m_scene->addItem(m_removed.release());
}

void ActionRemove::redo()
{
    // The first redo comes from the push, when the item is already off the scene.
    if (m_removed)
        return;
    m_scene->removeItem(m_item);
    m_removed.reset(m_item);
}
