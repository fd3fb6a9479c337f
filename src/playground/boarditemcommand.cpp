// SPDX-License-Identifier: GPL-3.0-or-later
#include "boarditemcommand.h"

#include "todraw.h"

#include <QGraphicsScene>

// Passes one item's ownership between command and scene; m_item still finds it once release()
// empties m_offBoard.
BoardItemCommand::BoardItemCommand(std::unique_ptr<ToDraw> item, QGraphicsScene *scene)
    : m_item(item.get())
    , m_offBoard(std::move(item))
    , m_scene(scene)
{ }

BoardItemCommand::~BoardItemCommand() = default;

void BoardItemCommand::putOn()
{
    if (m_offBoard)
        m_scene->addItem(m_offBoard.release());
}

void BoardItemCommand::takeOff()
{
    if (m_offBoard)
        return;
    m_scene->removeItem(m_item);
    // Only after removeItem() has ended the scene's ownership, or both would delete it.
    m_offBoard.reset(m_item);
}
