// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionadd.h"
#include "actionmove.h"
#include "actionremove.h"
#include "playground.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "todraw.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// The fixture drawing (400 x 300, background area (20, 20, 240, 200); red, ring, blue) without
// "wide", with more palette elements made for the pick-up rules: "inside" lies within the
// area, so a placed item can cover it; "alpha" and "Zeta" overlap in (350, 150, 30, 30), and
// "Zeta" sorts first in code-unit order although it comes second in the theme and in a
// case-blind order; "zero" has scale 0.
QByteArray pickDrawing()
{
    QByteArray svg = fixtureDrawing();
    const int wide = svg.indexOf("  <rect id=\"wide\"");
    svg.truncate(wide);
    svg += "  <rect id=\"inside\" x=\"200\" y=\"160\" width=\"40\" height=\"40\" "
           "fill=\"#00ffff\"/>\n"
           "  <rect id=\"alpha\" x=\"340\" y=\"140\" width=\"40\" height=\"40\" "
           "fill=\"#880000\"/>\n"
           "  <rect id=\"Zeta\" x=\"350\" y=\"150\" width=\"40\" height=\"40\" fill=\"#008800\"/>\n"
           "  <rect id=\"zero\" x=\"280\" y=\"200\" width=\"20\" height=\"20\" fill=\"#888888\"/>\n"
           "</svg>\n";
    return svg;
}

const QByteArray pickTheme = R"(<?xml version="1.0" encoding="UTF-8"?>
<gameboard name="Pick" gameboard="pick.svg" bgcolor="#336699">
  <object name="red" sound="Red" scale="1"/>
  <object name="ring" sound="Ring" scale="2"/>
  <object name="blue" sound="Blue" scale="0.5"/>
  <object name="inside" sound="Inside" scale="1"/>
  <object name="alpha" sound="Alpha" scale="1"/>
  <object name="Zeta" sound="Zeta" scale="1"/>
  <object name="zero" sound="Zero" scale="0"/>
</gameboard>
)";

const QStringList soundNames
    = { u"Red"_s, u"Ring"_s, u"Blue"_s, u"Inside"_s, u"Alpha"_s, u"Zeta"_s, u"Zero"_s, u"Wide"_s };

QString soundFile(const QString &soundName)
{
    return soundsFolder() + QStringLiteral("Test/") + soundName.toLower() + QStringLiteral(".ogg");
}

// A shown main window whose play area is 804 x 604 pixels: the fit (which keeps a margin of
// two pixels) then scales the drawing by exactly 2, so scene point p is view pixel 2 + 2p and
// clicks land on exact scene coordinates.
struct Game
{
    Game()
    {
        window = std::make_unique<TopLevel>();
        playGround = playGroundOf(*window);
        // A fit from the identity gives exactly 2, and refits of 2 stay exact.
        if (!showWithPlayArea(*window, QSize(804, 604)))
            qFatal("window not shown at its size");
        player = window->findChild<SpeechPlayer *>()->mediaObject();
    }

    QPoint viewPoint(const QPointF &scenePoint) const
    {
        return playGround->mapFromScene(scenePoint);
    }

    void click(const QPointF &scenePoint, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(playGround->viewport(), button, Qt::NoModifier, viewPoint(scenePoint));
    }

    QList<ToDraw *> items() const { return placedItems(playGround->scene()); }

    // Picks up a palette object and puts it down centred on a scene point.
    ToDraw *place(const QString &id, const QPointF &at)
    {
        const QList<ToDraw *> before = items();
        click(playGround->renderer()->boundsOnElement(id).center());
        if (playGround->pickedObject() != id)
            return nullptr;
        click(at);
        for (ToDraw *item : items())
            if (!before.contains(item))
                return item;
        return nullptr;
    }

    QAction *action(const QString &text) const { return actionNamed(*window, text); }

    QAction *gameboardAction(const QString &themeFile) const
    {
        return TestSupport::gameboardAction(window.get(), themeFile);
    }

    QCursor cursor() const { return playGround->cursor(); }
    bool holdsNothing() const
    {
        return playGround->pickedObject().isNull() && !playGround->pickedItem()
            && cursor().shape() == Qt::ArrowCursor;
    }

    std::unique_ptr<TopLevel> window;
    PlayGround *playGround = nullptr;
    QMediaPlayer *player = nullptr;
};

// A view pixel size as mapFromScene gives it for a scene rectangle: both end pixels count.
QSize viewSize(const PlayGround *playGround, const QRectF &sceneRect)
{
    return playGround->mapFromScene(sceneRect).boundingRect().size();
}

} // namespace

class TestInteraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { isolateSettings(); }

    void init()
    {
        clearSettings();
        resetDataFolders();
        writeFile(picsFolder() + QStringLiteral("pick.svg"), pickDrawing());
        writeFile(picsFolder() + QStringLiteral("default_theme.theme"), pickTheme);
        writeFixtureGameboard(QStringLiteral("other.theme"), QStringLiteral("Other"));
        QString sounds;
        for (const QString &name : soundNames) {
            sounds += QStringLiteral("  <sound name=\"%1\" file=\"Test/%2.ogg\"/>\n")
                          .arg(name, name.toLower());
            writeFile(soundFile(name), "not really audio");
        }
        writeFile(
            soundsFolder() + QStringLiteral("test.soundtheme"),
            QStringLiteral("<soundtheme name=\"Test\">\n%1</soundtheme>\n").arg(sounds).toUtf8());
        putStored(QStringLiteral("Language"), QStringLiteral("test.soundtheme"));
        putStored(QStringLiteral("Sound"), QStringLiteral("on"));
    }

    void knownViewSize()
    {
        Game game;
        QVERIFY(game.playGround->transform() == QTransform::fromScale(2, 2));
        QCOMPARE(game.viewPoint(QPointF(20, 20)), QPoint(42, 42));
        QVERIFY(game.holdsNothing());
        QVERIFY(game.player);
    }

    // Without a gameboard every click is ignored.
    void noGameboard()
    {
        QFile::remove(picsFolder() + QStringLiteral("default_theme.theme"));
        QFile::remove(picsFolder() + QStringLiteral("other.theme"));
        ModalCatcher catcher;
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto playGround = playGroundOf(window);
        QVERIFY(!playGround->scene());
        for (const QPoint &point : { QPoint(10, 10), QPoint(100, 80), QPoint(0, 0) }) {
            QTest::mouseClick(playGround->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            QVERIFY(playGround->pickedObject().isNull());
            QVERIFY(!playGround->pickedItem());
            QCOMPARE(playGround->cursor().shape(), Qt::ArrowCursor);
        }
        QVERIFY(!playGround->scene());
    }

    // Palette hits use the element's bounding rectangle (edges included), searched in the
    // code-unit order of the ids.
    void pickPaletteObject_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("picked");
        QTest::newRow("red, middle") << QPointF(300, 40) << "red";
        QTest::newRow("red, top-left corner") << QPointF(280, 20) << "red";
        QTest::newRow("red, bottom-right corner") << QPointF(320, 60) << "red";
        QTest::newRow("left of red") << QPointF(279.5, 40) << QString();
        QTest::newRow("ring, transparent middle") << QPointF(300, 100) << "ring";
        QTest::newRow("ring, transparent corner") << QPointF(281, 81) << "ring";
        QTest::newRow("blue") << QPointF(360, 40) << "blue";
        QTest::newRow("inside the area") << QPointF(220, 180) << "inside";
        QTest::newRow("alpha alone") << QPointF(345, 145) << "alpha";
        QTest::newRow("Zeta alone") << QPointF(385, 185) << "Zeta";
        QTest::newRow("alpha and Zeta overlap") << QPointF(365, 165) << "Zeta";
        QTest::newRow("overlap corner") << QPointF(350, 150) << "Zeta";
        QTest::newRow("empty area") << QPointF(100, 100) << QString();
        QTest::newRow("outside everything") << QPointF(390, 280) << QString();
    }

    void pickPaletteObject()
    {
        QFETCH(QPointF, point);
        QFETCH(QString, picked);
        Game game;
        game.click(point);
        QCOMPARE(game.playGround->pickedObject(), picked);
        QVERIFY(!game.playGround->pickedItem());
        QCOMPARE(game.cursor().shape(), picked.isNull() ? Qt::ArrowCursor : Qt::BitmapCursor);
        QCOMPARE(game.playGround->undoStack()->count(), 0);
    }

    // The cursor is the object's picture at its placed size: the palette picture's size in
    // view pixels times the object's scale, with the hot spot in the middle.
    void paletteCursor_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("scale");
        QTest::newRow("red, scale 1") << "red" << 1.0;
        QTest::newRow("ring, scale 2") << "ring" << 2.0;
        QTest::newRow("blue, scale 0.5") << "blue" << 0.5;
    }

    void paletteCursor()
    {
        QFETCH(QString, id);
        QFETCH(double, scale);
        Game game;
        const QRectF bounds = game.playGround->renderer()->boundsOnElement(id);
        game.click(bounds.center());
        QCOMPARE(game.playGround->pickedObject(), id);

        const QCursor cursor = game.cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        const QSize palette = viewSize(game.playGround, bounds);
        const QSize expected(qRound(scale * palette.width()), qRound(palette.height() * scale));
        QCOMPARE(cursor.pixmap().size(), expected);
        // The palette picture is 40 scene units, 80 pixels in this view.
        QVERIFY(qAbs(cursor.pixmap().width() - 80 * scale) <= 2);
        QCOMPARE(cursor.hotSpot(), QPoint(expected.width() / 2, expected.height() / 2));

        // The picture is the element, on a transparent ground.
        const QImage image = cursor.pixmap().toImage();
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        if (id == QLatin1String("ring")) {
            QCOMPARE(middle.alpha(), 0);
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 8), QColor("#00aa00"));
        } else {
            QCOMPARE(middle, id == QLatin1String("red") ? QColor(Qt::red) : QColor(Qt::blue));
        }
    }

    // Putting a palette object down inside the area makes one item, centred on the click, at
    // the next z-value and the object's scale, through one ActionAdd.
    void dropNewObject_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<double>("scale");
        QTest::newRow("red") << "red" << QPointF(100, 100) << 1.0;
        QTest::newRow("ring, scale 2") << "ring" << QPointF(150.5, 120) << 2.0;
        QTest::newRow("blue, scale 0.5") << "blue" << QPointF(30, 200) << 0.5;
        QTest::newRow("across the edge") << "red" << QPointF(265, 100) << 1.0;
    }

    void dropNewObject()
    {
        QFETCH(QString, id);
        QFETCH(QPointF, at);
        QFETCH(double, scale);
        Game game;
        const int z = game.playGround->nextZValue();
        ToDraw *item = game.place(id, at);
        QVERIFY(item);
        QCOMPARE(game.items().size(), 1);
        QCOMPARE(item->elementId(), id);
        QCOMPARE(item->renderer(), game.playGround->renderer());
        QCOMPARE(item->transform(), QTransform::fromScale(scale, scale));
        QCOMPARE(item->pos(), at - QPointF(20 * scale, 20 * scale));
        QCOMPARE(item->zValue(), double(z));
        QCOMPARE(game.playGround->nextZValue(), z + 1);
        QCOMPARE(game.playGround->undoStack()->count(), 1);
        QVERIFY(dynamic_cast<const ActionAdd *>(game.playGround->undoStack()->command(0)));
        QVERIFY(game.holdsNothing());

        game.playGround->undoGroup()->undo();
        QVERIFY(game.items().isEmpty());
        game.playGround->undoGroup()->redo();
        QCOMPARE(game.items(), QList<ToDraw *> { item });
    }

    // The drop rectangle must overlap the area with positive area; touching an edge only lets
    // the object go. Points are the centre of the drop; red is 40 x 40, ring 80 x 80 placed.
    void dropAtEdge_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("placed");
        QTest::newRow("touches right edge") << "red" << QPointF(280, 100) << false;
        QTest::newRow("overlaps right edge") << "red" << QPointF(279.5, 100) << true;
        QTest::newRow("touches left edge") << "red" << QPointF(0, 100) << false;
        QTest::newRow("overlaps left edge") << "red" << QPointF(0.5, 100) << true;
        QTest::newRow("touches top edge") << "red" << QPointF(100, 0) << false;
        QTest::newRow("touches bottom edge") << "red" << QPointF(100, 240) << false;
        QTest::newRow("overlaps bottom edge") << "red" << QPointF(100, 239.5) << true;
        QTest::newRow("touches a corner") << "red" << QPointF(280, 240) << false;
        QTest::newRow("overlaps a corner") << "red" << QPointF(279.5, 239.5) << true;
        QTest::newRow("scale 2 touches right edge") << "ring" << QPointF(300, 100) << false;
        QTest::newRow("scale 2 overlaps right edge") << "ring" << QPointF(299.5, 100) << true;
        QTest::newRow("scale 0.5 touches right edge") << "blue" << QPointF(270, 100) << false;
        QTest::newRow("scale 0.5 overlaps right edge") << "blue" << QPointF(269.5, 100) << true;
        QTest::newRow("scale 0 in the middle") << "zero" << QPointF(100, 100) << false;
    }

    void dropAtEdge()
    {
        QFETCH(QString, id);
        QFETCH(QPointF, at);
        QFETCH(bool, placed);
        Game game;
        const int z = game.playGround->nextZValue();
        game.click(game.playGround->renderer()->boundsOnElement(id).center());
        QCOMPARE(game.playGround->pickedObject(), id);
        game.click(at);
        QCOMPARE(game.items().size(), placed ? 1 : 0);
        QCOMPARE(game.playGround->undoStack()->count(), placed ? 1 : 0);
        QCOMPARE(game.playGround->nextZValue(), placed ? z + 1 : z);
        QVERIFY(game.holdsNothing());
    }

    // A scale-0 object gets an empty cursor picture and can never be placed.
    void zeroScaleObject()
    {
        Game game;
        game.click(QPointF(290, 210));
        QCOMPARE(game.playGround->pickedObject(), QStringLiteral("zero"));
        QVERIFY(game.cursor().pixmap().isNull() || game.cursor().pixmap().size().isEmpty());
        game.click(QPointF(100, 100));
        QVERIFY(game.items().isEmpty());
        QVERIFY(game.holdsNothing());
    }

    // A click while something is held only puts it down, even over a palette object.
    void clickWhileHoldingNeverPicks()
    {
        Game game;
        game.click(QPointF(300, 40)); // red
        game.click(QPointF(360, 40)); // over blue, outside the area: red is let go
        QVERIFY(game.holdsNothing());
        QVERIFY(game.items().isEmpty());

        ToDraw *item = game.place(QStringLiteral("red"), QPointF(100, 100));
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), item);
        game.click(QPointF(220, 180)); // over "inside": the item is moved there
        QVERIFY(game.holdsNothing());
        QCOMPARE(item->pos(), QPointF(200, 160));
    }

    // Right and middle clicks never change anything, whatever is held.
    void otherButtonsWhileHolding_data()
    {
        QTest::addColumn<bool>("holdItem");
        QTest::addColumn<int>("button");
        QTest::newRow("object, right") << false << int(Qt::RightButton);
        QTest::newRow("object, middle") << false << int(Qt::MiddleButton);
        QTest::newRow("item, right") << true << int(Qt::RightButton);
        QTest::newRow("item, middle") << true << int(Qt::MiddleButton);
    }

    void otherButtonsWhileHolding()
    {
        QFETCH(bool, holdItem);
        QFETCH(int, button);
        Game game;
        ToDraw *item = nullptr;
        if (holdItem) {
            item = game.place(QStringLiteral("ring"), QPointF(100, 100));
            game.click(QPointF(70, 100)); // on the ring's band
            QCOMPARE(game.playGround->pickedItem(), item);
        } else {
            game.click(QPointF(300, 40));
            QCOMPARE(game.playGround->pickedObject(), QStringLiteral("red"));
        }
        const QCursor cursor = game.cursor();
        const int commands = game.playGround->undoStack()->count();
        const int z = game.playGround->nextZValue();

        // Inside the area, outside it, and on a palette object.
        for (const QPointF &point : { QPointF(150, 150), QPointF(350, 260), QPointF(360, 40) }) {
            game.click(point, Qt::MouseButton(button));
            QCOMPARE(game.playGround->pickedItem(), item);
            QCOMPARE(game.playGround->pickedObject(), holdItem ? QString() : QStringLiteral("red"));
            QVERIFY(game.cursor() == cursor);
            QCOMPARE(game.playGround->undoStack()->count(), commands);
            QCOMPARE(game.playGround->nextZValue(), z);
            QVERIFY(game.items().isEmpty() || !holdItem);
        }
        // A left click still puts it down.
        game.click(QPointF(150, 150));
        QVERIFY(game.holdsNothing());
    }

    void otherButtonsHoldingNothing()
    {
        Game game;
        ToDraw *item = game.place(QStringLiteral("red"), QPointF(100, 100));
        for (Qt::MouseButton button : { Qt::RightButton, Qt::MiddleButton }) {
            game.click(QPointF(300, 40), button);
            game.click(QPointF(100, 100), button);
            QVERIFY(game.holdsNothing());
            QCOMPARE(item->scene(), game.playGround->scene());
        }
    }

    // A placed item picked up leaves the board at once, without a command, and the cursor
    // becomes its picture at its placed size; it speaks its object's name.
    void pickPlacedItem()
    {
        Game game;
        ToDraw *ring = game.place(QStringLiteral("ring"), QPointF(120, 120)); // 80 x 80
        QVERIFY(ring);
        const QPointF pos = ring->pos();
        const double z = ring->zValue();
        QSignalSpy sources(game.player, &QMediaPlayer::sourceChanged);
        game.player->setSource(QUrl());
        sources.clear();

        game.click(QPointF(85, 120)); // on the band of the enlarged ring
        QCOMPARE(game.playGround->pickedItem(), ring);
        QVERIFY(game.playGround->pickedObject().isNull());
        QVERIFY(!ring->scene());
        QVERIFY(game.items().isEmpty());
        QCOMPARE(game.playGround->undoStack()->count(), 1);
        QCOMPARE(ring->pos(), pos);
        QCOMPARE(ring->zValue(), z);
        QCOMPARE(game.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(game.cursor().pixmap().size(), viewSize(game.playGround, QRectF(0, 0, 80, 80)));
        QCOMPARE(sources.count(), 1);
        QCOMPARE(game.player->source(), QUrl::fromLocalFile(soundFile(QStringLiteral("Ring"))));
    }

    // Clicking a transparent pixel of an item finds what is beneath: nothing, or an item
    // that is opaque there.
    void transparentPixelPicksBeneath()
    {
        Game game;
        ToDraw *ring = game.place(QStringLiteral("ring"), QPointF(100, 100));
        game.click(QPointF(100, 100)); // the ring's hole, over the background only
        QVERIFY(game.holdsNothing());
        QCOMPARE(ring->scene(), game.playGround->scene());
        QCOMPARE(game.playGround->undoStack()->count(), 1);

        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        // Bring the ring back on top of the red square.
        game.click(QPointF(70, 100));
        QCOMPARE(game.playGround->pickedItem(), ring);
        game.click(QPointF(100, 100));
        QVERIFY(ring->zValue() > red->zValue());

        game.click(QPointF(100, 100)); // hole of the ring, red square beneath
        QCOMPARE(game.playGround->pickedItem(), red);
        QCOMPARE(ring->scene(), game.playGround->scene());
    }

    // Where a palette object's rectangle and a placed item overlap, the palette wins.
    void paletteBeforePlacedItem()
    {
        Game game;
        ToDraw *item = game.place(QStringLiteral("red"), QPointF(220, 180));
        QVERIFY(item);
        QCOMPARE(item->sceneBoundingRect(), QRectF(200, 160, 40, 40));
        game.click(QPointF(220, 180));
        QCOMPARE(game.playGround->pickedObject(), QStringLiteral("inside"));
        QVERIFY(!game.playGround->pickedItem());
        QCOMPARE(item->scene(), game.playGround->scene());
        // Just beside the palette object the item is found.
        game.click(QPointF(50, 50));
        QCOMPARE(game.items().size(), 2);
        game.place(QStringLiteral("red"), QPointF(200, 150));
        game.click(QPointF(205, 145));
        QVERIFY(game.playGround->pickedItem());
    }

    // A held item put down inside the area moves there, centred on the click, on top of
    // everything, through one ActionMove; undo and redo swap the two places.
    void moveHeldItem()
    {
        Game game;
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        ToDraw *blue = game.place(QStringLiteral("blue"), QPointF(150, 150));
        const double oldZ = red->zValue();
        const int z = game.playGround->nextZValue();
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);
        game.click(QPointF(160.5, 140));
        QVERIFY(game.holdsNothing());
        QCOMPARE(red->scene(), game.playGround->scene());
        QCOMPARE(red->pos(), QPointF(140.5, 120));
        QCOMPARE(red->zValue(), double(z));
        QVERIFY(red->zValue() > blue->zValue());
        QCOMPARE(game.playGround->nextZValue(), z + 1);
        QCOMPARE(game.playGround->undoStack()->count(), 3);
        QVERIFY(dynamic_cast<const ActionMove *>(game.playGround->undoStack()->command(2)));

        game.playGround->undoGroup()->undo();
        QCOMPARE(red->pos(), QPointF(80, 80));
        QCOMPARE(red->zValue(), oldZ);
        QCOMPARE(red->scene(), game.playGround->scene());
        game.playGround->undoGroup()->redo();
        QCOMPARE(red->pos(), QPointF(140.5, 120));
        QCOMPARE(red->zValue(), double(z));
    }

    // Put down where it came from, an item still moves: one command, raised to the top.
    void dropWhereItCameFrom()
    {
        Game game;
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        ToDraw *blue = game.place(QStringLiteral("blue"), QPointF(100, 100));
        QVERIFY(blue->zValue() > red->zValue());
        const int z = game.playGround->nextZValue();
        game.click(QPointF(85, 85)); // red only: blue covers (90, 90, 20, 20)
        QCOMPARE(game.playGround->pickedItem(), red);
        game.click(QPointF(100, 100));
        QCOMPARE(red->pos(), QPointF(80, 80));
        QCOMPARE(red->zValue(), double(z));
        QCOMPARE(game.playGround->undoStack()->count(), 3);
        // Now red covers blue.
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);
    }

    // Put down outside the area, or touching its edge only, an item is removed through one
    // ActionRemove; undo puts it back where it was before the pick-up.
    void removeHeldItem_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::newRow("far outside") << QPointF(350, 260);
        QTest::newRow("touching the right edge") << QPointF(280, 100);
        QTest::newRow("touching the top edge") << QPointF(100, 0);
        QTest::newRow("on a palette object") << QPointF(300, 40);
    }

    void removeHeldItem()
    {
        QFETCH(QPointF, at);
        Game game;
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        const double z = red->zValue();
        const int nextZ = game.playGround->nextZValue();
        QPointer<QGraphicsObject> alive(red);
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);
        game.click(at);
        QVERIFY(game.holdsNothing());
        QVERIFY(alive);
        QVERIFY(!red->scene());
        QVERIFY(game.items().isEmpty());
        QCOMPARE(game.playGround->undoStack()->count(), 2);
        QVERIFY(dynamic_cast<const ActionRemove *>(game.playGround->undoStack()->command(1)));
        QCOMPARE(game.playGround->nextZValue(), nextZ);

        game.playGround->undoGroup()->undo();
        QCOMPARE(red->scene(), game.playGround->scene());
        QCOMPARE(red->pos(), QPointF(80, 80));
        QCOMPARE(red->zValue(), z);
        game.playGround->undoGroup()->redo();
        QVERIFY(!red->scene());
        QVERIFY(alive);
    }

    // One counter for z-values: n, n+1, n+2 for three placements, n+3 for moving the first;
    // neither a gameboard switch nor New resets it.
    void zValueCounter()
    {
        Game game;
        const int n = game.playGround->nextZValue();
        QCOMPARE(n, 1);
        ToDraw *first = game.place(QStringLiteral("red"), QPointF(60, 60));
        ToDraw *second = game.place(QStringLiteral("red"), QPointF(120, 60));
        ToDraw *third = game.place(QStringLiteral("red"), QPointF(180, 60));
        QCOMPARE(first->zValue(), double(n));
        QCOMPARE(second->zValue(), double(n + 1));
        QCOMPARE(third->zValue(), double(n + 2));
        game.click(QPointF(60, 60));
        game.click(QPointF(60, 150));
        QCOMPARE(first->zValue(), double(n + 3));
        // A removal takes no value.
        game.click(QPointF(120, 60));
        game.click(QPointF(350, 260));
        QCOMPARE(game.playGround->nextZValue(), n + 4);
        // Undo gives back nothing either.
        game.playGround->undoGroup()->undo();
        game.playGround->undoGroup()->undo();
        QCOMPARE(game.playGround->nextZValue(), n + 4);

        game.gameboardAction(QStringLiteral("other.theme"))->trigger();
        QCOMPARE(game.playGround->currentGameboard(), QStringLiteral("other.theme"));
        ToDraw *elsewhere = game.place(QStringLiteral("red"), QPointF(100, 100));
        QCOMPARE(elsewhere->zValue(), double(n + 4));
        QVERIFY(QMetaObject::invokeMethod(game.window.get(), "fileNew"));
        QVERIFY(game.items().isEmpty());
        ToDraw *afterNew = game.place(QStringLiteral("red"), QPointF(100, 100));
        QCOMPARE(afterNew->zValue(), double(n + 5));
    }

    // Picking a palette object and letting it go outside the area speaks its name once and
    // changes neither the board nor its history.
    void paletteOutsideSpeaksOnce_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sound");
        QTest::newRow("red") << "red"
                             << "Red";
        QTest::newRow("ring") << "ring"
                              << "Ring";
        QTest::newRow("Zeta") << "Zeta"
                              << "Zeta";
    }

    void paletteOutsideSpeaksOnce()
    {
        QFETCH(QString, id);
        QFETCH(QString, sound);
        Game game;
        ToDraw *placed = game.place(QStringLiteral("blue"), QPointF(100, 100));
        const int commands = game.playGround->undoStack()->count();
        const int index = game.playGround->undoStack()->index();
        game.player->setSource(QUrl());
        QSignalSpy sources(game.player, &QMediaPlayer::sourceChanged);

        game.click(game.playGround->renderer()->boundsOnElement(id).center());
        QCOMPARE(game.playGround->pickedObject(), id);
        QCOMPARE(sources.count(), 1);
        QCOMPARE(game.player->source(), QUrl::fromLocalFile(soundFile(sound)));

        // Nothing more is spoken on putting it down.
        game.player->setSource(QUrl());
        sources.clear();
        game.click(QPointF(350, 260));
        QCOMPARE(sources.count(), 0);
        QVERIFY(game.player->source().isEmpty());
        QVERIFY(game.holdsNothing());
        QCOMPARE(game.items(), QList<ToDraw *> { placed });
        QCOMPARE(game.playGround->undoStack()->count(), commands);
        QCOMPARE(game.playGround->undoStack()->index(), index);
    }

    // Nothing is spoken with sound switched off.
    void silentWithNoSound()
    {
        Game game;
        game.action(QStringLiteral("&No Sound"))->trigger();
        game.player->setSource(QUrl());
        QSignalSpy sources(game.player, &QMediaPlayer::sourceChanged);
        game.click(QPointF(300, 40));
        QCOMPARE(game.playGround->pickedObject(), QStringLiteral("red"));
        QCOMPARE(sources.count(), 0);
    }

    // A gameboard switch while an item is held cancels the pick-up: the item goes back
    // unchanged to its own board, no command is pushed anywhere, the cursor is the arrow.
    void switchWhileHoldingItem()
    {
        Game game;
        QGraphicsScene *scene = game.playGround->scene();
        QUndoStack *stack = game.playGround->undoStack();
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        const QPointF pos = red->pos();
        const double z = red->zValue();
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);

        game.gameboardAction(QStringLiteral("other.theme"))->trigger();
        QCOMPARE(game.playGround->currentGameboard(), QStringLiteral("other.theme"));
        QVERIFY(game.holdsNothing());
        QCOMPARE(red->scene(), scene);
        QCOMPARE(red->pos(), pos);
        QCOMPARE(red->zValue(), z);
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->index(), 1);
        QCOMPARE(game.playGround->undoStack()->count(), 0);
        QVERIFY(game.items().isEmpty());

        // A click on the new board finds nothing of the old one.
        game.click(QPointF(100, 100));
        QVERIFY(game.holdsNothing());
        QCOMPARE(game.playGround->undoStack()->count(), 0);

        game.gameboardAction(QStringLiteral("default_theme.theme"))->trigger();
        QCOMPARE(game.playGround->scene(), scene);
        QCOMPARE(game.items(), QList<ToDraw *> { red });
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);
        game.click(QPointF(150, 150));
        QCOMPARE(red->pos(), QPointF(130, 130));
        QCOMPARE(stack->count(), 2);
    }

    // Every board shares one renderer, so while another board is shown the items of a
    // cached board are measured against another background area. Back on their board they
    // are found, hit and drawn where they were.
    void itemsIntactAfterBoardWithOtherArea()
    {
        QByteArray shifted = fixtureDrawing();
        shifted.replace(R"(<rect id="background" x="20" y="20" width="240" height="200")",
                        R"(<rect id="background" x="200" y="200" width="60" height="60")");
        writeFile(picsFolder() + QStringLiteral("shifted.svg"), shifted);
        writeFile(
            picsFolder() + QStringLiteral("shifted.theme"),
            R"(<gameboard name="Shifted" gameboard="shifted.svg"><object name="red"/></gameboard>)");
        Game game;
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        ToDraw *ring = game.place(QStringLiteral("ring"), QPointF(180, 160));
        QVERIFY(red && ring);
        const QImage before = game.playGround->grab().toImage();

        game.gameboardAction(QStringLiteral("shifted.theme"))->trigger();
        QCOMPARE(game.playGround->currentGameboard(), QStringLiteral("shifted.theme"));
        QCoreApplication::processEvents();
        game.click(QPointF(100, 100));
        QVERIFY(game.holdsNothing());
        game.gameboardAction(QStringLiteral("default_theme.theme"))->trigger();
        QCoreApplication::processEvents();

        QCOMPARE(red->boundingRect(), QRectF(0, 0, 40, 40));
        QCOMPARE(game.playGround->grab().toImage(), before);
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);
        game.click(QPointF(60, 60));
        game.click(QPointF(145, 160)); // the ring's band
        QCOMPARE(game.playGround->pickedItem(), ring);
    }

    void switchWhileHoldingObject()
    {
        Game game;
        game.click(QPointF(300, 40));
        QCOMPARE(game.playGround->pickedObject(), QStringLiteral("red"));
        game.gameboardAction(QStringLiteral("other.theme"))->trigger();
        QCOMPARE(game.playGround->currentGameboard(), QStringLiteral("other.theme"));
        QVERIFY(game.holdsNothing());
        game.click(QPointF(100, 100));
        QVERIFY(game.holdsNothing());
        QVERIFY(game.items().isEmpty());
        QCOMPARE(game.playGround->undoStack()->count(), 0);
    }

    // A switch that fails leaves the board and what is held as they were.
    void failedSwitchKeepsHolding()
    {
        writeFile(
            picsFolder() + QStringLiteral("broken.theme"),
            R"(<gameboard name="Broken" gameboard="missing.svg"><object name="red"/></gameboard>)");
        ModalCatcher catcher;
        Game game;
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);
        const QCursor cursor = game.cursor();
        QVERIFY(!game.playGround->loadGameboard(QStringLiteral("broken.theme")));
        QCOMPARE(game.playGround->pickedItem(), red);
        QVERIFY(game.cursor() == cursor);
        game.click(QPointF(150, 150));
        QCOMPARE(red->scene(), game.playGround->scene());
        QCOMPARE(game.playGround->undoStack()->count(), 2);
    }

    // Undo and Redo, through the window's actions, act on the current gameboard's history
    // and are enabled by it.
    void undoRedoAfterSwitch()
    {
        Game game;
        QAction *undo = game.action(QStringLiteral("&Undo"));
        QAction *redo = game.action(QStringLiteral("&Redo"));
        QVERIFY(undo && redo);
        QVERIFY(!undo->isEnabled());
        QGraphicsScene *sceneA = game.playGround->scene();
        ToDraw *a1 = game.place(QStringLiteral("red"), QPointF(100, 100));
        QVERIFY(undo->isEnabled());

        game.gameboardAction(QStringLiteral("other.theme"))->trigger();
        QGraphicsScene *sceneB = game.playGround->scene();
        QVERIFY(sceneB != sceneA);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        ToDraw *b1 = game.place(QStringLiteral("red"), QPointF(60, 60));
        ToDraw *b2 = game.place(QStringLiteral("blue"), QPointF(150, 150));
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QVERIFY(!b2->scene());
        QCOMPARE(b1->scene(), sceneB);
        QCOMPARE(a1->scene(), sceneA);
        QVERIFY(redo->isEnabled());

        game.gameboardAction(QStringLiteral("default_theme.theme"))->trigger();
        QCOMPARE(game.playGround->scene(), sceneA);
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        undo->trigger();
        QVERIFY(!a1->scene());
        QCOMPARE(b1->scene(), sceneB);
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());

        game.gameboardAction(QStringLiteral("other.theme"))->trigger();
        QVERIFY(redo->isEnabled());
        redo->trigger();
        QCOMPARE(b2->scene(), sceneB);
        QVERIFY(!a1->scene());
        QVERIFY(!redo->isEnabled());
    }

    // Undo or Redo while an item is held first cancels the pick-up, so the held item is
    // never also in the care of a command.
    void undoRedoWhileHolding_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("useRedo");
        QTest::addColumn<bool>("redInScene");
        QTest::newRow("undo its own placement") << "place" << false << false;
        QTest::newRow("redo its removal") << "remove-undone" << true << false;
        QTest::newRow("undo another item's placement") << "place-other" << false << true;
    }

    void undoRedoWhileHolding()
    {
        QFETCH(QString, setup);
        QFETCH(bool, useRedo);
        QFETCH(bool, redInScene);
        Game game;
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        QPointer<QGraphicsObject> alive(red);
        if (setup == QLatin1String("remove-undone")) {
            game.click(QPointF(100, 100));
            game.click(QPointF(350, 260));
            game.action(QStringLiteral("&Undo"))->trigger();
            QCOMPARE(red->scene(), game.playGround->scene());
        } else if (setup == QLatin1String("place-other")) {
            game.place(QStringLiteral("blue"), QPointF(200, 200));
        }
        const int commands = game.playGround->undoStack()->count();
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);

        game.action(useRedo ? QStringLiteral("&Redo") : QStringLiteral("&Undo"))->trigger();
        QVERIFY(game.holdsNothing());
        QCOMPARE(red->scene() != nullptr, redInScene);
        QCOMPARE(game.playGround->undoStack()->count(), commands);

        // Further play is consistent: put the item back, place more, and leave the board.
        game.action(useRedo ? QStringLiteral("&Undo") : QStringLiteral("&Redo"))->trigger();
        QCOMPARE(red->scene(), game.playGround->scene());
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);
        game.click(QPointF(150, 150));
        game.place(QStringLiteral("blue"), QPointF(50, 50));
        QVERIFY(alive);
        QCOMPARE(red->scene(), game.playGround->scene());
        game.window.reset();
        QVERIFY(!alive);
    }

    // New keeps the same scene, so a held item put down afterwards goes back to its board.
    void newWhileHolding()
    {
        Game game;
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        game.place(QStringLiteral("blue"), QPointF(200, 200));
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);
        QVERIFY(QMetaObject::invokeMethod(game.window.get(), "fileNew"));
        QVERIFY(game.items().isEmpty());
        QCOMPARE(game.playGround->undoStack()->count(), 0);
        game.click(QPointF(150, 150));
        QCOMPARE(game.items(), QList<ToDraw *> { red });
        QCOMPARE(game.playGround->undoStack()->count(), 1);
    }

    // The play area holds the item between the two clicks and destroys it with itself.
    void heldItemDestroyedWithWindow()
    {
        auto game = std::make_unique<Game>();
        ToDraw *red = game->place(QStringLiteral("red"), QPointF(100, 100));
        QPointer<QGraphicsObject> alive(red);
        game->click(QPointF(100, 100));
        QCOMPARE(game->playGround->pickedItem(), red);
        game.reset();
        QVERIFY(!alive);
    }

    // A second click that comes quickly on the same spot arrives as a double click, and still
    // puts down or picks up: placing a picture and at once picking it up again, for instance.
    void doubleClickIsTheNextClick()
    {
        Game game;
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        QVERIFY(red);
        const QPoint at = game.viewPoint(QPointF(100, 100));
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at,
                                game.playGround->viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(game.playGround->viewport(), &doubleClick);
        QCOMPARE(game.playGround->pickedItem(), red);
        QMouseEvent rightDoubleClick(QEvent::MouseButtonDblClick, at,
                                     game.playGround->viewport()->mapToGlobal(at), Qt::RightButton,
                                     Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(game.playGround->viewport(), &rightDoubleClick);
        QCOMPARE(game.playGround->pickedItem(), red);
    }

    // A theme may give any scale; the cursor picture keeps its shape but stays within reason.
    void hugeScaleCursorIsBounded()
    {
        writeFile(
            picsFolder() + QStringLiteral("huge.theme"),
            R"(<gameboard name="Huge" gameboard="pick.svg"><object name="red" scale="300"/></gameboard>)");
        Game game;
        QVERIFY(game.playGround->loadGameboard(QStringLiteral("huge.theme")));
        game.click(game.playGround->renderer()->boundsOnElement(QStringLiteral("red")).center());
        QCOMPARE(game.playGround->pickedObject(), QStringLiteral("red"));
        const QSize size = game.cursor().pixmap().size();
        QCOMPARE(size, QSize(2048, 2048));
    }
};

QTEST_MAIN(TestInteraction)
#include "tst_interaction.moc"
