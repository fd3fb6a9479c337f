// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsSvgItem>

class GameboardRenderer;

// A gameboard's drawing under its placed items. It keeps no cached pixmap of its own: on
// screen the play area's layer holds it with the items (see BoardLayer), and a picture or a
// print draws its vectors.
class BoardBackground : public QGraphicsSvgItem
{
public:
    // The renderer must outlive the item.
    explicit BoardBackground(GameboardRenderer *renderer);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    GameboardRenderer *m_renderer = nullptr; // not owned
};
