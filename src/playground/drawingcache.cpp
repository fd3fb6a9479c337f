// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawingcache.h"

#include "elementrender.h"
#include "picturelook.h"

#include <QMutexLocker>
#include <QSet>
#include <QSvgRenderer>
#include <QThread>
#include <QtMath>

#include <utility>
#include <vector>

namespace {

// Masks are one byte per pixel, pictures four. Anything larger than one entry's limit is
// drawn afresh each time; a store over its limit starts again empty.
constexpr qint64 largestMask = qint64(1024) * 1024;
constexpr qint64 largestMaskStore = qint64(64) * 1024 * 1024;
// Counted in pixels: the largest picture takes 16 MiB at four bytes each, so six of them fill the
// picture store.
constexpr qint64 largestPicture = qint64(2048) * 2048;
constexpr qint64 largestPictureStore = qint64(96) * 1024 * 1024;

// A drawing parsed again by each thread drawing ahead: the shipped ones take about a
// millisecond, a board of the user's with a large picture in it far longer than its pictures.
constexpr qint64 largestDrawingDrawnAhead = qint64(512) * 1024;
// The threads drawing ahead: a picture at 4K takes about a millisecond, and the board's
// background, drawn meanwhile on the UI thread, tens of them.
constexpr int mostThreads = 4;

// One number for each orientation, as long as turn stays below PictureLook::turns. The look's size
// step is left out, because the keys hold the size itself.
int orientationOf(const PictureLook &look)
{
    return (look.mirrored ? PictureLook::turns : 0) + look.turn;
}

} // namespace

DrawingCache::DrawingCache(QSvgRenderer *renderer)
    : m_renderer(renderer)
{
    // One core is left to the calling thread: four cores give three threads, eight give four, and
    // a single core still gives one.
    m_threads.setMaxThreadCount(qBound(1, QThread::idealThreadCount() - 1, mostThreads));
}

DrawingCache::~DrawingCache()
{
    // The semaphores are declared after the pool and so destroyed before it. Waiting for the
    // threads cannot be left to the pool's destructor: they would release semaphores already gone.
    finishDrawing();
    finishJobs();
}

// The threads read m_drawing without a lock, so they must all be done before it changes. The spare
// renderers go as well, since they hold the former drawing. Kept pictures stay; clear() is what
// drops them.
void DrawingCache::setDrawing(const QByteArray &drawing)
{
    finishDrawing();
    finishJobs();
    m_drawing = drawing;
    const QMutexLocker locked(&m_sparesLock);
    m_spares.clear();
}

void DrawingCache::clear()
{
    // This comes before the emptying because it puts the finished pictures into m_pictures;
    // afterwards it would bring pictures of the old drawing back.
    finishDrawing();
    finishJobs();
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
    // A flag, not a test for an empty rectangle: a drawing without a background answers with an
    // empty one, and that is remembered too.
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
    // The product is taken in 64 bits, as two large int sides could overflow.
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

// Rows are padded to whole words: 64 pixels take one word, 65 take two. Pixel 70 is bit 6 of word
// 1. Expects four bytes per pixel with alpha on top, as renderElement makes them.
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

// The pointer leads into m_pictures and holds only until another picture is kept or the store is
// cleared, so callers use it at once.
const DrawingCache::Picture *DrawingCache::findPicture(const QString &elementId,
                                                       const PictureLook &look, const QSizeF &size,
                                                       QPainter::RenderHints hints)
{
    const QSize pixels(qCeil(size.width()), qCeil(size.height()));
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > largestPicture)
        return nullptr;
    // Sizes of 40.2 and 40.4 both need an image 41 pixels wide but are stretched differently, so
    // the key holds 40200 and 40400 rather than the rounded size.
    const Key key { elementId, qRound64(size.width() * 1000), qRound64(size.height() * 1000),
                    int(hints), orientationOf(look) };
    const auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return &it.value();
    const QImage image = renderElement(*m_renderer, elementId, size, hints, look);
    // A null image is kept as well, with an empty mask, so an element that could not be drawn is
    // not tried at every call.
    return keep(key, image, image.isNull() ? OpaqueMask() : opaquePixels(image));
}

// Expects a key not kept yet: the byte count only grows here, and would count a replaced picture
// twice. The store is emptied before the insertion, so the returned pointer is to a live entry.
const DrawingCache::Picture *DrawingCache::keep(const Key &key, QImage image, OpaqueMask opaque)
{
    const qint64 bytes = image.isNull() ? 0 : qint64(image.width()) * image.height() * 4;
    if (m_pictureBytes + bytes > largestPictureStore) {
        m_pictures.clear();
        m_pictureBytes = 0;
    }
    m_pictureBytes += bytes;
    return &m_pictures.insert(key, { std::move(image), std::move(opaque) }).value();
}

// An animated drawing is left out: a thread's own renderer need not be at the frame the owner
// shows.
bool DrawingCache::drawsAhead() const
{
    return !m_drawing.isEmpty() && m_drawing.size() <= largestDrawingDrawnAhead
        && !m_renderer->animated();
}

bool DrawingCache::runAside(std::function<void(QSvgRenderer &)> job)
{
    if (!drawsAhead())
        return false;
    ++m_jobs;
    // Ahead of the pictures: the job is the longer one.
    m_threads.start(
        [this, job = std::move(job)] {
            std::unique_ptr<QSvgRenderer> renderer = takeSpareRenderer();
            job(*renderer);
            giveBack(std::move(renderer));
            // Released only after the renderer is back among the spares, so once finishJobs()
            // returns, setDrawing can clear every one of them.
            m_jobsDone.release();
        },
        1);
    return true;
}

void DrawingCache::finishJobs()
{
    // The count is set back to zero, so a second call acquires nothing and returns at once.
    m_jobsDone.acquire(std::exchange(m_jobs, 0));
}

void DrawingCache::startDrawing(const QList<Wanted> &wanted)
{
    // The last batch has to be finished first, since its threads still write to m_pending.
    finishDrawing();
    if (!drawsAhead())
        return;
    QSet<Key> seen;
    for (const Wanted &picture : wanted) {
        const QSizeF &size = picture.size;
        const QSize pixels(qCeil(size.width()), qCeil(size.height()));
        if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > largestPicture)
            continue;
        const Key key { picture.elementId, qRound64(size.width() * 1000),
                        qRound64(size.height() * 1000), int(picture.hints),
                        orientationOf(picture.look) };
        // Many placed items can share one picture; it is drawn once, and not at all when already
        // kept.
        if (m_pictures.contains(key) || seen.contains(key))
            continue;
        seen.insert(key);
        m_pending.push_back({ key, picture, {}, {} });
    }
    if (m_pending.size() < 2) {
        m_pending.clear();
        return;
    }
    // With ten pictures and four threads, thread 0 draws 0, 4 and 8, thread 1 draws 1, 5 and 9,
    // thread 2 draws 2 and 6, thread 3 draws 3 and 7. No entry is shared, so no lock is needed,
    // but m_pending must not grow or shrink until finishDrawing().
    const size_t threads = qMin(size_t(m_threads.maxThreadCount()), m_pending.size());
    m_pictureThreads = int(threads);
    for (size_t first = 0; first < threads; ++first)
        m_threads.start([this, first, threads] {
            drawPending(first, threads);
            m_picturesDrawn.release();
        });
}

// On a thread of the pool: every step-th picture from first on.
void DrawingCache::drawPending(size_t first, size_t step)
{
    std::unique_ptr<QSvgRenderer> renderer = takeSpareRenderer();
    for (size_t i = first; i < m_pending.size(); i += step) {
        Pending &pending = m_pending[i];
        const Wanted &wanted = pending.wanted;
        if (renderer->isValid())
            pending.image = renderElement(*renderer, wanted.elementId, wanted.size, wanted.hints,
                                          wanted.look);
        // The mask is made here too, which spares the calling thread a pass over every pixel.
        if (!pending.image.isNull())
            pending.opaque = opaquePixels(pending.image);
    }
    giveBack(std::move(renderer));
}

void DrawingCache::giveBack(std::unique_ptr<QSvgRenderer> renderer)
{
    const QMutexLocker locked(&m_sparesLock);
    m_spares.push_back(std::move(renderer));
}

std::unique_ptr<QSvgRenderer> DrawingCache::takeSpareRenderer()
{
    {
        const QMutexLocker locked(&m_sparesLock);
        if (!m_spares.empty()) {
            std::unique_ptr<QSvgRenderer> spare = std::move(m_spares.back());
            m_spares.pop_back();
            return spare;
        }
    }
    // Parsed outside the lock, so that other threads can take or give back renderers meanwhile.
    return std::make_unique<QSvgRenderer>(m_drawing);
}

void DrawingCache::finishDrawing()
{
    if (m_pending.empty())
        return;
    // Acquiring once per thread also makes the images they wrote visible to this one. Nothing in
    // m_pending may be read before.
    m_picturesDrawn.acquire(std::exchange(m_pictureThreads, 0));
    for (Pending &pending : m_pending) {
        // A picture the renderer could not draw is drawn again here, as it would have been.
        if (pending.image.isNull())
            continue;
        keep(pending.key, std::move(pending.image), std::move(pending.opaque));
    }
    m_pending.clear();
}

QImage DrawingCache::picture(const QString &elementId, const PictureLook &look, const QSizeF &size,
                             QPainter::RenderHints hints)
{
    const Picture *picture = findPicture(elementId, look, size, hints);
    // The returned image shares the kept pixels and stays valid when the store is emptied, unlike
    // the pointer from opaqueMask.
    return picture ? picture->image : QImage();
}

const DrawingCache::OpaqueMask *DrawingCache::opaqueMask(const QString &elementId,
                                                         const PictureLook &look,
                                                         const QSizeF &size,
                                                         QPainter::RenderHints hints)
{
    const Picture *picture = findPicture(elementId, look, size, hints);
    return picture && !picture->image.isNull() ? &picture->opaque : nullptr;
}
