// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

#include <vector>

class QSvgRenderer;
struct PictureLook;

// What the placed items of one drawing share, at the sizes they are shown: the background
// area, hit masks and pictures. A part of the drawing's renderer (GameboardRenderer), which
// empties it whenever its drawing changes.
class DrawingCache
{
public:
    explicit DrawingCache(QSvgRenderer *renderer);

    DrawingCache(const DrawingCache &) = delete;
    DrawingCache &operator=(const DrawingCache &) = delete;

    void clear();

    QRectF backgroundRect();
    // QSvgRenderer::boundsOnElement, asked once per element: a press looks through the
    // palette's bounds before its picture's word is spoken.
    QRectF elementBounds(const QString &elementId);
    // The element's alpha at that size, mirrored and turned as look says (its size step is in
    // the size), or a null image when it is too large to keep.
    QImage hitMask(const QString &elementId, const PictureLook &look, int width, int height);
    // The element drawn into a pixmap of the size rounded up, mirrored and turned as look
    // says, or a null pixmap when it is too large to keep.
    QPixmap picture(const QString &elementId, const PictureLook &look, const QSizeF &size,
                    QPainter::RenderHints hints);
    // Which pixels of a picture are opaque, one bit each: bit x % 64 of word x / 64 of a row.
    struct OpaqueMask
    {
        int width = 0;
        int height = 0;
        int wordsPerRow = 0;
        std::vector<quint64> bits;

        const quint64 *row(int y) const { return bits.data() + size_t(y) * wordsPerRow; }
    };
    // What that picture hides wholly of anything under it; null when the picture is not kept.
    const OpaqueMask *opaqueMask(const QString &elementId, const PictureLook &look,
                                 const QSizeF &size, QPainter::RenderHints hints);

private:
    // An element at a size (pictures: in thousandths of a pixel) drawn with some hints.
    struct Key
    {
        QString elementId;
        qint64 width = 0;
        qint64 height = 0;
        int hints = 0;
        int orientation = 0; // mirrored and turn, see orientationOf

        bool operator==(const Key &other) const
        {
            return width == other.width && height == other.height && hints == other.hints
                && orientation == other.orientation && elementId == other.elementId;
        }
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.elementId, key.width, key.height, key.hints,
                              key.orientation);
        }
    };

    struct Picture
    {
        QPixmap pixmap;
        OpaqueMask opaque;
    };

    const Picture *findPicture(const QString &elementId, const PictureLook &look,
                               const QSizeF &size, QPainter::RenderHints hints);

    QSvgRenderer *m_renderer = nullptr; // the owner
    QRectF m_backgroundRect;
    bool m_backgroundKnown = false;
    QHash<QString, QRectF> m_bounds; // by element id
    QHash<Key, QImage> m_hitMasks;
    QHash<Key, Picture> m_pictures;
    qint64 m_hitMaskBytes = 0;
    qint64 m_pictureBytes = 0;
};
