// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsSvgItem>

class QDataStream;

// A picture placed on the board: drawn and hit only inside the background area, and hit
// pixel-exactly.
class ToDraw : public QGraphicsSvgItem
{
public:
    enum { Type = UserType + 1 };

    ToDraw();
    ~ToDraw() override;

    QRectF boundingRect() const override;
    bool contains(const QPointF &point) const override;
    int type() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    QRectF unclippedRect() const;
    QRectF clippedRectAt(const QPointF &pos) const;

    void writeRecord(QDataStream &stream) const;
    void readRecord(QDataStream &stream);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
};

// Draws one element stretched over a new, transparent image, without antialiasing, so that
// each pixel is either covered by the element or not.
QImage renderElementImage(int width, int height, const QString &elementId, QSvgRenderer *renderer);
