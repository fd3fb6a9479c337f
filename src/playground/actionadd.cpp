// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionadd.h"

#include "todraw.h"

#include <QGraphicsScene>

ActionAdd::ActionAdd(ToDraw *item, QGraphicsScene *scene)
    : m_item(item)
    , m_scene(scene)
{ }

ActionAdd::~ActionAdd()
{
    if (!m_added)
        delete m_item;
}

void ActionAdd::undo()
{
    m_scene->removeItem(m_item);
    m_added = false;
}

void ActionAdd::redo()
{
    m_scene->addItem(m_item);
    m_added = true;
}
