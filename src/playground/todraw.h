// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawingcache.h"
#include "picturelook.h"

#include <QGraphicsObject>
#include <QPainter>

#include <optional>

class GameboardRenderer;
class QSvgRenderer;
struct SavedItem;

// A picture placed on the board: drawn and hit only inside the background area, and hit
// pixel-exactly. Not a QGraphicsSvgItem, whose constructor makes a renderer of its own that
// the shared one replaces at once: a load makes and deletes thousands of them.
class ToDraw : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = UserType + 1 };

    ToDraw();
    ~ToDraw() override;

    // Draws the item through a gameboard's renderer, which must outlive it, and shares that
    // renderer's pictures and hit masks.
    void setSharedRenderer(GameboardRenderer *renderer);
    QSvgRenderer *renderer() const;

    QString elementId() const { return m_elementId; }
    void setElementId(const QString &id);

    // Its theme's scale, and how the child changed it: together its transform. Keeps the
    // top-left of what is placed where it is (the callers keep the centre).
    void setLook(double themeScale, const PictureLook &look);
    PictureLook look() const { return m_look; }
    double themeScale() const { return m_themeScale; }

    QRectF boundingRect() const override;
    bool contains(const QPointF &point) const override;
    int type() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    QRectF unclippedRect() const;
    // The whole picture at its placed scale, relative to its position: what is held and put
    // down, before the background area's cut.
    QRectF placedRect() const;
    QRectF clippedRectAt(const QPointF &pos) const;

    SavedItem record() const;

    // Counts up each time an item arrives on a scene: the order of the scene's own list,
    // from whose front items are removed at little cost.
    quint64 sceneArrival() const { return m_sceneArrival; }

    // Moves the item on its board and puts it at that z-value: how the play area moves one,
    // so that its layer hears of it (setPos alone tells nobody).
    void moveTo(const QPointF &pos, double zValue);

    // The device pixels the item covers when drawn from its cached picture through toPixels
    // (item to device pixels, a scale and a shift); empty where it would not be drawn from the
    // cache.
    QRect devicePixels(const QTransform &toPixels) const;
    // Which pixels of that picture are opaque, and where its top-left pixel lands (at); null
    // when the picture is not kept.
    const DrawingCache::OpaqueMask *opaqueMask(const QTransform &toPixels,
                                               QPainter::RenderHints hints, QPoint *at) const;
    // How the item is drawn from its cached picture through toPixels: source of picture copied
    // to device pixels at + source.topLeft(). Nothing when it is not drawn from the cache; an
    // empty source when nothing of it shows.
    struct Blit
    {
        QImage picture;
        QPoint at;
        QRect source;
    };
    std::optional<Blit> blitFor(const QTransform &toPixels, QPainter::RenderHints hints) const;
    // The cache of the pictures it is drawn from on screen, that of its renderer.
    DrawingCache *cache() const;
    // The cached picture that drawing through toPixels takes, if it takes one.
    std::optional<DrawingCache::Wanted> wantedPicture(const QTransform &toPixels,
                                                      QPainter::RenderHints hints) const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    // Where the cached picture is drawn from: the item's own coordinates for a picture that
    // is only scaled, else the placed ones (turned and mirrored into the scene's axes).
    struct Frame
    {
        QTransform toPixels;
        QRectF rect; // the whole picture in that frame
        QRectF visible; // what of it lies in the background area
    };
    Frame frameFor(const QTransform &toPixels) const;
    bool upright() const { return !m_look.mirrored && m_look.turn == 0; }
    QRectF visiblePlacedRect() const;
    bool paintFromCache(QPainter *painter);
    bool drawsFromCache(const QTransform &toPixels) const;
    void tellChange(bool arrived);
    void updateSize();

    GameboardRenderer *m_renderer = nullptr; // not owned
    QString m_elementId;
    QSizeF m_size; // the element's size in the drawing, taken when element or renderer is set
    double m_themeScale = 1;
    PictureLook m_look;
    quint64 m_sceneArrival = 0;
    bool m_visibilityChanging = false; // between the two calls of one change of visibility
};
