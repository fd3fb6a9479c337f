// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementrender.h"
#include "gameboardrenderer.h"
#include "testsupport.h"
#include "todraw.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <memory>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// The fixture drawing (background area (20, 20, 240, 200)) plus one element whose only paint
// is nearly transparent: alpha 1 of 255 after premultiplication.
QByteArray drawing()
{
    QByteArray svg = fixtureDrawing();
    svg.replace(
        "</svg>",
        R"(  <rect id="faint" x="280" y="180" width="40" height="40" fill="#000000" fill-opacity="0.004"/>
</svg>)");
    return svg;
}

const QRectF background(20, 20, 240, 200);

// A board like the play area builds one: the whole drawing at the origin, z-value 0.
struct Board
{
    Board()
    {
        renderer.load(drawing());
        auto item = new QGraphicsSvgItem;
        item->setSharedRenderer(&renderer);
        scene.addItem(item);
        backgroundItem = item;
    }

    // Set up in the same order as a put-down does: element, position, renderer, z, scale.
    ToDraw *place(const QString &id, const QPointF &pos, double scale, bool addToScene = true)
    {
        auto item = new ToDraw;
        item->setElementId(id);
        item->setPos(pos);
        item->setSharedRenderer(&renderer);
        item->setZValue(1);
        item->setTransform(QTransform::fromScale(scale, scale), true);
        if (addToScene)
            scene.addItem(item);
        return item;
    }

    QImage render()
    {
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
        painter.end();
        return image;
    }

    GameboardRenderer renderer;
    QGraphicsScene scene;
    QGraphicsSvgItem *backgroundItem = nullptr;
};

// Pixels that differ between two renderings, as scene points (the renderings are 1:1).
QList<QPoint> changedPixels(const QImage &before, const QImage &after)
{
    QList<QPoint> changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed.append(QPoint(x, y));
    return changed;
}

// A frameless view of the whole fixture drawing at that scale, shown and exposed.
void showFixed(QGraphicsView &view, const QSize &size, double scale)
{
    view.setFrameStyle(0);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
    view.setSceneRect(0, 0, 400, 300);
    view.setTransform(QTransform::fromScale(scale, scale));
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

int maxChannelDifference(const QImage &a, const QImage &b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({ most, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                              qAbs(qBlue(p) - qBlue(q)) });
        }
    return most;
}

} // namespace

class TestToDraw : public QObject
{
    Q_OBJECT

private slots:
    void itemType()
    {
        Board board;
        std::unique_ptr<ToDraw> item(board.place(QStringLiteral("red"), QPointF(50, 50), 1, false));
        QCOMPARE(item->type(), 65537);
        QCOMPARE(int(ToDraw::Type), int(QGraphicsItem::UserType) + 1);
        QVERIFY(board.backgroundItem->type() != 65537);
        QCOMPARE(board.backgroundItem->type(), int(QGraphicsSvgItem::Type));
        // No flags: the framework must neither move nor select placed items.
        QCOMPARE(int(item->flags()), 0);
    }

    // Rectangles in item coordinates, for one item standing at pos with a uniform scale.
    void clippedBoundingRect_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRectF>("expected");

        QTest::newRow("inside") << "red" << QPointF(100, 100) << 1.0 << QRectF(0, 0, 40, 40);
        QTest::newRow("across right edge")
            << "red" << QPointF(240, 100) << 1.0 << QRectF(0, 0, 20, 40);
        QTest::newRow("across bottom edge")
            << "wide" << QPointF(100, 210) << 1.0 << QRectF(0, 0, 80, 10);
        QTest::newRow("across top-left corner")
            << "red" << QPointF(0, 5) << 1.0 << QRectF(20, 15, 20, 25);
        QTest::newRow("scale 2 across right edge")
            << "red" << QPointF(220, 100) << 2.0 << QRectF(0, 0, 20, 40);
        QTest::newRow("scale 0.5 across left edge")
            << "red" << QPointF(10, 100) << 0.5 << QRectF(20, 0, 20, 40);
        QTest::newRow("scale 2 across bottom-right corner")
            << "red" << QPointF(240, 200) << 2.0 << QRectF(0, 0, 10, 10);
    }

    void clippedBoundingRect()
    {
        QFETCH(QString, id);
        QFETCH(QPointF, pos);
        QFETCH(double, scale);
        QFETCH(QRectF, expected);
        Board board;
        ToDraw *item = board.place(id, pos, scale);

        QCOMPARE(item->unclippedRect(),
                 QRectF(QPointF(0, 0), board.renderer.boundsOnElement(id).size()));
        QCOMPARE(item->boundingRect(), expected);
        QCOMPARE(item->clippedRectAt(pos), expected);
        QCOMPARE(item->shape().boundingRect(), expected);
        // In the scene the clipped rectangle never leaves the background area.
        QVERIFY(background.contains(item->sceneBoundingRect()));
    }

    void wholyOutside_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<double>("scale");
        QTest::newRow("right of the area") << QPointF(300, 100) << 1.0;
        QTest::newRow("above the area") << QPointF(100, -30) << 1.0;
        QTest::newRow("touching the right edge") << QPointF(260, 100) << 1.0;
        QTest::newRow("touching the bottom edge") << QPointF(100, 220) << 1.0;
        QTest::newRow("scale 2, left of the area") << QPointF(-61, 100) << 2.0;
    }

    // Outside the area an item is not drawn, has nothing to hit and is never found.
    void wholyOutside()
    {
        QFETCH(QPointF, pos);
        QFETCH(double, scale);
        Board board;
        const QImage before = board.render();
        ToDraw *item = board.place(QStringLiteral("red"), pos, scale);

        QVERIFY(item->boundingRect().isEmpty());
        QVERIFY(changedPixels(before, board.render()).isEmpty());
        for (double x = 0.5; x < 40; x += 3) {
            for (double y = 0.5; y < 40; y += 3) {
                QVERIFY(!item->contains(QPointF(x, y)));
                QVERIFY(board.scene.itemAt(item->mapToScene(QPointF(x, y)), QTransform()) != item);
            }
        }
    }

    // What is drawn stops at the edge of the background area: nothing outside the area
    // changes, and inside it exactly the clipped rectangle turns red.
    void drawnOnlyInsideArea_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<double>("scale");
        QTest::newRow("across right edge") << QPointF(240, 100) << 1.0;
        QTest::newRow("across top-left corner") << QPointF(0, 5) << 1.0;
        QTest::newRow("between pixels, across right edge") << QPointF(240.5, 100.25) << 1.0;
        QTest::newRow("scale 2 across bottom edge") << QPointF(100, 190) << 2.0;
    }

    void drawnOnlyInsideArea()
    {
        QFETCH(QPointF, pos);
        QFETCH(double, scale);
        Board board;
        const QImage before = board.render();
        ToDraw *item = board.place(QStringLiteral("red"), pos, scale);
        const QRectF visible = item->sceneBoundingRect();
        QVERIFY(!visible.isEmpty());
        const QImage after = board.render();

        const QList<QPoint> changed = changedPixels(before, after);
        QVERIFY(!changed.isEmpty());
        for (const QPoint &pixel : changed)
            QVERIFY2(background.contains(QPointF(pixel) + QPointF(0.5, 0.5)),
                     qPrintable(QStringLiteral("pixel %1,%2 outside the area changed")
                                    .arg(pixel.x())
                                    .arg(pixel.y())));
        // The middle of the visible part is painted red; a point just outside the area, still
        // inside the element's full rectangle, keeps the colour the drawing gives it.
        const QPoint middle = visible.center().toPoint();
        QCOMPARE(QColor(after.pixel(middle)), QColor(Qt::red));
        const QRectF full = item->mapRectToScene(item->unclippedRect());
        QPoint outsidePixel;
        if (full.left() < background.left())
            outsidePixel = QPoint(int(background.left()) - 2, middle.y());
        else if (full.right() > background.right())
            outsidePixel = QPoint(int(background.right()) + 2, middle.y());
        else
            outsidePixel = QPoint(middle.x(), int(background.bottom()) + 2);
        QVERIFY(full.contains(QPointF(outsidePixel) + QPointF(0.5, 0.5)));
        QCOMPARE(after.pixel(outsidePixel), before.pixel(outsidePixel));
    }

    // The same seen through a view, as the player sees it.
    void drawnOnlyInsideAreaInView()
    {
        Board board;
        QGraphicsView view(&board.scene);
        view.setFrameStyle(0);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
        view.resize(400, 300);
        view.setSceneRect(0, 0, 400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage before = view.grab().toImage();
        board.place(QStringLiteral("wide"), QPointF(220, 100), 1);
        board.place(QStringLiteral("red"), QPointF(400, 40), 1); // wholly outside
        QCoreApplication::processEvents();
        const QImage after = view.grab().toImage();
        QCOMPARE(after.size(), before.size());

        const QList<QPoint> changed = changedPixels(before, after);
        QVERIFY(!changed.isEmpty());
        for (const QPoint &pixel : changed) {
            const QPointF scenePoint = view.mapToScene(pixel) + QPointF(0.5, 0.5);
            QVERIFY2(background.contains(scenePoint),
                     qPrintable(QStringLiteral("view pixel %1,%2 outside the area changed")
                                    .arg(pixel.x())
                                    .arg(pixel.y())));
        }
    }

    // On screen items are drawn from pictures shared per element and size, in print and
    // pictures from the vectors: both must show the same, for every element, item scale and
    // view scale (positions on whole screen pixels, so no rounding of position differs).
    void viewMatchesVectors_data()
    {
        QTest::addColumn<double>("viewScale");
        QTest::addColumn<double>("itemScale");
        QTest::newRow("1:1") << 1.0 << 1.0;
        QTest::newRow("item scale 2") << 1.0 << 2.0;
        QTest::newRow("view scale 2, item scale 0.5") << 2.0 << 0.5;
        QTest::newRow("view scale 1.5") << 1.5 << 1.0;
    }

    void viewMatchesVectors()
    {
        QFETCH(double, viewScale);
        QFETCH(double, itemScale);
        Board board;
        const QStringList ids { u"red"_s, u"ring"_s, u"wide"_s, u"blue"_s };
        for (int i = 0; i < ids.size(); ++i) {
            // Twice each, so that two items share one picture.
            board.place(ids.at(i), QPointF(30 + 50 * i, 40), itemScale);
            board.place(ids.at(i), QPointF(30 + 50 * i, 120), itemScale);
        }
        const QSize size(qRound(400 * viewScale), qRound(300 * viewScale));
        QGraphicsView view(&board.scene);
        showFixed(view, size, viewScale);
        const QImage onScreen = view.grab().toImage().convertToFormat(QImage::Format_RGB32);

        QImage vectors(size, QImage::Format_RGB32);
        vectors.fill(view.palette().color(QPalette::Base));
        QPainter painter(&vectors);
        board.scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(0, 0, 400, 300));
        painter.end();
        QCOMPARE(onScreen.size(), vectors.size());
        QCOMPARE(maxChannelDifference(onScreen, vectors), 0);
    }

    // A drawing loaded again under the same renderer, with the same element names but other
    // shapes and colours: what is shown and what is hit follow the new drawing at once.
    void newDrawingReplacesShared()
    {
        Board board;
        ToDraw *item = board.place(QStringLiteral("red"), QPointF(100, 100), 1);
        QGraphicsView view(&board.scene);
        showFixed(view, QSize(400, 300), 1);
        const QImage before = view.grab().toImage();
        QCOMPARE(QColor(before.pixel(135, 105)), QColor(Qt::red));
        QCOMPARE(QColor(before.pixel(105, 135)), QColor(Qt::red));
        QVERIFY(item->contains(QPointF(5, 35)));

        // The same bounds, now a blue triangle in the upper right half.
        QByteArray changed = drawing();
        changed.replace("<rect id=\"red\" x=\"280\" y=\"20\" width=\"40\" height=\"40\" "
                        "fill=\"#ff0000\"/>",
                        "<path id=\"red\" fill=\"#0000ff\" d=\"M 280 20 L 320 20 L 320 60 Z\"/>");
        QVERIFY(board.renderer.load(changed));
        QCOMPARE(item->unclippedRect(), QRectF(0, 0, 40, 40));
        QCoreApplication::processEvents();
        const QImage after = view.grab().toImage();
        QCOMPARE(QColor(after.pixel(135, 105)), QColor(Qt::blue));
        QCOMPARE(QColor(after.pixel(105, 135)), QColor(0xff, 0xff, 0xcc));
        QVERIFY(item->contains(QPointF(35, 5)));
        QVERIFY(!item->contains(QPointF(5, 35)));
    }

    // The pictures a frame lacks are drawn ahead on the cache's threads, each from a renderer
    // of its own: pixel for pixel what the shared renderer draws, opaque masks too; a drawing
    // loaded anew is drawn ahead from the new one; a drawing the cache was not given the bytes
    // of (an animation frame, say) is drawn only when asked for.
    void picturesDrawnAheadAsDrawnWhenAsked()
    {
        GameboardRenderer renderer;
        QVERIFY(renderer.load(drawing()));
        const QPainter::RenderHints smooth
            = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
        const QList<DrawingCache::Wanted> wanted {
            { u"ring"_s, {}, QSizeF(57.3, 57.3), smooth },
            { u"ring"_s, PictureLook { 0, true, 3 }, QSizeF(81.1, 81.1), smooth },
            { u"red"_s, {}, QSizeF(40, 40), {} },
            { u"wide"_s, PictureLook { 1, false, 2 }, QSizeF(25.2, 100.7), smooth },
            { u"faint"_s, {}, QSizeF(40, 40), smooth },
        };
        const auto compareAll = [&](QSvgRenderer &shared) {
            for (const DrawingCache::Wanted &picture : wanted) {
                const QImage expected = renderElement(shared, picture.elementId, picture.size,
                                                      picture.hints, picture.look);
                QCOMPARE(renderer.cache().picture(picture.elementId, picture.look, picture.size,
                                                  picture.hints),
                         expected);
                const DrawingCache::OpaqueMask *mask = renderer.cache().opaqueMask(
                    picture.elementId, picture.look, picture.size, picture.hints);
                QVERIFY(mask);
                QCOMPARE(QSize(mask->width, mask->height), expected.size());
                for (int y = 0; y < expected.height(); ++y) {
                    for (int x = 0; x < expected.width(); ++x) {
                        const bool opaque = (mask->row(y)[x / 64] >> (x % 64)) & 1;
                        QCOMPARE(opaque, qAlpha(expected.pixel(x, y)) == 255);
                    }
                }
            }
        };
        renderer.cache().startDrawing(wanted);
        renderer.cache().finishDrawing();
        compareAll(renderer);

        QByteArray changed = drawing();
        changed.replace("fill=\"#00aa00\"", "fill=\"#aa00aa\"");
        QVERIFY(renderer.load(changed));
        renderer.cache().startDrawing(wanted);
        renderer.cache().finishDrawing();
        compareAll(renderer);
        QSvgRenderer fresh(changed);
        QCOMPARE(renderer.cache().picture(u"ring"_s, {}, QSizeF(57.3, 57.3), smooth),
                 renderElement(fresh, u"ring"_s, QSizeF(57.3, 57.3), smooth));
    }

    // Points in item coordinates; scale is the item's uniform scale. The ring has outer radius
    // 20 and inner radius 10 around the element's centre (20, 20).
    void pixelExactContains_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");

        QTest::newRow("ring, transparent centre") << "ring" << 1.0 << QPointF(20, 20) << false;
        QTest::newRow("ring, transparent corner") << "ring" << 1.0 << QPointF(2, 2) << false;
        QTest::newRow("ring, opaque band") << "ring" << 1.0 << QPointF(5.2, 20.2) << true;
        QTest::newRow("ring, opaque band right") << "ring" << 1.0 << QPointF(35.2, 20.2) << true;
        // At scale 2 the test runs on an 80 x 80 image with the point scaled too: a point that
        // lies in the band only when scaled, and one that lies in the hole only when scaled.
        QTest::newRow("ring x2, opaque band") << "ring" << 2.0 << QPointF(5.2, 20.2) << true;
        QTest::newRow("ring x2, transparent hole") << "ring" << 2.0 << QPointF(12.2, 20.2) << false;
        QTest::newRow("ring x2, transparent centre") << "ring" << 2.0 << QPointF(20, 20) << false;
        QTest::newRow("ring x2, transparent corner") << "ring" << 2.0 << QPointF(3, 3) << false;
        QTest::newRow("ring x0.5, opaque band") << "ring" << 0.5 << QPointF(5.2, 20.2) << true;
        QTest::newRow("ring x0.5, transparent hole")
            << "ring" << 0.5 << QPointF(16.2, 20.2) << false;
        QTest::newRow("ring x0, band") << "ring" << 0.0 << QPointF(5.2, 20.2) << false;
        QTest::newRow("red x0, middle") << "red" << 0.0 << QPointF(20, 20) << false;
        QTest::newRow("red x0, origin") << "red" << 0.0 << QPointF(0, 0) << false;
        QTest::newRow("red, middle") << "red" << 1.0 << QPointF(20, 20) << true;
        QTest::newRow("red, last pixel") << "red" << 1.0 << QPointF(39.4, 39.4) << true;
        QTest::newRow("red, outside") << "red" << 1.0 << QPointF(40.5, 20) << false;
        QTest::newRow("red, negative") << "red" << 1.0 << QPointF(-0.5, 20) << false;
        QTest::newRow("faint, alpha 1") << "faint" << 1.0 << QPointF(20, 20) << true;
    }

    void pixelExactContains()
    {
        QFETCH(QString, id);
        QFETCH(double, scale);
        QFETCH(QPointF, point);
        QFETCH(bool, hit);
        Board board;
        ToDraw *item = board.place(id, QPointF(60, 60), scale);
        QCOMPARE(item->contains(point), hit);

        // The scene's item-at-point query, which the play area uses, agrees: a miss finds
        // the background item instead.
        if (scale == 0.0)
            return; // no scene point maps into an item of scale 0
        QGraphicsItem *found = board.scene.itemAt(item->mapToScene(point), QTransform());
        QCOMPARE(found == item, hit);
        if (!hit && background.contains(item->mapToScene(point)))
            QCOMPARE(found, board.backgroundItem);
    }

    void scaleZeroNeverHit()
    {
        Board board;
        ToDraw *item = board.place(QStringLiteral("red"), QPointF(60, 60), 0.0);
        for (double x = 50; x < 120; x += 2.5)
            for (double y = 50; y < 120; y += 2.5)
                QVERIFY(board.scene.itemAt(QPointF(x, y), QTransform()) != item);
    }

    // Opaque pixels beyond the edge of the area are not part of the item.
    void notHitOutsideArea()
    {
        Board board;
        ToDraw *item = board.place(QStringLiteral("red"), QPointF(240, 100), 1);
        QVERIFY(item->contains(QPointF(10, 20)));
        QVERIFY(!item->contains(QPointF(30, 20)));
        QVERIFY(board.scene.itemAt(QPointF(250, 120), QTransform()) == item);
        QVERIFY(board.scene.itemAt(QPointF(270, 120), QTransform()) != item);
    }

    // Moving an item across the edge updates what it covers, also in the scene's index.
    void moveAcrossEdge()
    {
        Board board;
        ToDraw *item = board.place(QStringLiteral("red"), QPointF(100, 100), 1);
        QCOMPARE(board.scene.itemAt(QPointF(110, 110), QTransform()), item);
        item->setPos(240, 100);
        QCOMPARE(item->boundingRect(), QRectF(0, 0, 20, 40));
        QCOMPARE(board.scene.itemAt(QPointF(250, 120), QTransform()), item);
        QVERIFY(board.scene.itemAt(QPointF(110, 110), QTransform()) != item);
        QVERIFY(board.scene.items(QPointF(270, 120)).indexOf(item) < 0);
        item->setPos(300, 100);
        QVERIFY(item->boundingRect().isEmpty());
        QVERIFY(board.scene.items(QPointF(250, 120)).indexOf(item) < 0);
        item->setPos(30, 30);
        QCOMPARE(item->boundingRect(), QRectF(0, 0, 40, 40));
        QCOMPARE(board.scene.itemAt(QPointF(50, 50), QTransform()), item);
        // Moving never alters the proposed position.
        QCOMPARE(item->pos(), QPointF(30, 30));
    }

    // The hit image: the requested size, with the element stretched over all of it, opaque
    // inside its outline and fully transparent outside (the image starts transparent).
    void renderedImage_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("size");
        QTest::newRow("ring 40") << "ring" << QSize(40, 40);
        QTest::newRow("ring 80") << "ring" << QSize(80, 80);
        QTest::newRow("ring stretched") << "ring" << QSize(60, 27);
        QTest::newRow("red 40") << "red" << QSize(40, 40);
        QTest::newRow("red stretched") << "red" << QSize(13, 70);
    }

    void renderedImage()
    {
        QFETCH(QString, id);
        QFETCH(QSize, size);
        GameboardRenderer renderer;
        renderer.load(drawing());
        const QImage image = renderElement(renderer, id, QSizeF(size.width(), size.height()), {});
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        // Element units per pixel along the shorter side, to stay clear of the outline.
        const double margin = 1.5 * 40.0 / qMin(size.width(), size.height());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                if (id == QLatin1String("red")) {
                    QCOMPARE(alpha, 255);
                    continue;
                }
                const double u = (x + 0.5) * 40.0 / size.width() - 20;
                const double v = (y + 0.5) * 40.0 / size.height() - 20;
                const double r = qSqrt(u * u + v * v);
                if (r < 10 - margin || r > 20 + margin)
                    QVERIFY2(alpha == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                else if (r > 10 + margin && r < 20 - margin)
                    QVERIFY2(alpha == 255, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }

    void renderedImageEmpty()
    {
        GameboardRenderer renderer;
        renderer.load(drawing());
        QVERIFY(renderElement(renderer, QStringLiteral("red"), QSizeF(0, 0), {}).isNull());
        QVERIFY(renderElement(renderer, QStringLiteral("red"), QSizeF(0, 40), {}).isNull());
    }
};

QTEST_MAIN(TestToDraw)
#include "tst_todraw.moc"
