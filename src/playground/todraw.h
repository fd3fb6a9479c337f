// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsSvgItem>

class GameboardRenderer;
struct SavedItem;

// A picture placed on the board: drawn and hit only inside the background area, and hit
// pixel-exactly.
class ToDraw : public QGraphicsSvgItem
{
public:
    enum { Type = UserType + 1 };

    ToDraw();
    ~ToDraw() override;

    // Draws the item through a gameboard's renderer, which must outlive it, and shares that
    // renderer's pictures and hit masks.
    void setSharedRenderer(GameboardRenderer *renderer);

    QRectF boundingRect() const override;
    bool contains(const QPointF &point) const override;
    int type() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    QRectF unclippedRect() const;
    QRectF clippedRectAt(const QPointF &pos) const;

    SavedItem record() const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    bool paintFromCache(QPainter *painter);

    GameboardRenderer *m_renderer = nullptr;
};
