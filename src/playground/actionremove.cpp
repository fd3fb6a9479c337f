// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionremove.h"

#include "todraw.h"

#include <QGraphicsScene>

ActionRemove::ActionRemove(ToDraw *item, QGraphicsScene *scene)
    : m_item(item)
    , m_scene(scene)
{ }

ActionRemove::~ActionRemove()
{
    if (m_removed)
        delete m_item;
}

void ActionRemove::undo()
{
    m_scene->addItem(m_item);
    m_removed = false;
}

void ActionRemove::redo()
{
    // The first redo comes from the push, when the item is already off the scene.
    if (m_removed)
        return;
    m_scene->removeItem(m_item);
    m_removed = true;
}
