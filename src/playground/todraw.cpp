// SPDX-License-Identifier: GPL-3.0-or-later
#include "todraw.h"

#include <QDataStream>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The hit masks of one drawing: the alpha of each element rendered at a size, as the hit
// test renders it. A click asks every item under the point, so rendering for every call took
// milliseconds per item, and a pile of 200 items tens of milliseconds. The store is a child
// of its renderer and forgets everything when the renderer's drawing changes (a load, or an
// animation frame). Masks of huge items are not kept: their pixel is drawn on each call.
class HitMasks : public QObject
{
public:
    static constexpr qint64 largestMask = 1024 * 1024; // pixels, one byte each
    static constexpr qint64 largestStore = 64 * 1024 * 1024;

    // The mask of the element at that size, or a null image when it is too large to keep.
    static QImage mask(QSvgRenderer *renderer, const QString &elementId, int width, int height)
    {
        if (qint64(width) * height > largestMask)
            return QImage();
        QObject *store = renderer->findChild<QObject *>(storeName(), Qt::FindDirectChildrenOnly);
        if (!store)
            store = new HitMasks(renderer);
        return static_cast<HitMasks *>(store)->lookUp(renderer, elementId, width, height);
    }

private:
    explicit HitMasks(QSvgRenderer *renderer)
        : QObject(renderer)
    {
        setObjectName(storeName());
        connect(renderer, &QSvgRenderer::repaintNeeded, this, [this] {
            m_masks.clear();
            m_bytes = 0;
        });
    }

    static QString storeName() { return QStringLiteral("blipbuddy-hit-masks"); }

    QImage lookUp(QSvgRenderer *renderer, const QString &elementId, int width, int height)
    {
        const QString key = QStringLiteral("%1 %2 %3").arg(width).arg(height).arg(elementId);
        const auto it = m_masks.constFind(key);
        if (it != m_masks.constEnd())
            return it.value();
        // Alpha8 keeps each pixel's alpha exactly, in a quarter of the memory.
        const QImage mask = renderElementImage(width, height, elementId, renderer)
                                .convertToFormat(QImage::Format_Alpha8);
        if (m_bytes + mask.sizeInBytes() > largestStore) {
            m_masks.clear();
            m_bytes = 0;
        }
        m_masks.insert(key, mask);
        m_bytes += mask.sizeInBytes();
        return mask;
    }

    QHash<QString, QImage> m_masks;
    qint64 m_bytes = 0;
};

} // namespace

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
    if (inverse.type() >= QTransform::TxProject)
        return unclippedRect() & inverse.map(QPolygonF(background)).boundingRect();
    // The corners mapped one by one, as QTransform::map(QPolygonF) maps them, then their
    // bounding rectangle, as QPolygonF::boundingRect() takes it: the same numbers without
    // two polygons on the heap. This runs for every item whenever the scene's rectangle is
    // recomputed, which a move does twice.
    const qreal left = background.x();
    const qreal top = background.y();
    const qreal right = left + background.width();
    const qreal bottom = top + background.height();
    const QPointF corners[]
        = { inverse.map(QPointF(left, top)), inverse.map(QPointF(right, top)),
            inverse.map(QPointF(right, bottom)), inverse.map(QPointF(left, bottom)) };
    qreal minX = corners[0].x();
    qreal maxX = minX;
    qreal minY = corners[0].y();
    qreal maxY = minY;
    for (const QPointF &corner : corners) {
        if (corner.x() < minX)
            minX = corner.x();
        else if (corner.x() > maxX)
            maxX = corner.x();
        if (corner.y() < minY)
            minY = corner.y();
        else if (corner.y() > maxY)
            maxY = corner.y();
    }
    return unclippedRect() & QRectF(minX, minY, maxX - minX, maxY - minY);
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
    const QImage mask = HitMasks::mask(renderer(), elementId(), width, height);
    if (!mask.isNull())
        return (mask.pixel(pixel) & 0xff000000) != 0;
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
