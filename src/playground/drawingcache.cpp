// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawingcache.h"

#include "elementrender.h"
#include "picturelook.h"

#include <QSvgRenderer>
#include <QtMath>

#include <vector>

namespace {

// Masks are one byte per pixel, pictures four. Anything larger than one entry's limit is
// drawn afresh each time; a store over its limit starts again empty.
constexpr qint64 largestMask = qint64(1024) * 1024;
constexpr qint64 largestMaskStore = qint64(64) * 1024 * 1024;
constexpr qint64 largestPicture = qint64(2048) * 2048;
constexpr qint64 largestPictureStore = qint64(96) * 1024 * 1024;

int orientationOf(const PictureLook &look)
{
    return (look.mirrored ? PictureLook::turns : 0) + look.turn;
}

} // namespace

DrawingCache::DrawingCache(QSvgRenderer *renderer)
    : m_renderer(renderer)
{ }

void DrawingCache::clear()
{
    m_backgroundKnown = false;
    m_bounds.clear();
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

QRectF DrawingCache::elementBounds(const QString &elementId)
{
    auto it = m_bounds.constFind(elementId);
    if (it == m_bounds.constEnd())
        it = m_bounds.insert(elementId, m_renderer->boundsOnElement(elementId));
    return it.value();
}

QImage DrawingCache::hitMask(const QString &elementId, const PictureLook &look, int width,
                             int height)
{
    if (qint64(width) * height > largestMask)
        return QImage();
    const Key key { elementId, width, height, 0, orientationOf(look) };
    const auto it = m_hitMasks.constFind(key);
    if (it != m_hitMasks.constEnd())
        return it.value();
    // Alpha8 keeps each pixel's alpha exactly, in a quarter of the memory.
    QImage mask = renderElement(*m_renderer, elementId, QSizeF(width, height), {}, look)
                      .convertToFormat(QImage::Format_Alpha8);
    if (m_hitMaskBytes + mask.sizeInBytes() > largestMaskStore) {
        m_hitMasks.clear();
        m_hitMaskBytes = 0;
    }
    m_hitMasks.insert(key, mask);
    m_hitMaskBytes += mask.sizeInBytes();
    return mask;
}

namespace {

DrawingCache::OpaqueMask opaquePixels(const QImage &image)
{
    DrawingCache::OpaqueMask mask;
    mask.width = image.width();
    mask.height = image.height();
    mask.wordsPerRow = (mask.width + 63) / 64;
    mask.bits.assign(size_t(mask.wordsPerRow) * mask.height, 0);
    for (int y = 0; y < mask.height; ++y) {
        const auto line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        quint64 *row = mask.bits.data() + size_t(y) * mask.wordsPerRow;
        for (int x = 0; x < mask.width; ++x) {
            if (qAlpha(line[x]) == 255)
                row[x / 64] |= quint64(1) << (x % 64);
        }
    }
    return mask;
}

} // namespace

const DrawingCache::Picture *DrawingCache::findPicture(const QString &elementId,
                                                       const PictureLook &look, const QSizeF &size,
                                                       QPainter::RenderHints hints)
{
    const QSize pixels(qCeil(size.width()), qCeil(size.height()));
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > largestPicture)
        return nullptr;
    const Key key { elementId, qRound64(size.width() * 1000), qRound64(size.height() * 1000),
                    int(hints), orientationOf(look) };
    const auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return &it.value();
    const QImage image = renderElement(*m_renderer, elementId, size, hints, look);
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
    if (m_pictureBytes + bytes > largestPictureStore) {
        m_pictures.clear();
        m_pictureBytes = 0;
    }
    m_pictureBytes += bytes;
    return &m_pictures
                .insert(key,
                        { QPixmap::fromImage(image),
                          image.isNull() ? OpaqueMask() : opaquePixels(image) })
                .value();
}

QPixmap DrawingCache::picture(const QString &elementId, const PictureLook &look, const QSizeF &size,
                              QPainter::RenderHints hints)
{
    const Picture *picture = findPicture(elementId, look, size, hints);
    return picture ? picture->pixmap : QPixmap();
}

const DrawingCache::OpaqueMask *DrawingCache::opaqueMask(const QString &elementId,
                                                         const PictureLook &look,
                                                         const QSizeF &size,
                                                         QPainter::RenderHints hints)
{
    const Picture *picture = findPicture(elementId, look, size, hints);
    return picture && !picture->pixmap.isNull() ? &picture->opaque : nullptr;
}
