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
// The side, in device pixels, of the squares in which hidden areas are counted.
const int cell = 8;

// Which squares of an area are hidden under opaque pixels drawn above.
class Coverage
{
public:
    explicit Coverage(const QRect &area)
        : m_area(area)
        , m_columns((area.width() + cell - 1) / cell)
        , m_rows((area.height() + cell - 1) / cell)
        , m_hidden(size_t(m_columns) * m_rows, false)
    { }

    // Whether every square that rect touches is hidden.
    bool hides(const QRect &rect) const
    {
        const QRect r = rect & m_area;
        if (r.isEmpty())
            return true;
        const int left = (r.left() - m_area.left()) / cell;
        const int right = (r.right() - m_area.left()) / cell;
        const int top = (r.top() - m_area.top()) / cell;
        const int bottom = (r.bottom() - m_area.top()) / cell;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (!m_hidden[size_t(y) * m_columns + x])
                    return false;
            }
        }
        return true;
    }

    // The squares wholly inside opaque (squares cut by the area's edge count as whole).
    void hide(const QRect &opaque)
    {
        const QRect r = opaque & m_area;
        if (r.isEmpty())
            return;
        const auto first = [](int from) { return (from + cell - 1) / cell; };
        const int left = first(r.left() - m_area.left());
        const int top = first(r.top() - m_area.top());
        const int right = r.right() == m_area.right() ? m_columns - 1
                                                      : (r.right() + 1 - m_area.left()) / cell - 1;
        const int bottom = r.bottom() == m_area.bottom()
            ? m_rows - 1
            : (r.bottom() + 1 - m_area.top()) / cell - 1;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x)
                m_hidden[size_t(y) * m_columns + x] = true;
        }
    }

private:
    QRect m_area;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<bool> m_hidden;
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
    return m_transform.mapRect(item->sceneBoundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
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

BoardLayer::Shown BoardLayer::prepare(QGraphicsView &view)
{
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
    if (m_background.isNull() || m_background.deviceIndependentSize() != QSizeF(size)
        || m_background.devicePixelRatio() != ratio || transform != m_transform) {
        m_pixmap = QPixmap();
        m_background = QPixmap();
        m_transform = transform;
        m_background = drawBackground(view);
    }
    if (m_pixmap.size() != m_background.size())
        m_pixmap = QPixmap(size * ratio);
    m_pixmap.setDevicePixelRatio(ratio);
    redrawItems();
    if (m_pixmap.isNull() || m_background.isNull())
        return;
    m_state = State::Ready;
    compose(view, QRect(QPoint(0, 0), size));
}

// The view's background brush and the scene's items that are no placed pictures (the drawing,
// under all of them), kept so that a change redraws only the pictures: drawing the vectors
// again takes 25 ms at full HD even for a small area.
QPixmap BoardLayer::drawBackground(QGraphicsView &view) const
{
    const qreal ratio = view.viewport()->devicePixelRatioF();
    QPixmap background(view.viewport()->size() * ratio);
    if (background.isNull())
        return background;
    background.setDevicePixelRatio(ratio);
    QPainter painter(&background);
    painter.setRenderHints(view.renderHints(), true);
    const QRect rect(QPoint(0, 0), view.viewport()->size());
    painter.fillRect(rect, view.backgroundBrush());
    const QList<QGraphicsItem *> items
        = m_scene->items(m_transform.inverted().mapRect(QRectF(rect)),
                         Qt::IntersectsItemBoundingRect, Qt::AscendingOrder, m_transform);
    QStyleOptionGraphicsItem option;
    for (QGraphicsItem *item : items) {
        if (item->type() == ToDraw::Type || !item->isVisible())
            continue;
        painter.setOpacity(item->effectiveOpacity());
        painter.setWorldTransform(item->sceneTransform() * m_transform);
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, view.viewport());
    }
    return background;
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
    painter.drawPixmap(QPointF(rect.topLeft()), m_background,
                       QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
    const QRectF sceneRect = m_transform.inverted().mapRect(QRectF(rect));
    const QList<QGraphicsItem *> items = m_scene->items(sceneRect, Qt::IntersectsItemBoundingRect,
                                                        Qt::DescendingOrder, m_transform);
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

// The items, topmost first, less those hidden wholly under the opaque middles of pictures
// above them within the area (device pixels).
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
        if (!covered.isEmpty() && item->effectiveOpacity() >= 1)
            coverage.hide(placed->opaquePixels(toPixels, hints));
    }
    return result;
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
