// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawingcache.h"

#include "todraw.h"

#include <QSvgRenderer>
#include <QtMath>

namespace {

const char storeName[] = "blipbuddy-drawing-cache";

// Masks are one byte per pixel, pictures four. Anything larger than one entry's limit is
// drawn afresh each time; a store over its limit starts again empty.
constexpr qint64 largestMask = 1024 * 1024;
constexpr qint64 largestMaskStore = 64 * 1024 * 1024;
constexpr qint64 largestPicture = 2048 * 2048;
constexpr qint64 largestPictureStore = 96 * 1024 * 1024;

} // namespace

// Every bounding rectangle asks for the cache, and a search of the renderer's children was a
// thirtieth of a repaint: the last one found is remembered until it is destroyed.
DrawingCache *DrawingCache::s_last = nullptr;

DrawingCache *DrawingCache::of(QSvgRenderer *renderer)
{
    if (s_last && s_last->m_renderer == renderer)
        return s_last;
    auto cache
        = renderer->findChild<DrawingCache *>(QLatin1String(storeName), Qt::FindDirectChildrenOnly);
    s_last = cache ? cache : new DrawingCache(renderer);
    return s_last;
}

DrawingCache::DrawingCache(QSvgRenderer *renderer)
    : QObject(renderer)
    , m_renderer(renderer)
{
    setObjectName(QLatin1String(storeName));
    connect(renderer, &QSvgRenderer::repaintNeeded, this, &DrawingCache::clear);
}

DrawingCache::~DrawingCache()
{
    if (s_last == this)
        s_last = nullptr;
}

void DrawingCache::clear()
{
    m_backgroundKnown = false;
    m_hitMasks.clear();
    m_pictures.clear();
    m_hitMaskBytes = 0;
    m_pictureBytes = 0;
}

// Every bounding rectangle of every item asks for it, and the renderer sets up a painter to
// answer each time.
QRectF DrawingCache::backgroundRect()
{
    if (!m_backgroundKnown) {
        m_backgroundRect = m_renderer->boundsOnElement(QStringLiteral("background"));
        m_backgroundKnown = true;
    }
    return m_backgroundRect;
}

QImage DrawingCache::hitMask(const QString &elementId, int width, int height)
{
    if (qint64(width) * height > largestMask)
        return QImage();
    const Key key { elementId, width, height, 0 };
    const auto it = m_hitMasks.constFind(key);
    if (it != m_hitMasks.constEnd())
        return it.value();
    // Alpha8 keeps each pixel's alpha exactly, in a quarter of the memory.
    const QImage mask = renderElementImage(width, height, elementId, m_renderer)
                            .convertToFormat(QImage::Format_Alpha8);
    if (m_hitMaskBytes + mask.sizeInBytes() > largestMaskStore) {
        m_hitMasks.clear();
        m_hitMaskBytes = 0;
    }
    m_hitMasks.insert(key, mask);
    m_hitMaskBytes += mask.sizeInBytes();
    return mask;
}

QPixmap DrawingCache::picture(const QString &elementId, const QSizeF &size,
                              QPainter::RenderHints hints)
{
    const QSize pixels(qCeil(size.width()), qCeil(size.height()));
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > largestPicture)
        return QPixmap();
    const Key key { elementId, qRound64(size.width() * 1000), qRound64(size.height() * 1000),
                    int(hints) };
    const auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return it.value();
    QPixmap picture(pixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(hints);
    m_renderer->render(&painter, elementId, QRectF(QPointF(0, 0), size));
    painter.end();
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
    if (m_pictureBytes + bytes > largestPictureStore) {
        m_pictures.clear();
        m_pictureBytes = 0;
    }
    m_pictures.insert(key, picture);
    m_pictureBytes += bytes;
    return picture;
}
