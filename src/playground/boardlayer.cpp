// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardlayer.h"

#include "todraw.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

// The threads that draw a large area's pictures besides the UI thread, in bands of rows of at
// least this many.
const int mostBandThreads = 3;
const int fewestRowsPerBand = 64;
// Beyond this many separate areas a change is drawn whole: a load tells of thousands.
const int mostDirtyRects = 32;
// The background is kept beside the layer up to a view of 2560 x 1600 pixels; at 4K a second
// image of the whole view would be too much memory, and a change draws its vectors again.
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

// What a painter's hints are after setRenderHints(view's, true).
QPainter::RenderHints painterHints(const QGraphicsView &view)
{
    static const QPainter::RenderHints defaults = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        return QPainter(&image).renderHints();
    }();
    return defaults | view.renderHints();
}

// The format of a pixmap for the screen, which the layer was, so that every pixel is as it was.
QImage::Format layerFormat()
{
    static const QImage::Format format = QPixmap(1, 1).toImage().format();
    return format;
}

QTransform toDevice(const QTransform &viewTransform, qreal ratio)
{
    return viewTransform * QTransform::fromScale(ratio, ratio);
}

QRect scaledOut(const QRect &rect, qreal ratio)
{
    return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect();
}

} // namespace

BoardLayer::BoardLayer()
{
    m_threads.setMaxThreadCount(qBound(1, QThread::idealThreadCount() - 1, mostBandThreads));
}

BoardLayer::~BoardLayer() = default;

void BoardLayer::invalidate()
{
    redrawItems();
    m_background = QImage();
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
        m_image = QImage();
        invalidate();
        return Shown::Plain;
    }
    if (view.scene() != m_scene) {
        m_scene = view.scene();
        invalidate();
    }
    const qreal ratio = view.viewport()->devicePixelRatioF();
    const bool moved = transform != m_transform || m_image.devicePixelRatio() != ratio
        || m_image.deviceIndependentSize() != QSizeF(view.viewport()->size());
    // After a resize the old layer is shown stretched for one frame: drawing the background
    // anew takes a whole frame at 4K.
    if (moved && !m_image.isNull()
        && ((m_state == State::Ready && m_dirty.isEmpty() && !m_arrived)
            || (m_state == State::Stale && !m_sharpenDue))) {
        m_state = State::Stale;
        return Shown::Scaled;
    }
    m_sharpenDue = false;
    m_wholeRepaintAsked = false;
    if (moved || m_state != State::Ready)
        rebuild(view);
    if (m_image.isNull())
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
    if (m_image.isNull() || m_image.deviceIndependentSize() != QSizeF(size)
        || m_image.devicePixelRatio() != ratio || transform != m_transform) {
        m_image = QImage();
        m_background = QImage();
        m_image = QImage(size * ratio, layerFormat());
        m_image.setDevicePixelRatio(ratio);
        m_transform = transform;
    }
    redrawItems();
    if (m_image.isNull())
        return;
    if (m_background.isNull() && qint64(m_image.width()) * m_image.height() <= largestBackground)
        m_background = drawBackground(view);
    m_state = State::Ready;
    compose(view, QRect(QPoint(0, 0), size));
}

// Kept so that a change redraws only the pictures: drawing the vectors again is slow at full
// HD even for a small area.
QImage BoardLayer::drawBackground(QGraphicsView &view) const
{
    QImage background(m_image.size(), m_image.format());
    if (background.isNull())
        return background;
    background.setDevicePixelRatio(m_image.devicePixelRatio());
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
    QPainter painter(&m_image);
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
    const qreal ratio = m_image.devicePixelRatio();
    const QPainter::RenderHints hints = painterHints(view);
    const QList<QGraphicsItem *> items = itemsIn(rect, view.viewport()->size());
    // The pictures missing are drawn on other threads, and so is a large area's background
    // when there are pictures to sort out meanwhile.
    DrawingCache *cache = drawAhead(items, hints);
    const bool aside = cache && m_background.isNull()
        && qint64(rect.width()) * rect.height() * 4
            >= qint64(view.viewport()->width()) * view.viewport()->height()
        && paintBackgroundAside(*cache, view, rect);
    std::optional<QPainter> painter;
    const auto startPainter = [&] {
        painter.emplace(&m_image);
        painter->setRenderHints(view.renderHints(), true);
        painter->setClipRect(rect);
    };
    if (!aside) {
        startPainter();
        if (m_background.isNull())
            paintBackground(*painter, view, rect);
        else
            painter->drawImage(
                QPointF(rect.topLeft()), m_background,
                QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
    }
    if (cache)
        cache->finishDrawing();
    const QList<QGraphicsItem *> drawn = unhidden(items, scaledOut(rect, ratio), hints);
    std::optional<std::vector<Blit>> blits;
    if (ratio == qRound(ratio) && rect.height() * ratio >= 2 * fewestRowsPerBand)
        blits = blitsOf(drawn, hints);
    if (aside)
        cache->finishJobs();
    if (blits && blits->size() >= 2) {
        painter.reset();
        drawInBands(*blits, scaledOut(rect, ratio), view.renderHints());
        return;
    }
    if (!painter)
        startPainter();
    QStyleOptionGraphicsItem option;
    for (auto it = drawn.crbegin(); it != drawn.crend(); ++it) {
        QGraphicsItem *item = *it;
        painter->setOpacity(item->effectiveOpacity());
        painter->setWorldTransform(item->sceneTransform() * m_transform);
        option.exposedRect = item->boundingRect();
        item->paint(&*painter, &option, view.viewport());
    }
}

// What paintBackground draws, on a thread of the cache's with a renderer of its own (which
// draws what the drawing's item draws: the whole drawing over its bounds), while this one
// sorts out the pictures. Not for a background brush of a texture (a pixmap, which belongs to
// the UI thread). False when not started.
bool BoardLayer::paintBackgroundAside(DrawingCache &cache, QGraphicsView &view, const QRect &rect)
{
    const QBrush brush = view.backgroundBrush();
    if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
        return false;
    const auto *item = qgraphicsitem_cast<const QGraphicsSvgItem *>(m_drawing);
    const bool drawn = item && item->scene() == m_scene && item->isVisible()
        && item->elementId().isEmpty()
        && m_transform.mapRect(item->sceneBoundingRect()).intersects(QRectF(rect));
    if ((m_drawing && !item) || (drawn && item->renderer() != cache.renderer()))
        return false;
    const QTransform world = drawn ? item->sceneTransform() * m_transform : QTransform();
    const qreal opacity = drawn ? item->effectiveOpacity() : 1;
    const QRectF bounds = drawn ? item->boundingRect() : QRectF();
    const QPainter::RenderHints hints = view.renderHints();
    return cache.runAside(
        [this, brush, drawn, world, opacity, bounds, hints, rect](QSvgRenderer &renderer) {
            QPainter painter(&m_image);
            painter.setRenderHints(hints, true);
            painter.setClipRect(rect);
            painter.fillRect(rect, brush);
            if (!drawn)
                return;
            painter.setOpacity(opacity);
            painter.setWorldTransform(world);
            renderer.render(&painter, bounds);
        });
}

// How the items (topmost first) are drawn from their cached pictures, bottom up; nothing
// when any of them is not.
std::optional<std::vector<BoardLayer::Blit>>
BoardLayer::blitsOf(const QList<QGraphicsItem *> &items, QPainter::RenderHints hints) const
{
    const QTransform device = toDevice(m_transform, m_image.devicePixelRatio());
    std::vector<Blit> blits;
    blits.reserve(items.size());
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        const QGraphicsItem *item = *it;
        if (item->type() != ToDraw::Type)
            return std::nullopt;
        std::optional<ToDraw::Blit> blit
            = static_cast<const ToDraw *>(item)->blitFor(item->sceneTransform() * device, hints);
        if (!blit)
            return std::nullopt;
        if (!blit->source.isEmpty())
            blits.push_back({ std::move(*blit), item->effectiveOpacity() });
    }
    return blits;
}

// The pictures drawn over the layer's pixels in clip, in bands of rows, each on a thread: a
// pixel's colour does not depend on where its rows are cut, so the pixels are those that one
// painter over the whole area gives.
void BoardLayer::drawInBands(const std::vector<Blit> &blits, const QRect &clip,
                             QPainter::RenderHints hints)
{
    uchar *const bits = m_image.bits();
    const qsizetype bytesPerLine = m_image.bytesPerLine();
    const int bands = qMin(m_threads.maxThreadCount() + 1, clip.height() / fewestRowsPerBand);
    const auto drawBand = [&, bits, bytesPerLine](int band) {
        const int top = clip.top() + band * clip.height() / bands;
        const int bottom = clip.top() + (band + 1) * clip.height() / bands; // exclusive
        const QRect rows(clip.left(), top, clip.width(), bottom - top);
        QImage part(bits + top * bytesPerLine, m_image.width(), rows.height(), bytesPerLine,
                    m_image.format());
        QPainter painter(&part);
        painter.setRenderHints(hints, true);
        painter.setClipRect(rows.translated(0, -top));
        for (const Blit &blit : blits) {
            const QRect target(blit.image.at + blit.image.source.topLeft(),
                               blit.image.source.size());
            if (!target.intersects(rows))
                continue;
            painter.setOpacity(blit.opacity);
            painter.drawImage(target.topLeft() - QPoint(0, top), blit.image.picture,
                              blit.image.source);
        }
    };
    for (int band = 1; band < bands; ++band)
        m_threads.start([&drawBand, band] { drawBand(band); });
    drawBand(0);
    m_threads.waitForDone();
}

// Starts drawing the cached pictures that the visible ones of items take (see
// DrawingCache::startDrawing), and returns the cache drawing them, if any.
DrawingCache *BoardLayer::drawAhead(const QList<QGraphicsItem *> &items,
                                    QPainter::RenderHints hints) const
{
    const QTransform device = toDevice(m_transform, m_image.devicePixelRatio());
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
    const QTransform device = toDevice(m_transform, m_image.devicePixelRatio());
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
        || m_image.isNull() || size.isEmpty())
        return QImage();
    const QRect pixels
        = scaledOut(m_transform.mapRect(sceneRect).toAlignedRect(), m_image.devicePixelRatio());
    // Only ever smaller than the screen's: a larger picture is drawn from the vectors, sharp.
    if (pixels.isEmpty() || !m_image.rect().contains(pixels) || size.width() > pixels.width()
        || size.height() > pixels.height())
        return QImage();
    return m_image.copy(pixels).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void BoardLayer::draw(QPainter *painter, const QRegion &region, const QTransform &viewTransform,
                      const QBrush &backgroundBrush) const
{
    if (m_state == State::Stale) {
        painter->setClipRegion(region, Qt::IntersectClip);
        painter->fillRect(region.boundingRect(), backgroundBrush);
        painter->setWorldTransform(m_transform.inverted() * viewTransform);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(QPointF(0, 0), m_image);
        return;
    }
    const qreal ratio = m_image.devicePixelRatio();
    for (const QRect &rect : region)
        painter->drawImage(QPointF(rect.topLeft()), m_image,
                           QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}
