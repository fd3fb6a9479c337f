// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picturelook.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRectF>
#include <QSemaphore>
#include <QThreadPool>

#include <functional>

#include <memory>
#include <vector>

class QSvgRenderer;

// What the placed items of one drawing share, at the sizes they are shown: the background
// area, hit masks and pictures. A part of the drawing's renderer (GameboardRenderer), which
// empties it whenever its drawing changes.
class DrawingCache
{
public:
    explicit DrawingCache(QSvgRenderer *renderer);
    ~DrawingCache();

    DrawingCache(const DrawingCache &) = delete;
    DrawingCache &operator=(const DrawingCache &) = delete;

    void clear();
    // The bytes the owner's drawing was loaded from, which threads of the cache's own parse
    // again to draw pictures ahead; empty when it has none (or a new one is being loaded).
    void setDrawing(const QByteArray &drawing);

    // A picture as picture() is asked for it.
    struct Wanted
    {
        QString elementId;
        PictureLook look;
        QSizeF size;
        QPainter::RenderHints hints;
    };
    // Starts drawing the pictures of wanted not kept yet, spread over threads of the cache's
    // own, each with a renderer of the drawing of its own (one renderer draws on one thread at
    // a time); the caller goes on meanwhile (the background, say) and calls finishDrawing()
    // before it asks for any picture. Fewer than two missing, or a drawing too large to parse
    // again, are left to be drawn when asked for. The same pixels either way.
    void startDrawing(const QList<Wanted> &wanted);
    void finishDrawing();
    // Runs job on one of the cache's threads, before any picture startDrawing starts, with a
    // renderer of the drawing of its own; false, and not run, where startDrawing would draw
    // nothing ahead. finishJobs() waits for every job run.
    bool runAside(std::function<void(QSvgRenderer &)> job);
    void finishJobs();

    const QSvgRenderer *renderer() const { return m_renderer; }

    QRectF backgroundRect();
    // QSvgRenderer::boundsOnElement, asked once per element: a press looks through the
    // palette's bounds before its picture's word is spoken.
    QRectF elementBounds(const QString &elementId);
    // The element's alpha at that size, mirrored and turned as look says (its size step is in
    // the size), or a null image when it is too large to keep.
    QImage hitMask(const QString &elementId, const PictureLook &look, int width, int height);
    // The element drawn into an image of the size rounded up, mirrored and turned as look
    // says, or a null image when it is too large to keep. An image, not a pixmap: the play
    // area's layer draws pictures on several threads.
    QImage picture(const QString &elementId, const PictureLook &look, const QSizeF &size,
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
        QImage image;
        OpaqueMask opaque;
    };

    const Picture *findPicture(const QString &elementId, const PictureLook &look,
                               const QSizeF &size, QPainter::RenderHints hints);
    const Picture *keep(const Key &key, QImage image, OpaqueMask opaque);
    // A picture being drawn ahead, written by one thread until finishDrawing().
    struct Pending
    {
        Key key;
        Wanted wanted;
        QImage image;
        OpaqueMask opaque;
    };
    void drawPending(size_t first, size_t step);
    bool drawsAhead() const;
    std::unique_ptr<QSvgRenderer> takeSpareRenderer();
    void giveBack(std::unique_ptr<QSvgRenderer> renderer);

    QSvgRenderer *m_renderer = nullptr; // the owner
    QRectF m_backgroundRect;
    bool m_backgroundKnown = false;
    QHash<QString, QRectF> m_bounds; // by element id
    QHash<Key, QImage> m_hitMasks;
    QHash<Key, Picture> m_pictures;
    qint64 m_hitMaskBytes = 0;
    qint64 m_pictureBytes = 0;
    QByteArray m_drawing;
    std::vector<Pending> m_pending;
    // Renderers of m_drawing parsed by the threads, each used by one thread at a time.
    QMutex m_sparesLock;
    std::vector<std::unique_ptr<QSvgRenderer>> m_spares;
    QThreadPool m_threads;
    // Released once by each thread drawing pictures, and by each job.
    QSemaphore m_picturesDrawn;
    int m_pictureThreads = 0;
    QSemaphore m_jobsDone;
    int m_jobs = 0;
};
