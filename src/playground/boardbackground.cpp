// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardbackground.h"

#include "gameboardrenderer.h"

// Draws the shared renderer's SVG, except when painting for a widget while the renderer reports
// its items composed; a paint without a widget goes through.
BoardBackground::BoardBackground(GameboardRenderer *renderer)
    : m_renderer(renderer)
{
    setSharedRenderer(renderer);
    setCacheMode(NoCache);
}

void BoardBackground::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                            QWidget *widget)
{
    if (widget && m_renderer->itemsComposed())
        return;
    QGraphicsSvgItem::paint(painter, option, widget);
}
