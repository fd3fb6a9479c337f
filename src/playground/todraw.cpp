// SPDX-License-Identifier: GPL-3.0-or-later
#include "todraw.h"

#include "elementrender.h"
#include "gameboardrenderer.h"
#include "savedgame.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <utility>

namespace {

// Only the UI thread makes and places items.
quint64 arrivals = 0;

// Far off any screen there is nothing to draw, and no integer pixel to count it in.
bool farOff(const QRectF &rect)
{
    const double far = 1 << 30;
    return !QRectF(-far, -far, 2 * far, 2 * far).contains(rect);
}

} // namespace

bool ToDraw::drawsFromCache(const QTransform &toPixels) const
{
    if (!m_renderer)
        return false;
    const QTransform frame = frameFor(toPixels).toPixels;
    return frame.type() <= QTransform::TxScale && frame.m11() > 0 && frame.m22() > 0;
}

// What of the placed picture lies in the background area, in placed coordinates (the
// scene's, shifted to the item's position).
QRectF ToDraw::visiblePlacedRect() const
{
    if (!m_renderer)
        return QRectF();
    return placedRect() & m_renderer->cache().backgroundRect().translated(-pos());
}

ToDraw::Frame ToDraw::frameFor(const QTransform &toPixels) const
{
    if (upright())
        return { toPixels, unclippedRect(), boundingRect() };
    return { transform().inverted() * toPixels, placedRect(), visiblePlacedRect() };
}

// The pixels whose centres lie in the background area, as the vector path's clip cuts it.
QRect ToDraw::devicePixels(const QTransform &toPixels) const
{
    if (!drawsFromCache(toPixels))
        return QRect();
    const Frame frame = frameFor(toPixels);
    const QRectF visible = frame.toPixels.mapRect(frame.visible);
    if (farOff(visible))
        return QRect();
    return QRect(QPoint(qCeil(visible.left() - 0.5), qCeil(visible.top() - 0.5)),
                 QPoint(qCeil(visible.right() - 0.5) - 1, qCeil(visible.bottom() - 0.5) - 1));
}

const DrawingCache::OpaqueMask *ToDraw::opaqueMask(const QTransform &toPixels,
                                                   QPainter::RenderHints hints, QPoint *at) const
{
    if (!drawsFromCache(toPixels))
        return nullptr;
    const Frame frame = frameFor(toPixels);
    const QRectF target = frame.toPixels.mapRect(frame.rect);
    *at = target.topLeft().toPoint();
    return m_renderer->cache().opaqueMask(elementId(), m_look, target.size(), hints);
}

DrawingCache *ToDraw::cache() const
{
    return m_renderer ? &m_renderer->cache() : nullptr;
}

std::optional<DrawingCache::Wanted> ToDraw::wantedPicture(const QTransform &toPixels,
                                                          QPainter::RenderHints hints) const
{
    if (!drawsFromCache(toPixels))
        return std::nullopt;
    const Frame frame = frameFor(toPixels);
    return DrawingCache::Wanted { elementId(), m_look, frame.toPixels.mapRect(frame.rect).size(),
                                  hints };
}

// On screen an item is drawn from its drawing's shared picture of the element at that size:
// every item keeping its own cached pixmap would take hundreds of megabytes with thousands of
// items, and drawing each from the vector drawing takes milliseconds. Printing and pictures
// keep drawing the vectors, at the printer's resolution. Only the part inside the background
// area is copied (see devicePixels).
bool ToDraw::paintFromCache(QPainter *painter)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    const QTransform toPixels = painter->worldTransform() * QTransform::fromScale(ratio, ratio);
    const std::optional<Blit> blit = blitFor(toPixels, painter->renderHints());
    if (!blit)
        return false;
    if (blit->source.isEmpty())
        return true;
    painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter->drawImage(blit->source.topLeft() + blit->at, blit->picture, blit->source);
    return true;
}

std::optional<ToDraw::Blit> ToDraw::blitFor(const QTransform &toPixels,
                                            QPainter::RenderHints hints) const
{
    if (!drawsFromCache(toPixels))
        return std::nullopt;
    const QRect pixels = devicePixels(toPixels);
    if (pixels.isEmpty())
        return Blit();
    const Frame frame = frameFor(toPixels);
    const QRectF target = frame.toPixels.mapRect(frame.rect);
    const QImage picture = m_renderer->cache().picture(elementId(), m_look, target.size(), hints);
    if (picture.isNull())
        return std::nullopt;
    const QPoint at = target.topLeft().toPoint();
    return Blit { picture, at, pixels.translated(-at) & picture.rect() };
}

ToDraw::ToDraw() = default;

// The base class takes the item off its scene after this, where no override is called.
ToDraw::~ToDraw()
{
    tellChange(false);
}

// A placed item has no flags, so a move alone reaches no itemChange.
void ToDraw::moveTo(const QPointF &pos, double zValue)
{
    tellChange(false);
    setPos(pos);
    setZValue(zValue);
    tellChange(true);
}

// Only an item on a scene is seen: one being made or held changes nothing on screen.
void ToDraw::tellChange(bool arrived)
{
    if (m_renderer && scene())
        m_renderer->itemChanging(this, arrived);
}

// The play area repaints its board when the drawing changes: a connection to the renderer per
// item, as QGraphicsSvgItem makes, would cost every load.
void ToDraw::setSharedRenderer(GameboardRenderer *renderer)
{
    tellChange(false);
    m_renderer = renderer;
    updateSize();
    update();
    tellChange(true);
}

void ToDraw::setLook(double themeScale, const PictureLook &look)
{
    tellChange(false);
    prepareGeometryChange();
    m_themeScale = themeScale;
    m_look = look;
    setTransform(look.transform(m_size, themeScale));
    tellChange(true);
}

QSvgRenderer *ToDraw::renderer() const
{
    return m_renderer;
}

void ToDraw::setElementId(const QString &id)
{
    tellChange(false);
    m_elementId = id;
    updateSize();
    update();
    tellChange(true);
}

// As QGraphicsSvgItem does: the element's size when element or renderer is set.
void ToDraw::updateSize()
{
    QSizeF size;
    if (m_renderer && m_renderer->isValid())
        size = m_elementId.isEmpty() ? QSizeF(m_renderer->defaultSize())
                                     : m_renderer->boundsOnElement(m_elementId).size();
    if (size != m_size) {
        prepareGeometryChange();
        m_size = size;
        if (!upright())
            setTransform(m_look.transform(m_size, m_themeScale));
    }
}

int ToDraw::type() const
{
    return Type;
}

QRectF ToDraw::unclippedRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

QRectF ToDraw::placedRect() const
{
    return transform().mapRect(unclippedRect());
}

QRectF ToDraw::clippedRectAt(const QPointF &pos) const
{
    if (!m_renderer)
        return QRectF();
    const QRectF background = m_renderer->cache().backgroundRect().translated(-pos);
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

// The play area's layer hears where the item leaves (before a change) and where it arrives
// (after one). Without ItemSendsGeometryChanges no position or transform change comes here
// (moveTo tells of a move; setPos itself prepares the change of the clipped rectangle).
QVariant ToDraw::itemChange(GraphicsItemChange change, const QVariant &value)
{
    switch (change) {
    case ItemVisibleChange:
        // The scene's polish of each new item says it becomes visible when it already is:
        // after a load of 10,000 that would redraw the whole board a second time.
        m_visibilityChanging = value.toBool() != isVisible();
        if (m_visibilityChanging)
            tellChange(false);
        break;
    case ItemVisibleHasChanged:
        if (std::exchange(m_visibilityChanging, false))
            tellChange(true);
        break;
    case ItemSceneChange:
    case ItemOpacityChange:
        tellChange(false);
        break;
    case ItemSceneHasChanged:
        if (value.value<QGraphicsScene *>())
            m_sceneArrival = ++arrivals;
        tellChange(true);
        break;
    case ItemZValueHasChanged:
    case ItemOpacityHasChanged:
        tellChange(true);
        break;
    default:
        break;
    }
    return QGraphicsObject::itemChange(change, value);
}

// The element is drawn whole, so the cut at the edge of the background area is made here.
void ToDraw::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget)
{
    if (!m_renderer || !m_renderer->isValid())
        return;
    painter->save();
    if (!widget || !paintFromCache(painter)) {
        if (upright()) {
            painter->setClipRect(boundingRect(), Qt::IntersectClip);
        } else {
            QPainterPath area;
            area.addPolygon(transform().inverted().map(QPolygonF(visiblePlacedRect())));
            painter->setClipPath(area, Qt::IntersectClip);
        }
        if (m_elementId.isEmpty())
            m_renderer->render(painter, unclippedRect());
        else
            m_renderer->render(painter, m_elementId, unclippedRect());
    }
    painter->restore();
}

bool ToDraw::contains(const QPointF &point) const
{
    if (!m_renderer || !QGraphicsItem::contains(point))
        return false;
    const QRectF scaled = transform().mapRect(unclippedRect());
    const int width = qRound(scaled.width());
    const int height = qRound(scaled.height());
    const QPointF placed = transform().map(point);
    if (!upright() && !visiblePlacedRect().contains(placed))
        return false;
    const QPoint pixel = placed.toPoint();
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= width || pixel.y() >= height)
        return false;
    const QImage mask = m_renderer->cache().hitMask(elementId(), m_look, width, height);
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
    drawElement(&painter, *m_renderer, elementId(), m_look,
                QRectF(-pixel.x(), -pixel.y(), width, height));
    painter.end();
    return (image.pixel(0, 0) & 0xff000000) != 0;
}

SavedItem ToDraw::record() const
{
    return { pos(), elementId(), zValue(), m_look };
}
