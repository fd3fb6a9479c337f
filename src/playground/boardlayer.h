// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "todraw.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QThreadPool>
#include <QTransform>

#include <optional>
#include <vector>

class DrawingCache;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;

// The board as the play area shows it, composed into one image at the viewport's resolution
// and kept between frames: the background and every placed item. A repaint copies it; a
// change draws it again only where the change is, from a second image of the background
// alone up to 2560 x 1600 (the background item keeps none). A picture whose every pixel there lies
// under opaque pixels of pictures above is left out: of 10,000 stacked pictures a few
// hundred are drawn.
// Drawn only for the screen: pictures, prints and the held picture's preview never come
// from it.
class BoardLayer
{
public:
    enum class Shown {
        Plain, // there is no layer: the view draws its items itself
        Sharp, // as the view is now
        Scaled, // the layer of the size before, stretched, until sharpen() and the next paint
    };

    BoardLayer();
    ~BoardLayer();

    BoardLayer(const BoardLayer &) = delete;
    BoardLayer &operator=(const BoardLayer &) = delete;

    // Everything is drawn afresh at the next paint (a new drawing, another gameboard).
    void invalidate();
    // The next paint of a stretched layer draws it afresh.
    void sharpen() { m_sharpenDue = true; }
    // An item of the view's scene is about to leave its place, or has just arrived (see
    // GameboardRenderer::ItemWatcher). Returns the area of the view to repaint, if any (the
    // whole view as a rectangle larger than any).
    QRect itemChanging(const ToDraw *item, bool arrived);

    // Brings the layer up to date for the view as it is now, which shows its scene, before a
    // paint. drawing is the item under all pictures there (owned by that scene), or null.
    Shown prepare(QGraphicsView &view, QGraphicsItem *drawing);
    // The area sceneRect of scene as the layer shows it, scaled down into size (aspect kept),
    // when the layer is that scene as it is now, drawn sharp and whole in its image, and size
    // is no larger than the layer's pixels there; otherwise null.
    QImage picture(const QGraphicsScene *scene, const QRectF &sceneRect, const QSize &size) const;
    // Draws the layer's region (view coordinates) with painter, which draws on the view's
    // viewport without a transform.
    void draw(QPainter *painter, const QRegion &region, const QTransform &viewTransform,
              const QBrush &backgroundBrush) const;

private:
    enum class State { Whole, Stale, Ready };

    struct Blit
    {
        ToDraw::Blit image;
        qreal opacity = 1;
    };

    void redrawItems();
    void rebuild(QGraphicsView &view);
    QImage drawBackground(QGraphicsView &view) const;
    void paintBackground(QPainter &painter, QGraphicsView &view, const QRect &rect) const;
    void drawArrived(QGraphicsView &view);
    void compose(QGraphicsView &view, const QRect &rect);
    QList<QGraphicsItem *> itemsIn(const QRect &rect, const QSize &viewSize) const;
    std::optional<std::vector<Blit>> blitsOf(const QList<QGraphicsItem *> &items,
                                             QPainter::RenderHints hints) const;
    void drawInBands(const std::vector<Blit> &blits, const QRect &clip,
                     QPainter::RenderHints hints);
    bool paintBackgroundAside(DrawingCache &cache, QGraphicsView &view, const QRect &rect);
    DrawingCache *drawAhead(const QList<QGraphicsItem *> &items, QPainter::RenderHints hints) const;
    QList<QGraphicsItem *> unhidden(const QList<QGraphicsItem *> &items, const QRect &pixels,
                                    QPainter::RenderHints hints) const;
    QRect viewArea(const QGraphicsItem *item) const;
    void addDirty(const QRect &rect);
    bool topmost(const ToDraw *item) const;

    QImage m_image; // at the viewport's device pixel ratio: view coordinates
    QImage m_background; // the same without the placed pictures, or none on a large view
    QTransform m_transform; // scene to view, as the image shows it
    QPointer<QGraphicsScene> m_scene; // the one it shows
    QGraphicsItem *m_drawing = nullptr; // not owned: set for each paint by prepare()
    State m_state = State::Whole;
    bool m_sharpenDue = false;
    bool m_wholeRepaintAsked = false; // since the last paint, for a change of an item
    QRegion m_dirty; // view coordinates, drawn again at the next paint
    // The one item arrived since the last paint, drawn over the layer if nothing covers it.
    const ToDraw *m_arrived = nullptr;
    QThreadPool m_threads; // for drawInBands
};
