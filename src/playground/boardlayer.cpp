// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardlayer.h"

#include "todraw.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <vector>

namespace {

// Beyond this many separate areas a change is drawn whole: a load tells of thousands.
const int mostDirtyRects = 32;
// The background is kept beside the layer up to a view of 2560 x 1600 pixels; at 4K a second
// pixmap of the whole view would be too much memory, and a change draws its vectors again.
const qint64 largestBackground = qint64(2560) * 1600;

// count (1 to 64) bits of a row from bit on, in the low bits.
quint64 bitsAt(const quint64 *row, int bit, int count)
{
    const int shift = bit % 64;
    quint64 bits = row[bit / 64] >> shift;
    if (shift && shift + count > 64)
        bits |= row[bit / 64 + 1] << (64 - shift);
    return count == 64 ? bits : bits & ((quint64(1) << count) - 1);
}

// Whether the bits from to to (both included) of a row are all set.
bool allSet(const quint64 *row, int from, int to)
{
    const int first = from / 64;
    const int last = to / 64;
    const quint64 head = ~quint64(0) << (from % 64);
    const quint64 tail = ~quint64(0) >> (63 - to % 64);
    if (first == last)
        return (row[first] & head & tail) == (head & tail);
    if ((row[first] & head) != head || (row[last] & tail) != tail)
        return false;
    for (int word = first + 1; word < last; ++word) {
        if (row[word] != ~quint64(0))
            return false;
    }
    return true;
}

void setBitsAt(quint64 *row, int bit, quint64 bits, int count)
{
    const int shift = bit % 64;
    row[bit / 64] |= bits << shift;
    if (shift && shift + count > 64)
        row[bit / 64 + 1] |= bits >> (64 - shift);
}

// Which pixels of an area (device pixels) are hidden under opaque pixels drawn above, one
// bit each.
class Coverage
{
public:
    explicit Coverage(const QRect &area)
        : m_area(area)
        , m_wordsPerRow((area.width() + 63) / 64)
        , m_bits(size_t(m_wordsPerRow) * qMax(0, area.height()), 0)
    { }

    // Whether every pixel of rect is hidden.
    bool hides(const QRect &rect) const
    {
        const QRect r = rect & m_area;
        const int from = r.left() - m_area.left();
        const int to = r.right() - m_area.left();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (!allSet(rowAt(y), from, to))
                return false;
        }
        return true;
    }

    // The opaque pixels of a picture whose top-left pixel is at, within clip.
    void hide(const DrawingCache::OpaqueMask &mask, const QPoint &at, const QRect &clip)
    {
        const QRect r = clip & m_area & QRect(at, QSize(mask.width, mask.height));
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const quint64 *source = mask.row(y - at.y());
            quint64 *row = rowAt(y);
            for (int x = r.left(); x <= r.right(); x += 64) {
                const int count = qMin(64, r.right() - x + 1);
                setBitsAt(row, x - m_area.left(), bitsAt(source, x - at.x(), count), count);
            }
        }
    }

private:
    const quint64 *rowAt(int y) const
    {
        return m_bits.data() + size_t(y - m_area.top()) * m_wordsPerRow;
    }
    quint64 *rowAt(int y) { return m_bits.data() + size_t(y - m_area.top()) * m_wordsPerRow; }

    QRect m_area;
    int m_wordsPerRow = 0;
    std::vector<quint64> m_bits;
};

QTransform toDevice(const QTransform &viewTransform, qreal ratio)
{
    return viewTransform * QTransform::fromScale(ratio, ratio);
}

QRect scaledOut(const QRect &rect, qreal ratio)
{
    return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect();
}

} // namespace

void BoardLayer::invalidate()
{
    redrawItems();
    m_background = QPixmap();
}

void BoardLayer::redrawItems()
{
    m_state = State::Whole;
    m_dirty = QRegion();
    m_arrived = nullptr;
}

QRect BoardLayer::viewArea(const QGraphicsItem *item) const
{
    return m_transform.mapRect(item->sceneBoundingRect()).toAlignedRect();
}

void BoardLayer::addDirty(const QRect &rect)
{
    m_dirty += rect;
    if (m_dirty.rectCount() > mostDirtyRects)
        redrawItems();
}

QRect BoardLayer::itemChanging(const ToDraw *item, bool arrived)
{
    if (m_state == State::Stale)
        redrawItems(); // the stretched picture would show the item where it was
    if (m_state == State::Ready) {
        const QRect area = viewArea(item);
        if (!arrived) {
            if (item == m_arrived)
                m_arrived = nullptr;
            addDirty(area);
        } else if (!m_arrived) {
            m_arrived = item;
        } else if (m_arrived != item) {
            addDirty(viewArea(m_arrived));
            addDirty(area);
            m_arrived = nullptr;
        }
        if (m_state == State::Ready)
            return area;
    }
    // Drawn whole at the next paint, which is asked for once.
    if (std::exchange(m_wholeRepaintAsked, true))
        return QRect();
    const int far = 1 << 20;
    return QRect(-far, -far, 2 * far, 2 * far);
}

BoardLayer::Shown BoardLayer::prepare(QGraphicsView &view, QGraphicsItem *drawing)
{
    m_drawing = drawing;
    const QTransform transform = view.viewportTransform();
    if (!view.scene() || transform.type() > QTransform::TxScale) {
        m_pixmap = QPixmap();
        invalidate();
        return Shown::Plain;
    }
    if (view.scene() != m_scene) {
        m_scene = view.scene();
        invalidate();
    }
    const qreal ratio = view.viewport()->devicePixelRatioF();
    const bool moved = transform != m_transform || m_pixmap.devicePixelRatio() != ratio
        || m_pixmap.deviceIndependentSize() != QSizeF(view.viewport()->size());
    // After a resize the old layer is shown stretched for one frame: drawing the background
    // anew takes a whole frame at 4K.
    if (moved && !m_pixmap.isNull()
        && ((m_state == State::Ready && m_dirty.isEmpty() && !m_arrived)
            || (m_state == State::Stale && !m_sharpenDue))) {
        m_state = State::Stale;
        return Shown::Scaled;
    }
    m_sharpenDue = false;
    m_wholeRepaintAsked = false;
    if (moved || m_state != State::Ready)
        rebuild(view);
    if (m_pixmap.isNull())
        return Shown::Plain;
    drawArrived(view);
    for (const QRect &rect : std::as_const(m_dirty))
        compose(view, rect);
    m_dirty = QRegion();
    return Shown::Sharp;
}

void BoardLayer::rebuild(QGraphicsView &view)
{
    const qreal ratio = view.viewport()->devicePixelRatioF();
    const QSize size = view.viewport()->size();
    const QTransform transform = view.viewportTransform();
    if (m_pixmap.isNull() || m_pixmap.deviceIndependentSize() != QSizeF(size)
        || m_pixmap.devicePixelRatio() != ratio || transform != m_transform) {
        m_pixmap = QPixmap();
        m_background = QPixmap();
        m_pixmap = QPixmap(size * ratio);
        m_pixmap.setDevicePixelRatio(ratio);
        m_transform = transform;
    }
    redrawItems();
    if (m_pixmap.isNull())
        return;
    if (m_background.isNull() && qint64(m_pixmap.width()) * m_pixmap.height() <= largestBackground)
        m_background = drawBackground(view);
    m_state = State::Ready;
    compose(view, QRect(QPoint(0, 0), size));
}

// Kept so that a change redraws only the pictures: drawing the vectors again is slow at full
// HD even for a small area.
QPixmap BoardLayer::drawBackground(QGraphicsView &view) const
{
    QPixmap background(m_pixmap.size());
    if (background.isNull())
        return background;
    background.setDevicePixelRatio(m_pixmap.devicePixelRatio());
    QPainter painter(&background);
    paintBackground(painter, view, QRect(QPoint(0, 0), view.viewport()->size()));
    return background;
}

// The view's background brush and the drawing, under all pictures. Not the scene's items in
// rect: on a crowded board finding the one drawing among them took longer than a load.
void BoardLayer::paintBackground(QPainter &painter, QGraphicsView &view, const QRect &rect) const
{
    painter.setRenderHints(view.renderHints(), true);
    painter.fillRect(rect, view.backgroundBrush());
    QGraphicsItem *item = m_drawing;
    if (!item || item->scene() != m_scene || !item->isVisible()
        || !m_transform.mapRect(item->sceneBoundingRect()).intersects(QRectF(rect)))
        return;
    QStyleOptionGraphicsItem option;
    painter.setOpacity(item->effectiveOpacity());
    painter.setWorldTransform(item->sceneTransform() * m_transform);
    option.exposedRect = item->boundingRect();
    item->paint(&painter, &option, view.viewport());
    painter.resetTransform();
    painter.setOpacity(1);
}

bool BoardLayer::topmost(const ToDraw *item) const
{
    const QList<QGraphicsItem *> above
        = m_scene->items(item->sceneBoundingRect(), Qt::IntersectsItemBoundingRect,
                         Qt::DescendingOrder, m_transform);
    return !above.isEmpty() && above.first() == item;
}

// A picture put down on top of all it covers is drawn over the layer as it is.
void BoardLayer::drawArrived(QGraphicsView &view)
{
    const ToDraw *item = std::exchange(m_arrived, nullptr);
    if (!item)
        return;
    const QRect area = viewArea(item);
    if (m_dirty.intersects(area) || !topmost(item)) {
        addDirty(area);
        return;
    }
    QPainter painter(&m_pixmap);
    painter.setRenderHints(view.renderHints(), true);
    painter.setClipRect(area);
    painter.setOpacity(item->effectiveOpacity());
    painter.setWorldTransform(item->sceneTransform() * m_transform);
    QStyleOptionGraphicsItem option;
    const_cast<ToDraw *>(item)->paint(&painter, &option, view.viewport());
}

// The background, then the placed pictures from the bottom up, as QGraphicsView draws them.
void BoardLayer::compose(QGraphicsView &view, const QRect &rect)
{
    QPainter painter(&m_pixmap);
    painter.setRenderHints(view.renderHints(), true);
    painter.setClipRect(rect);
    const qreal ratio = m_pixmap.devicePixelRatio();
    const QList<QGraphicsItem *> items = itemsIn(rect, view.viewport()->size());
    // The pictures missing are drawn on other threads while this one draws the background.
    DrawingCache *cache = drawAhead(items, painter.renderHints());
    if (m_background.isNull())
        paintBackground(painter, view, rect);
    else
        painter.drawPixmap(QPointF(rect.topLeft()), m_background,
                           QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
    if (cache)
        cache->finishDrawing();
    const QList<QGraphicsItem *> drawn
        = unhidden(items, scaledOut(rect, m_pixmap.devicePixelRatio()), painter.renderHints());
    QStyleOptionGraphicsItem option;
    for (auto it = drawn.crbegin(); it != drawn.crend(); ++it) {
        QGraphicsItem *item = *it;
        painter.setOpacity(item->effectiveOpacity());
        painter.setWorldTransform(item->sceneTransform() * m_transform);
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, view.viewport());
    }
}

// Starts drawing the cached pictures that the visible ones of items take (see
// DrawingCache::startDrawing), and returns the cache drawing them, if any.
DrawingCache *BoardLayer::drawAhead(const QList<QGraphicsItem *> &items,
                                    QPainter::RenderHints hints) const
{
    const QTransform device = toDevice(m_transform, m_pixmap.devicePixelRatio());
    QList<DrawingCache::Wanted> wanted;
    DrawingCache *cache = nullptr;
    for (const QGraphicsItem *item : items) {
        if (item->type() != ToDraw::Type || !item->isVisible() || item->effectiveOpacity() <= 0)
            continue;
        auto placed = static_cast<const ToDraw *>(item);
        if (!placed->cache() || (cache && cache != placed->cache()))
            return nullptr; // pictures of two drawings: each is drawn when asked for
        cache = placed->cache();
        if (auto picture = placed->wantedPicture(item->sceneTransform() * device, hints))
            wanted.append(*picture);
    }
    if (!cache || wanted.size() < 2)
        return nullptr;
    cache->startDrawing(wanted);
    return cache;
}

// The scene's items that reach rect (view coordinates), topmost first. The scene's index
// is quick for a small area and slow for a large one: of 10,000 items its answer for the
// whole view took 12 times as long as all of them in order.
QList<QGraphicsItem *> BoardLayer::itemsIn(const QRect &rect, const QSize &viewSize) const
{
    const QRectF sceneRect = m_transform.inverted().mapRect(QRectF(rect));
    if (qint64(rect.width()) * rect.height() * 4 < qint64(viewSize.width()) * viewSize.height())
        return m_scene->items(sceneRect, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder,
                              m_transform);
    QList<QGraphicsItem *> items = m_scene->items(Qt::DescendingOrder);
    items.removeIf([&](const QGraphicsItem *item) {
        return !item->sceneBoundingRect().intersects(sceneRect);
    });
    return items;
}

// The placed pictures, topmost first, less those hidden wholly under opaque pixels of
// pictures above them within the area (device pixels).
QList<QGraphicsItem *> BoardLayer::unhidden(const QList<QGraphicsItem *> &items,
                                            const QRect &pixels, QPainter::RenderHints hints) const
{
    const QTransform device = toDevice(m_transform, m_pixmap.devicePixelRatio());
    Coverage coverage(pixels);
    QList<QGraphicsItem *> result;
    for (QGraphicsItem *item : items) {
        if (!item->isVisible() || item->effectiveOpacity() <= 0)
            continue;
        if (item->type() != ToDraw::Type)
            continue; // in the background
        const QTransform toPixels = item->sceneTransform() * device;
        auto placed = static_cast<ToDraw *>(item);
        const QRect covered = placed->devicePixels(toPixels);
        if (!covered.isEmpty() && coverage.hides(covered))
            continue;
        result.append(item);
        QPoint at;
        const DrawingCache::OpaqueMask *mask = placed->opaqueMask(toPixels, hints, &at);
        if (mask && !covered.isEmpty() && item->effectiveOpacity() >= 1)
            coverage.hide(*mask, at, covered);
    }
    return result;
}

QImage BoardLayer::picture(const QGraphicsScene *scene, const QRectF &sceneRect,
                           const QSize &size) const
{
    if (!scene || scene != m_scene || m_state != State::Ready || !m_dirty.isEmpty() || m_arrived
        || m_pixmap.isNull() || size.isEmpty())
        return QImage();
    const QRect pixels
        = scaledOut(m_transform.mapRect(sceneRect).toAlignedRect(), m_pixmap.devicePixelRatio());
    // Only ever smaller than the screen's: a larger picture is drawn from the vectors, sharp.
    if (pixels.isEmpty() || !m_pixmap.rect().contains(pixels) || size.width() > pixels.width()
        || size.height() > pixels.height())
        return QImage();
    return m_pixmap.copy(pixels).toImage().scaled(size, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation);
}

void BoardLayer::draw(QPainter *painter, const QRegion &region, const QTransform &viewTransform,
                      const QBrush &backgroundBrush) const
{
    if (m_state == State::Stale) {
        painter->setClipRegion(region, Qt::IntersectClip);
        painter->fillRect(region.boundingRect(), backgroundBrush);
        painter->setWorldTransform(m_transform.inverted() * viewTransform);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(QPointF(0, 0), m_pixmap);
        return;
    }
    const qreal ratio = m_pixmap.devicePixelRatio();
    for (const QRect &rect : region)
        painter->drawPixmap(QPointF(rect.topLeft()), m_pixmap,
                            QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}
