// SPDX-License-Identifier: GPL-3.0-or-later
#include "todraw.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

ToDraw::ToDraw() = default;

ToDraw::~ToDraw() = default;

int ToDraw::type() const
{
    return Type;
}

QRectF ToDraw::unclippedRect() const
{
    return QGraphicsSvgItem::boundingRect();
}

QRectF ToDraw::clippedRectAt(const QPointF &pos) const
{
    const QRectF background
        = renderer()->boundsOnElement(QStringLiteral("background")).translated(-pos);
    const QTransform inverse = transform().inverted();
    return unclippedRect() & inverse.map(QPolygonF(background)).boundingRect();
}

QRectF ToDraw::boundingRect() const
{
    return clippedRectAt(pos());
}

QVariant ToDraw::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionChange && clippedRectAt(value.toPointF()) != boundingRect())
        prepareGeometryChange();
    return QGraphicsSvgItem::itemChange(change, value);
}

// The item cache's pixmap is aligned outwards to whole pixels, so the cut at the edge of the
// background area must be made here, or a strip of the picture shows outside it.
void ToDraw::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->save();
    painter->setClipRect(boundingRect(), Qt::IntersectClip);
    QGraphicsSvgItem::paint(painter, option, widget);
    painter->restore();
}

bool ToDraw::contains(const QPointF &point) const
{
    if (!QGraphicsItem::contains(point))
        return false;
    const QRectF scaled = transform().mapRect(unclippedRect());
    const int width = qRound(scaled.width());
    const int height = qRound(scaled.height());
    const QPoint pixel = transform().map(point).toPoint();
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= width || pixel.y() >= height)
        return false;
    // Only the pixel under the point is drawn, shifted to the origin of a one-pixel image: an
    // image of the whole item would take gigabytes on a drawing with huge coordinates.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform,
                           false);
    renderer()->render(&painter, elementId(), QRectF(-pixel.x(), -pixel.y(), width, height));
    painter.end();
    return (image.pixel(0, 0) & 0xff000000) != 0;
}

void ToDraw::writeRecord(QDataStream &stream) const
{
    stream << pos() << elementId() << zValue();
}

void ToDraw::readRecord(QDataStream &stream)
{
    QPointF point;
    QString id;
    double z = 0;
    stream >> point >> id >> z;
    setPos(point);
    setElementId(id);
    setZValue(z);
}

QImage renderElementImage(int width, int height, const QString &elementId, QSvgRenderer *renderer)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform,
                           false);
    renderer->render(&painter, elementId, QRectF());
    painter.end();
    return image;
}
