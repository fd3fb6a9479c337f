// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionadd.h"
#include "actionmove.h"
#include "actionremove.h"
#include "fakeplaygroundhost.h"
#include "playground.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "todraw.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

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
        words = std::make_unique<QSignalSpy>(window->findChild<SpeechPlayer *>(),
                                             &SpeechPlayer::wordStarted);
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

    // A press, a move in steps with the button held, and a release at the end.
    void drag(const QPointF &from, const QPointF &to, QPointingDevice *touch = nullptr)
    {
        QWidget *viewport = playGround->viewport();
        const QPoint start = viewPoint(from);
        const QPoint end = viewPoint(to);
        if (touch)
            QTest::touchEvent(viewport, touch).press(0, start, viewport);
        else
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = start + (end - start) * step / 4;
            if (touch)
                QTest::touchEvent(viewport, touch).move(0, at, viewport);
            else
                QTest::mouseMove(viewport, at);
        }
        if (touch)
            QTest::touchEvent(viewport, touch).release(0, end, viewport);
        else
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    }

    void tap(QPointingDevice *touch, const QPointF &scenePoint)
    {
        QWidget *viewport = playGround->viewport();
        QTest::touchEvent(viewport, touch).press(0, viewPoint(scenePoint), viewport);
        QTest::touchEvent(viewport, touch).release(0, viewPoint(scenePoint), viewport);
    }

    // The second press of a double click, as the window system gives it to a widget.
    void doubleClickSecondPress(const QPointF &scenePoint)
    {
        QWidget *viewport = playGround->viewport();
        const QPoint at = viewPoint(scenePoint);
        QMouseEvent press(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }

    ToDraw *topItem() const
    {
        const QList<ToDraw *> all = items();
        return all.isEmpty() ? nullptr : all.first();
    }

    QCursor cursor() const { return playGround->cursor(); }
    bool holdsNothing() const
    {
        return playGround->pickedObject().isNull() && !playGround->pickedItem()
            && cursor().shape() == Qt::ArrowCursor;
    }

    // The last word handed to the speech's stream since words was cleared, or nothing.
    QString spoken() const { return words->isEmpty() ? QString() : words->last().at(0).toString(); }

    std::unique_ptr<TopLevel> window;
    PlayGround *playGround = nullptr;
    std::unique_ptr<QSignalSpy> words; // the speech player's wordStarted
};

// A view pixel size as mapFromScene gives it for a scene rectangle: both end pixels count.
QSize viewSize(const PlayGround *playGround, const QRectF &sceneRect)
{
    return playGround->mapFromScene(sceneRect).boundingRect().size();
}

// What assistive tools are told of the play area and its pictures while it lives, as
// "<event> <name> <description>" ("play area" for the play area itself); focus moves are left out.
// Qt's events, and the description changes that go out on the accessibility bus itself
// (AtSpiNotice), read back from it with the text they carry.
class AccessibleEvents : public QObject
{
    Q_OBJECT

public:
    explicit AccessibleEvents(PlayGround *view)
    {
        s_view = view;
        s_events.clear();
        m_previous = QAccessible::installUpdateHandler(record);
        QDBusConnection(u"a11y"_s).connect(QString(), QString(), u"org.a11y.atspi.Event.Object"_s,
                                           u"PropertyChange"_s, this,
                                           SLOT(propertyChanged(QDBusMessage)));
    }
    ~AccessibleEvents() override
    {
        QAccessible::installUpdateHandler(m_previous);
        s_view = nullptr;
    }
    QStringList take() { return std::exchange(s_events, {}); }
    QStringList seen() const { return s_events; }

private slots:
    void propertyChanged(const QDBusMessage &message)
    {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 4 || arguments.at(0).toString() != u"accessible-description"_s)
            return;
        const QString path = message.path();
        const auto id = QAccessible::Id(path.section(u'/', -1).toUInt());
        QAccessibleInterface *iface = QAccessible::accessibleInterface(id);
        const QString text = arguments.at(3).value<QDBusVariant>().variant().toString();
        s_events.append(u"DescriptionChanged "_s + (iface ? iface->text(QAccessible::Name) : path)
                        + u' ' + text);
    }

private:
    static void record(QAccessibleEvent *event)
    {
        QAccessibleInterface *iface = event->accessibleInterface();
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(s_view);
        if (!iface || !view || event->type() == QAccessible::Focus
            || (iface != view && iface->parent() != view))
            return;
        const QString type = QString::fromLatin1(
            QMetaEnum::fromType<QAccessible::Event>().valueToKey(event->type()));
        s_events.append(iface == view ? type + u" play area"_s
                                      : type + u' ' + iface->text(QAccessible::Name) + u' '
                                + iface->text(QAccessible::Description));
    }
    static inline QStringList s_events;
    static inline PlayGround *s_view = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace

class TestInteraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        isolateSettings();
        m_touch.reset(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
    }

    void cleanupTestCase() { m_touch.reset(); }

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
            writeFile(soundFile(name), wavBytes());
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
        QVERIFY(game.words->isValid());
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
        const int z = game.playGround->boards()->nextZValue();
        ToDraw *item = game.place(id, at);
        QVERIFY(item);
        QCOMPARE(game.items().size(), 1);
        QCOMPARE(item->elementId(), id);
        QCOMPARE(item->renderer(), game.playGround->renderer());
        QCOMPARE(item->transform(), QTransform::fromScale(scale, scale));
        QCOMPARE(item->pos(), at - QPointF(20 * scale, 20 * scale));
        QCOMPARE(item->zValue(), double(z));
        QCOMPARE(game.playGround->boards()->nextZValue(), z + 1);
        QCOMPARE(game.playGround->undoStack()->count(), 1);
        QVERIFY(dynamic_cast<const ActionAdd *>(game.playGround->undoStack()->command(0)));
        QVERIFY(game.holdsNothing());

        game.playGround->boards()->undoGroup()->undo();
        QVERIFY(game.items().isEmpty());
        game.playGround->boards()->undoGroup()->redo();
        QCOMPARE(game.items(), QList<ToDraw *> { item });
    }

    // A picture is placed only where at least a quarter of it lies in the background area
    // (20..260 x 20..220); less, and it is let go. Points are the centre of the drop; red is
    // 40 x 40, ring 80 x 80 placed, blue 20 x 20.
    void dropAtEdge_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("placed");
        QTest::newRow("a quarter over the right edge") << "red" << QPointF(270, 190) << true;
        QTest::newRow("less over the right edge") << "red" << QPointF(270.5, 190) << false;
        QTest::newRow("a quarter over the left edge") << "red" << QPointF(10, 100) << true;
        QTest::newRow("less over the left edge") << "red" << QPointF(9.5, 100) << false;
        QTest::newRow("less over the top edge") << "red" << QPointF(100, 9.5) << false;
        QTest::newRow("a quarter over the bottom edge") << "red" << QPointF(100, 230) << true;
        QTest::newRow("less over the bottom edge") << "red" << QPointF(100, 230.5) << false;
        QTest::newRow("a quarter in a corner") << "red" << QPointF(260, 220) << true;
        QTest::newRow("less in a corner") << "red" << QPointF(260.5, 220.5) << false;
        QTest::newRow("touches a corner") << "red" << QPointF(280, 240) << false;
        QTest::newRow("scale 2: a quarter") << "ring" << QPointF(100, 240) << true;
        QTest::newRow("scale 2: less") << "ring" << QPointF(100, 240.5) << false;
        QTest::newRow("scale 0.5: a quarter") << "blue" << QPointF(265, 100) << true;
        QTest::newRow("scale 0.5: less") << "blue" << QPointF(265.5, 100) << false;
        QTest::newRow("scale 0 in the middle") << "zero" << QPointF(100, 100) << false;
    }

    void dropAtEdge()
    {
        QFETCH(QString, id);
        QFETCH(QPointF, at);
        QFETCH(bool, placed);
        Game game;
        const int z = game.playGround->boards()->nextZValue();
        game.click(game.playGround->renderer()->boundsOnElement(id).center());
        QCOMPARE(game.playGround->pickedObject(), id);
        game.click(at);
        QCOMPARE(game.items().size(), placed ? 1 : 0);
        QCOMPARE(game.playGround->undoStack()->count(), placed ? 1 : 0);
        QCOMPARE(game.playGround->boards()->nextZValue(), placed ? z + 1 : z);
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

    // A click on the palette while holding takes that picture instead, and says its name; a
    // placed picture held goes back where it was, unchanged. Nothing is put down there.
    void paletteClickWhileHoldingPicksIt()
    {
        Game game;
        game.click(QPointF(300, 40)); // red
        game.click(QPointF(360, 40)); // blue
        QCOMPARE(game.playGround->pickedObject(), QStringLiteral("blue"));
        QVERIFY(game.items().isEmpty());
        QCOMPARE(game.playGround->undoStack()->count(), 0);
        game.click(QPointF(100, 100));

        ToDraw *item = game.topItem();
        const QPointF placedAt = item->pos();
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), item);
        game.click(QPointF(300, 40)); // red
        QCOMPARE(game.playGround->pickedObject(), QStringLiteral("red"));
        QCOMPARE(game.items(), QList<ToDraw *> { item });
        QCOMPARE(item->pos(), placedAt);
        QCOMPARE(game.playGround->undoStack()->count(), 1);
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
        const int z = game.playGround->boards()->nextZValue();

        // Inside the area, outside it, and on a palette object.
        for (const QPointF &point : { QPointF(150, 150), QPointF(350, 260), QPointF(360, 40) }) {
            game.click(point, Qt::MouseButton(button));
            QCOMPARE(game.playGround->pickedItem(), item);
            QCOMPARE(game.playGround->pickedObject(), holdItem ? QString() : QStringLiteral("red"));
            QVERIFY(game.cursor() == cursor);
            QCOMPARE(game.playGround->undoStack()->count(), commands);
            QCOMPARE(game.playGround->boards()->nextZValue(), z);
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
        QSignalSpy &sources = *game.words;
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
        QCOMPARE(game.spoken(), soundFile(QStringLiteral("Ring")));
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
        ToDraw *item = game.place(QStringLiteral("red"), QPointF(195, 155));
        QVERIFY(item);
        QCOMPARE(item->sceneBoundingRect(), QRectF(175, 135, 40, 40));
        game.click(QPointF(210, 170));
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
        const int z = game.playGround->boards()->nextZValue();
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);
        game.click(QPointF(160.5, 140));
        QVERIFY(game.holdsNothing());
        QCOMPARE(red->scene(), game.playGround->scene());
        QCOMPARE(red->pos(), QPointF(140.5, 120));
        QCOMPARE(red->zValue(), double(z));
        QVERIFY(red->zValue() > blue->zValue());
        QCOMPARE(game.playGround->boards()->nextZValue(), z + 1);
        QCOMPARE(game.playGround->undoStack()->count(), 3);
        QVERIFY(dynamic_cast<const ActionMove *>(game.playGround->undoStack()->command(2)));

        game.playGround->boards()->undoGroup()->undo();
        QCOMPARE(red->pos(), QPointF(80, 80));
        QCOMPARE(red->zValue(), oldZ);
        QCOMPARE(red->scene(), game.playGround->scene());
        game.playGround->boards()->undoGroup()->redo();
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
        const int z = game.playGround->boards()->nextZValue();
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

    // Put down outside the area, or with less than a quarter in it, an item is removed
    // through one ActionRemove; undo puts it back where it was before the pick-up.
    void removeHeldItem_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::newRow("far outside") << QPointF(350, 260);
        QTest::newRow("less than a quarter over the right edge") << QPointF(271, 190);
        QTest::newRow("touching the top edge") << QPointF(100, 0);
    }

    void removeHeldItem()
    {
        QFETCH(QPointF, at);
        Game game;
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        const double z = red->zValue();
        const int nextZ = game.playGround->boards()->nextZValue();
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
        QCOMPARE(game.playGround->boards()->nextZValue(), nextZ);

        game.playGround->boards()->undoGroup()->undo();
        QCOMPARE(red->scene(), game.playGround->scene());
        QCOMPARE(red->pos(), QPointF(80, 80));
        QCOMPARE(red->zValue(), z);
        game.playGround->boards()->undoGroup()->redo();
        QVERIFY(!red->scene());
        QVERIFY(alive);
    }

    // One counter for z-values: n, n+1, n+2 for three placements, n+3 for moving the first;
    // neither a gameboard switch nor New resets it.
    void zValueCounter()
    {
        Game game;
        const int n = game.playGround->boards()->nextZValue();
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
        QCOMPARE(game.playGround->boards()->nextZValue(), n + 4);
        // Undo gives back nothing either.
        game.playGround->boards()->undoGroup()->undo();
        game.playGround->boards()->undoGroup()->undo();
        QCOMPARE(game.playGround->boards()->nextZValue(), n + 4);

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
        QSignalSpy &sources = *game.words;
        sources.clear();

        game.click(game.playGround->renderer()->boundsOnElement(id).center());
        QCOMPARE(game.playGround->pickedObject(), id);
        QCOMPARE(sources.count(), 1);
        QCOMPARE(game.spoken(), soundFile(sound));

        // Nothing more is spoken on putting it down.
        game.words->clear();
        sources.clear();
        game.click(QPointF(350, 260));
        QCOMPARE(sources.count(), 0);
        QVERIFY(game.spoken().isEmpty());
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
        QSignalSpy &sources = *game.words;
        sources.clear();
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
            game.place(QStringLiteral("blue"), QPointF(180, 60));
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

    // New lets go of a held item first, so that its step takes that one off too and Undo
    // brings it back where it was.
    void newWhileHolding()
    {
        Game game;
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        ToDraw *blue = game.place(QStringLiteral("blue"), QPointF(180, 60));
        const QPointF redAt = red->pos();
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), red);
        QVERIFY(QMetaObject::invokeMethod(game.window.get(), "fileNew"));
        QVERIFY(game.holdsNothing());
        QVERIFY(game.items().isEmpty());
        QCOMPARE(game.playGround->undoStack()->count(), 3);
        game.click(QPointF(150, 150));
        QVERIFY(game.items().isEmpty());
        game.action(QStringLiteral("&Undo"))->trigger();
        QCOMPARE(game.items().size(), 2);
        QCOMPARE(blue->scene(), game.playGround->scene());
        QCOMPARE(red->scene(), game.playGround->scene());
        QCOMPARE(red->pos(), redAt);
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

    // A press on a picture, a move beyond the drag distance with the button held, and the
    // release put it down at the release point as a second click there would: one undo step.
    void dragPutsDown_data()
    {
        QTest::addColumn<bool>("fromBoard");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QString>("command"); // empty: none
        QTest::newRow("palette to the board") << false << QPointF(100, 100) << "add";
        QTest::newRow("palette off the area") << false << QPointF(350, 260) << "";
        QTest::newRow("placed to another place") << true << QPointF(200, 180) << "move";
        QTest::newRow("placed off the area") << true << QPointF(350, 260) << "remove";
    }

    void dragPutsDown()
    {
        QFETCH(bool, fromBoard);
        QFETCH(QPointF, to);
        QFETCH(QString, command);
        Game game;
        ToDraw *placed = fromBoard ? game.place(QStringLiteral("ring"), QPointF(60, 60)) : nullptr;
        ToDraw *other = game.place(QStringLiteral("blue"), QPointF(150, 150));
        const QPointF from = fromBoard ? QPointF(30, 60) : QPointF(300, 100); // the ring's band
        const int commands = game.playGround->undoStack()->count();
        const int z = game.playGround->boards()->nextZValue();

        // The name is spoken at the press, before anything is put down.
        game.words->clear();
        QTest::mousePress(game.playGround->viewport(), Qt::LeftButton, Qt::NoModifier,
                          game.viewPoint(from));
        QCOMPARE(game.spoken(), soundFile(QStringLiteral("Ring")));
        QTest::mouseRelease(game.playGround->viewport(), Qt::LeftButton, Qt::NoModifier,
                            game.viewPoint(from));
        game.playGround->letGo();

        game.drag(from, to);
        QVERIFY(game.holdsNothing());
        QCOMPARE(game.playGround->undoStack()->count(), commands + (command.isEmpty() ? 0 : 1));
        const QUndoCommand *last = game.playGround->undoStack()->command(commands);
        if (command == QLatin1String("add")) {
            QVERIFY(dynamic_cast<const ActionAdd *>(last));
            QCOMPARE(game.topItem()->pos(), to - QPointF(40, 40)); // 80 x 80 placed
            QCOMPARE(game.topItem()->zValue(), double(z));
        } else if (command == QLatin1String("move")) {
            QVERIFY(dynamic_cast<const ActionMove *>(last));
            QCOMPARE(placed->pos(), to - QPointF(40, 40));
            QVERIFY(placed->zValue() > other->zValue());
        } else if (command == QLatin1String("remove")) {
            QVERIFY(dynamic_cast<const ActionRemove *>(last));
            QVERIFY(!placed->scene());
        }
        QCOMPARE(game.items().size(),
                 1 + (fromBoard ? 1 : 0) + (command == u"add"_s ? 1 : 0)
                     - (command == u"remove"_s ? 1 : 0));
        if (command.isEmpty())
            return;
        game.playGround->boards()->undoGroup()->undo();
        QCOMPARE(game.playGround->undoStack()->index(), commands);
    }

    // A press and release without a move beyond the drag distance keeps click-click play.
    void shortMoveKeepsHolding_data()
    {
        QTest::addColumn<bool>("fromBoard");
        QTest::newRow("palette") << false;
        QTest::newRow("placed") << true;
    }

    void shortMoveKeepsHolding()
    {
        QFETCH(bool, fromBoard);
        Game game;
        ToDraw *placed = fromBoard ? game.place(QStringLiteral("red"), QPointF(100, 100)) : nullptr;
        const QPointF from = fromBoard ? QPointF(100, 100) : QPointF(300, 40);
        const int commands = game.playGround->undoStack()->count();
        const double below = (QApplication::startDragDistance() - 1) / 2.0; // 2 pixels a unit
        game.drag(from, from + QPointF(below, 0));
        QCOMPARE(game.playGround->pickedItem(), placed);
        QCOMPARE(game.playGround->pickedObject(), fromBoard ? QString() : QStringLiteral("red"));
        QCOMPARE(game.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(game.playGround->undoStack()->count(), commands);
        // The next click puts it down there, as always.
        game.click(QPointF(160, 140));
        QVERIFY(game.holdsNothing());
        QCOMPARE(game.topItem()->pos(), QPointF(140, 120));
        QCOMPARE(game.playGround->undoStack()->count(), commands + 1);
    }

    // A click-click drop happens at the press; moving before the release changes nothing.
    void dragAfterClickDropsAtPress()
    {
        Game game;
        game.click(QPointF(300, 40));
        game.drag(QPointF(100, 100), QPointF(200, 200));
        QVERIFY(game.holdsNothing());
        QCOMPARE(game.items().size(), 1);
        QCOMPARE(game.topItem()->pos(), QPointF(80, 80));
        QCOMPARE(game.playGround->undoStack()->count(), 1);
    }

    // The second press of a double click on the palette keeps the picture it is on in the
    // hand; on the board it is the next click. However many presses, nothing is put down
    // beside the board.
    void doubleClickOnPalette_data()
    {
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<QString>("held");
        QTest::newRow("on the picture just picked up") << QPointF(302, 41) << u"red"_s;
        QTest::newRow("on another palette picture") << QPointF(360, 40) << u"blue"_s;
        QTest::newRow("on the board") << QPointF(100, 100) << QString();
    }

    void doubleClickOnPalette()
    {
        QFETCH(QPointF, second);
        QFETCH(QString, held);
        Game game;
        game.click(QPointF(300, 40));
        game.doubleClickSecondPress(second);
        QCOMPARE(game.playGround->pickedObject(), held);
        QCOMPARE(game.items().size(), held.isNull() ? 1 : 0);
        QCOMPARE(game.playGround->undoStack()->count(), game.items().size());
        if (held.isNull())
            return;
        QCOMPARE(game.cursor().shape(), Qt::BitmapCursor);
        game.click(QPointF(100, 100));
        QCOMPARE(game.items().size(), 1);
        game.click(QPointF(300, 40));
        game.doubleClickSecondPress(QPointF(300, 40));
        game.doubleClickSecondPress(QPointF(300, 40));
        QCOMPARE(game.playGround->pickedObject(), u"red"_s);
        QCOMPARE(game.items().size(), 1);
    }

    // Esc lets go of what is held exactly as a gameboard switch does.
    void escapeLetsGo_data()
    {
        QTest::addColumn<bool>("fromBoard");
        QTest::addColumn<bool>("duringDrag");
        QTest::newRow("palette picture") << false << false;
        QTest::newRow("placed picture") << true << false;
        QTest::newRow("placed picture, in a drag") << true << true;
    }

    void escapeLetsGo()
    {
        QFETCH(bool, fromBoard);
        QFETCH(bool, duringDrag);
        Game game;
        ToDraw *red = game.place(QStringLiteral("red"), QPointF(100, 100));
        const QPointF from = fromBoard ? QPointF(100, 100) : QPointF(360, 40);
        QWidget *viewport = game.playGround->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, game.viewPoint(from));
        if (duringDrag)
            QTest::mouseMove(viewport, game.viewPoint(QPointF(150, 150)));
        else
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, game.viewPoint(from));
        QVERIFY(game.playGround->pickedItem() || !game.playGround->pickedObject().isNull());
        QTest::keyClick(game.playGround, Qt::Key_Escape);
        QVERIFY(game.holdsNothing());
        QCOMPARE(red->scene(), game.playGround->scene());
        QCOMPARE(red->pos(), QPointF(80, 80));
        QCOMPARE(game.playGround->undoStack()->count(), 1);
        if (duringDrag)
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier,
                                game.viewPoint(QPointF(150, 150)));
        QCOMPARE(game.playGround->undoStack()->count(), 1);
        QCOMPARE(game.items(), QList<ToDraw *> { red });
    }

    // On a touch screen the held picture is drawn under the finger at its placed size, and
    // taps and drags place, move and take off, one undo step each.
    void touchPlay()
    {
        Game game;
        QPointingDevice *touch = m_touch.get();
        game.tap(touch, QPointF(300, 100)); // ring, 80 x 80 placed
        QCOMPARE(game.playGround->pickedObject(), QStringLiteral("ring"));
        QVERIFY(game.playGround->showsPreview());
        QCOMPARE(game.playGround->previewRect(), QRectF(260, 60, 80, 80));
        QCOMPARE(game.cursor().shape(), Qt::ArrowCursor);

        // The finger shows where before it lets go: put down where it leaves.
        game.drag(QPointF(120, 120), QPointF(100, 110), touch);
        QCOMPARE(game.items().size(), 1);
        ToDraw *ring = game.topItem();
        QCOMPARE(ring->pos(), QPointF(60, 70));
        QVERIFY(!game.playGround->showsPreview());
        QCOMPARE(game.playGround->undoStack()->count(), 1);

        game.drag(QPointF(65, 110), QPointF(200, 150), touch); // from the band
        QVERIFY(game.holdsNothing());
        QCOMPARE(ring->pos(), QPointF(160, 110));
        QCOMPARE(game.playGround->undoStack()->count(), 2);
        QVERIFY(dynamic_cast<const ActionMove *>(game.playGround->undoStack()->command(1)));

        game.tap(touch, QPointF(165, 150));
        QCOMPARE(game.playGround->pickedItem(), ring);
        QCOMPARE(game.playGround->previewRect(), QRectF(125, 110, 80, 80));
        game.tap(touch, QPointF(350, 260));
        QVERIFY(game.holdsNothing());
        QVERIFY(!ring->scene());
        QCOMPARE(game.playGround->undoStack()->count(), 3);
        QVERIFY(dynamic_cast<const ActionRemove *>(game.playGround->undoStack()->command(2)));
    }

    // The preview is shown on screen only: not in a saved game, the picture, or the history.
    void previewStaysOffTheBoard()
    {
        Game game;
        QPointingDevice *touch = m_touch.get();
        ToDraw *blue = game.place(QStringLiteral("blue"), QPointF(180, 60));
        QTemporaryDir dir;
        const QString without = dir.filePath(QStringLiteral("without.stickface"));
        QVERIFY(game.playGround->boards()->saveBoard(without));
        const QImage picture = game.playGround->getPicture().toImage();
        const QImage screen = game.playGround->grab().toImage();

        game.tap(touch, QPointF(300, 40));
        QTest::touchEvent(game.playGround->viewport(), touch)
            .press(0, game.viewPoint(QPointF(120, 120)), game.playGround->viewport());
        QCOMPARE(game.playGround->previewRect(), QRectF(100, 100, 40, 40));
        // The preview is on screen where the finger is ...
        const QImage held = game.playGround->grab().toImage();
        const QPoint middle = game.viewPoint(QPointF(120, 120));
        QCOMPARE(held.pixelColor(middle), QColor(Qt::red));
        QVERIFY(screen.pixelColor(middle) != QColor(Qt::red));
        // ... and nowhere else.
        const QString with = dir.filePath(QStringLiteral("with.stickface"));
        QVERIFY(game.playGround->boards()->saveBoard(with));
        const auto contents = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(contents(with), contents(without));
        QCOMPARE(game.playGround->getPicture().toImage(), picture);
        QCOMPARE(game.playGround->undoStack()->count(), 1);
        QCOMPARE(game.items(), QList<ToDraw *> { blue });
        QTest::touchEvent(game.playGround->viewport(), touch)
            .release(0, game.viewPoint(QPointF(120, 120)), game.playGround->viewport());
        QCOMPARE(game.items().size(), 2);
        QCOMPARE(game.playGround->undoStack()->count(), 2);
    }

    // Without a picture held the arrows move the frame as the screen shows the pictures: on the
    // palette by rows and columns, on the board to the nearest picture that way; where there is
    // none, it stays.
    void arrowsGoAsTheScreenShows()
    {
        Game game;
        QVERIFY(QTest::qWaitForWindowActive(game.window.get()));
        ToDraw *left = game.place(QStringLiteral("red"), QPointF(60, 60));
        ToDraw *right = game.place(QStringLiteral("blue"), QPointF(200, 70));
        const auto focused = [&game] {
            const PictureTarget target
                = game.playGround->targets().value(game.playGround->focusIndex());
            return target.item ? QStringLiteral("placed ") + target.elementId : target.elementId;
        };
        game.key(Qt::Key_Tab);
        QCOMPARE(focused(), u"red"_s);
        const QList<std::pair<Qt::Key, QString>> steps {
            { Qt::Key_Up, u"red"_s },    { Qt::Key_Right, u"blue"_s }, { Qt::Key_Down, u"alpha"_s },
            { Qt::Key_Up, u"blue"_s },   { Qt::Key_Left, u"red"_s },   { Qt::Key_Down, u"ring"_s },
            { Qt::Key_Down, u"zero"_s }, { Qt::Key_Up, u"ring"_s },
        };
        for (const auto &[key, expected] : steps) {
            game.key(key);
            QCOMPARE(focused(), expected);
        }
        game.key(Qt::Key_Tab, Qt::NoModifier, 6); // past the palette: the first placed picture
        QCOMPARE(game.playGround->targets().value(game.playGround->focusIndex()).item, left);
        game.key(Qt::Key_Right);
        QCOMPARE(game.playGround->targets().value(game.playGround->focusIndex()).item, right);
        game.key(Qt::Key_Right);
        QCOMPARE(game.playGround->targets().value(game.playGround->focusIndex()).item, right);
        game.key(Qt::Key_Left);
        QCOMPARE(game.playGround->targets().value(game.playGround->focusIndex()).item, left);
    }

    // A whole session without a mouse: place, move and take off with the keys, one undo step
    // each; Undo and Redo, a board switch through the menu, and a save with the keyboard.
    void keyboardSession()
    {
        ModalCatcher catcher;
        Game game;
        QVERIFY(QTest::qWaitForWindowActive(game.window.get()));
        QCOMPARE(QApplication::focusWidget(), game.playGround);
        QUndoStack *stack = game.playGround->undoStack();
        const QPoint frame = game.viewPoint(QPointF(280, 40)) - QPoint(3, 0); // left of red
        QVERIFY(game.playGround->grab().toImage().pixelColor(frame) != QColor(255, 221, 0));

        game.key(Qt::Key_Tab); // the first palette picture, red, gets a visible frame
        QCOMPARE(game.playGround->focusIndex(), 0);
        QCOMPARE(game.playGround->grab().toImage().pixelColor(frame), QColor(255, 221, 0));
        game.words->clear();
        game.key(Qt::Key_Return);
        QCOMPARE(game.playGround->pickedObject(), QStringLiteral("red"));
        QCOMPARE(game.spoken(), soundFile(QStringLiteral("Red")));
        QCOMPARE(game.playGround->previewRect(), QRectF(120, 100, 40, 40)); // area's middle
        // Steps of a twentieth of the area's longer side (240), a hundredth with Shift.
        game.key(Qt::Key_Right, Qt::NoModifier, 2);
        game.key(Qt::Key_Down, Qt::ShiftModifier);
        game.key(Qt::Key_Return);
        QVERIFY(game.holdsNothing());
        ToDraw *red = game.topItem();
        QVERIFY(red);
        QCOMPARE(red->pos(), QPointF(144, 102.4));
        QCOMPARE(stack->count(), 1);

        // The placed picture comes after the seven palette pictures.
        game.key(Qt::Key_Tab, Qt::NoModifier, 7);
        QCOMPARE(game.playGround->focusIndex(), 7);
        game.key(Qt::Key_Space);
        QCOMPARE(game.playGround->pickedItem(), red);
        game.key(Qt::Key_Left);
        game.key(Qt::Key_Up);
        game.key(Qt::Key_Space);
        QCOMPARE(red->pos(), QPointF(132, 90.4));
        QCOMPARE(stack->count(), 2);
        QVERIFY(dynamic_cast<const ActionMove *>(stack->command(1)));

        // Off the board: the picture stops at the drawing's edge, outside the area.
        game.key(Qt::Key_Space);
        game.key(Qt::Key_Down, Qt::NoModifier, 30);
        QCOMPARE(game.playGround->previewRect().center().y(), 300.0);
        game.key(Qt::Key_Enter);
        QVERIFY(!red->scene());
        QCOMPARE(stack->count(), 3);
        QVERIFY(dynamic_cast<const ActionRemove *>(stack->command(2)));

        game.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(red->scene(), game.playGround->scene());
        game.key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!red->scene());
        game.key(Qt::Key_Z, Qt::ControlModifier);

        // Game Board menu (Alt+B), opened on its first entry: Other, then Pick.
        const auto chooseBoard = [&game](int downs) {
            game.key(Qt::Key_B, Qt::AltModifier);
            QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        };
        chooseBoard(0);
        QCOMPARE(game.playGround->currentGameboard(), QStringLiteral("other.theme"));
        chooseBoard(1);
        QCOMPARE(game.playGround->currentGameboard(), QStringLiteral("default_theme.theme"));
        QCOMPARE(QApplication::focusWidget(), game.playGround);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keys.stickface"));
        catcher.dialogHandler = [&path](QWidget *) {
            QTest::keyClicks(QApplication::focusWidget(), path);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        game.key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(path));
        // Back in the window (which a window manager activates again), the keys play on.
        game.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), game.playGround);
        game.key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(game.items().isEmpty());
        QCOMPARE(game.playGround->loadBoard(path), LoadResult::Ok);
        QCOMPARE(game.items().size(), 1);
        QCOMPARE(game.topItem()->pos(), QPointF(132, 90.4));
        QCOMPARE(catcher.texts(), QStringList());
    }

    // Assistive tools see the pictures as children of the play area, named by their sound
    // names, with their places on screen; the keyboard's focus is the accessible focus.
    void accessiblePictures()
    {
        writeFile(picsFolder() + QStringLiteral("names.theme"),
                  R"(<gameboard name="Names" gameboard="pick.svg">
  <object name="red" sound="tropical_fish"/><object name="blue" scale="2"/></gameboard>)");
        Game game;
        QVERIFY(game.playGround->loadGameboard(QStringLiteral("names.theme")));
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(game.playGround);
        QVERIFY(view);
        QCOMPARE(view->childCount(), 2);
        QAccessibleInterface *red = view->child(0);
        QCOMPARE(red->text(QAccessible::Name), QStringLiteral("Tropical fish"));
        QCOMPARE(red->role(), QAccessible::Graphic);
        QCOMPARE(red->parent(), view);
        QCOMPARE(view->indexOfChild(red), 0);
        const QRect redOnScreen(
            game.playGround->viewport()->mapToGlobal(game.viewPoint(QPointF(280, 20))),
            QSize(81, 81));
        QCOMPARE(red->rect(), redOnScreen);
        QCOMPARE(view->child(1)->text(QAccessible::Name), QStringLiteral("Blue"));
        // A tool that asks beyond the children gets none.
        QCOMPARE(view->child(view->childCount()), nullptr);
        QCOMPARE(view->child(-1), nullptr);
        QCOMPARE(view->childAt(redOnScreen.center().x(), redOnScreen.center().y()), red);

        ToDraw *placed = game.place(QStringLiteral("blue"), QPointF(100, 100));
        QCOMPARE(view->childCount(), 3);
        QAccessibleInterface *onBoard = view->child(2);
        QCOMPARE(onBoard->text(QAccessible::Name), QStringLiteral("Blue"));
        QCOMPARE(onBoard->rect().size(), QSize(161, 161));
        QCOMPARE(view->childAt(onBoard->rect().center().x(), onBoard->rect().center().y()),
                 onBoard);

        game.playGround->setFocus();
        QVERIFY(!view->focusChild());
        game.key(Qt::Key_Backtab); // from the end: the placed picture
        QCOMPARE(view->focusChild(), onBoard);
        QVERIFY(onBoard->state().focused);
        QVERIFY(!red->state().focused);
        game.key(Qt::Key_Return);
        QCOMPARE(game.playGround->pickedItem(), placed);
        // Held, it is the last child, selected and focused, where its preview is.
        QCOMPARE(view->childCount(), 3);
        QAccessibleInterface *held = view->focusChild();
        QVERIFY(held);
        QCOMPARE(view->indexOfChild(held), 2);
        QCOMPARE(held->text(QAccessible::Name), QStringLiteral("Blue"));
        QVERIFY(held->state().selected);
        QVERIFY(!onBoard->isValid());
        QCOMPARE(view->child(view->childCount()), nullptr);
        game.key(Qt::Key_Escape);
        QCOMPARE(view->child(2)->text(QAccessible::Name), QStringLiteral("Blue"));
        QVERIFY(!held->isValid());
    }

    // What a screen reader hears of keyboard play: the held picture says where it is on the
    // board (row and column of five by five) or that it is off it, and a palette picture put
    // down from it says it is on the board until the next key.
    void accessibleKeyboardDescriptions()
    {
        Game game;
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(game.playGround);
        game.playGround->setFocus();
        game.key(Qt::Key_Tab);
        const auto focused = [view] {
            QAccessibleInterface *child = view->focusChild();
            return child
                ? child->text(QAccessible::Name) + u", "_s + child->text(QAccessible::Description)
                : QString();
        };
        QCOMPARE(focused(), u"Red, To pick up"_s);
        game.key(Qt::Key_Return); // held in the middle of the area (20..260 by 20..220)
        QCOMPARE(focused(), u"Red, Held, row 3, column 3"_s);
        game.key(Qt::Key_Left, Qt::NoModifier, 3); // steps of 12
        game.key(Qt::Key_Up, Qt::NoModifier, 3);
        QCOMPARE(focused(), u"Red, Held, row 2, column 2"_s);
        game.key(Qt::Key_Right, Qt::NoModifier, 13);
        QCOMPARE(focused(), u"Red, Held, row 2, column 5"_s);
        game.key(Qt::Key_Right);
        QCOMPARE(focused(), u"Red, Held, off the board"_s);
        game.key(Qt::Key_Left, Qt::NoModifier, 2);
        game.key(Qt::Key_Return);
        QVERIFY(game.holdsNothing());
        QCOMPARE(focused(), u"Red, On the board"_s);
        game.key(Qt::Key_Tab);
        game.key(Qt::Key_Backtab);
        QCOMPARE(focused(), u"Red, To pick up"_s);
        // Put down off the board, nothing is on it to be heard of.
        game.key(Qt::Key_Return);
        game.key(Qt::Key_Right, Qt::NoModifier, 12);
        game.key(Qt::Key_Return);
        QVERIFY(game.holdsNothing());
        QCOMPARE(focused(), u"Red, To pick up"_s);
    }

    // Another language gives the pictures other names, and an assistive tool that has read
    // them is told of each.
    void otherLanguageRenamesPictures()
    {
        writeFile(soundsFolder() + u"de.soundtheme"_s, R"(<soundtheme name="Deutsch" lang="de">
  <sound name="Red" file="Deutsch/red.ogg" text="der rote Ball"/></soundtheme>)");
        writeFile(soundsFolder() + u"Deutsch/red.ogg"_s, "not really audio");
        Game game;
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 2000))
            QSKIP("No accessibility bus: Qt sends no events");
        QVERIFY(game.place(u"blue"_s, QPointF(100, 100)));
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(game.playGround);
        for (int i = 0; i < view->childCount(); ++i)
            QVERIFY(view->child(i)); // a tool reads the pictures
        AccessibleEvents events(game.playGround);
        QAction *german = entryFor(menuTitled(*game.window, u"&Speech"_s), u"de.soundtheme"_s);
        QVERIFY(german);
        german->trigger();

        QStringList renamed;
        for (int i = 0; i < view->childCount(); ++i)
            renamed.append(u"NameChanged "_s + view->child(i)->text(QAccessible::Name) + u' '
                           + view->child(i)->text(QAccessible::Description));
        QCOMPARE(events.take(), renamed);
        QCOMPARE(renamed.first(), u"NameChanged Der rote Ball To pick up"_s);
        QCOMPARE(renamed.last(), u"NameChanged Blue On the board"_s);
    }

    // Assistive tools hear of every picture that comes or goes, and of one picked up or put
    // down; a tool that has read the pictures before reads the new ones after.
    void accessibleChangesAreTold_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("told");
        const QStringList blueHeld = { u"ObjectCreated Blue Held"_s, u"StateChanged Blue Held"_s,
                                       u"DescriptionChanged Blue Held"_s };
        const QStringList bluePutDown
            = { u"ObjectDestroyed Blue Held"_s, u"ObjectCreated Blue On the board"_s,
                u"StateChanged Blue On the board"_s, u"DescriptionChanged Blue On the board"_s };
        QTest::newRow("put-down") << u"hold red"_s << u"click board"_s
                                  << QStringList { u"ObjectDestroyed Red Held"_s,
                                                   u"ObjectCreated Red On the board"_s,
                                                   u"StateChanged Red On the board"_s,
                                                   u"DescriptionChanged Red On the board"_s };
        QTest::newRow("move") << u"hold blue"_s << u"click board"_s << bluePutDown;
        QTest::newRow("removal") << u"hold blue"_s << u"click outside"_s
                                 << QStringList { u"ObjectDestroyed Blue Held"_s };
        QTest::newRow("undo") << QString() << u"&Undo"_s
                              << QStringList { u"ObjectDestroyed Blue On the board"_s };
        QTest::newRow("redo") << u"&Undo"_s << u"&Redo"_s
                              << QStringList { u"ObjectCreated Blue On the board"_s };
        QTest::newRow("New") << QString() << u"&New"_s
                             << QStringList { u"ObjectDestroyed Blue On the board"_s };
        QTest::newRow("pick-up from the palette")
            << QString() << u"hold red"_s
            << QStringList { u"ObjectCreated Red Held"_s, u"StateChanged Red Held"_s,
                             u"DescriptionChanged Red Held"_s };
        QTest::newRow("pick-up from the board")
            << QString() << u"hold blue"_s
            << QStringList { u"ObjectDestroyed Blue On the board"_s } + blueHeld;
        QTest::newRow("cancel") << u"hold blue"_s << u"cancel"_s << bluePutDown;
        QTest::newRow("cancel of a palette picture")
            << u"hold red"_s << u"cancel"_s << QStringList { u"ObjectDestroyed Red Held"_s };
        QTest::newRow("a click on nothing") << QString() << u"click board"_s << QStringList();
    }

    void accessibleChangesAreTold()
    {
        QFETCH(QString, before);
        QFETCH(QString, change);
        QFETCH(QStringList, told);
        Game game;
        // Qt tells tools nothing while none listens (see tst_interaction_accessible).
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 2000))
            QSKIP("No accessibility bus: Qt sends no events");
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(game.playGround);
        QVERIFY(game.place(u"blue"_s, QPointF(100, 100)));
        const auto act = [&game](const QString &step) {
            if (step == u"hold red"_s)
                game.click(game.playGround->renderer()->boundsOnElement(u"red"_s).center());
            else if (step == u"hold blue"_s)
                game.click(QPointF(100, 100));
            else if (step == u"click board"_s)
                game.click(QPointF(200, 60));
            else if (step == u"click outside"_s)
                game.click(QPointF(390, 290));
            else if (step == u"cancel"_s)
                game.playGround->letGo();
            else if (!step.isEmpty())
                game.action(step)->trigger();
        };
        act(before);
        // A tool that reads what is there, and is then told of what changes.
        const auto readAll = [view] {
            QStringList pictures;
            for (int i = 0; i < view->childCount(); ++i)
                pictures.append(view->child(i)->text(QAccessible::Name) + u' '
                                + view->child(i)->text(QAccessible::Description));
            return pictures;
        };
        const QStringList read = readAll();
        AccessibleEvents events(game.playGround);
        act(change);
        // A description's change comes back from the bus a little later.
        if (told.isEmpty() || !told.last().startsWith(u"DescriptionChanged"_s))
            QCOMPARE(events.take(), told);
        else
            QTRY_COMPARE(events.seen(), told);
        events.take();
        // Read again, the pictures are the ones before with those that went and came.
        QStringList expected = read;
        for (const QString &event : std::as_const(told)) {
            if (event.startsWith(u"ObjectDestroyed "_s))
                QVERIFY(expected.removeOne(event.section(u' ', 1)));
            else if (event.startsWith(u"ObjectCreated "_s))
                expected.append(event.section(u' ', 1));
        }
        QStringList now = readAll();
        std::sort(expected.begin(), expected.end());
        std::sort(now.begin(), now.end());
        QCOMPARE(now, expected);
    }

    // A tool may still ask a picture gone with its item where it is: it has no place, and the
    // item is not read (under ASan a read is a use after free). An undone step's items go when
    // a put-down discards it: a put-down's or a load's.
    void goneAccessiblePictureHasNoPlace_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a put-down undone") << u"put-down"_s;
        QTest::newRow("a load of the gameboard on screen undone") << u"load"_s;
    }

    void goneAccessiblePictureHasNoPlace()
    {
        QFETCH(QString, how);
        Game game;
        QTemporaryDir dir;
        const QString board = dir.filePath(u"board.stickface"_s);
        QPointer<QGraphicsObject> item = game.place(u"blue"_s, QPointF(100, 100));
        QVERIFY(item);
        if (how == u"load"_s) {
            QVERIFY(game.playGround->boards()->saveBoard(board));
            game.action(u"&New"_s)->trigger();
            QCOMPARE(game.playGround->loadBoard(board), LoadResult::Ok);
            item = game.topItem();
        }
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(game.playGround);
        QAccessibleInterface *placed = view->child(view->childCount() - 1);
        QVERIFY(!placed->rect().isEmpty());
        game.action(u"&Undo"_s)->trigger();
        game.place(u"red"_s, QPointF(200, 60)); // discards the undone step and its item
        QVERIFY(item.isNull());
        QVERIFY(!placed->isValid());
        QCOMPARE(placed->rect(), QRect());
        QVERIFY(placed->state().invalid);
        QCOMPARE(placed->text(QAccessible::Name), u"Blue"_s);
        QCOMPARE(view->childCount(), game.playGround->palette().size() + 1);
    }

    // The interfaces of pictures that went are let go of once there are many: those of the
    // pictures still there are kept, the same ones.
    void goneAccessiblePicturesAreForgotten()
    {
        Game game;
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(game.playGround);
        for (int i = 0; i < 100; ++i) {
            auto item = std::make_unique<ToDraw>();
            item->setSharedRenderer(game.playGround->renderer());
            item->setElementId(u"red"_s);
            item->setPos(QPointF(100 + i, 100));
            game.playGround->undoStack()->push(
                new ActionAdd(std::move(item), game.playGround->scene()));
        }
        const int pictures = int(game.playGround->palette().size());
        QCOMPARE(view->childCount(), pictures + 100);
        QList<QAccessible::Id> ids;
        for (int i = 0; i < view->childCount(); ++i)
            ids.append(QAccessible::uniqueId(view->child(i)));
        game.action(u"&New"_s)->trigger();
        QCOMPARE(view->childCount(), pictures);
        for (int i = 0; i < pictures; ++i)
            QCOMPARE(QAccessible::uniqueId(view->child(i)), ids.at(i));
        for (int i = pictures; i < ids.size(); ++i)
            QVERIFY(!QAccessible::accessibleInterface(ids.at(i)));
    }

    // The cursor picture is made at the screen's pixel ratio: as large as the placed picture
    // on screen, and as sharp (run also with QT_SCALE_FACTOR=2).
    void cursorAtPixelRatio()
    {
        Game game;
        const qreal ratio = game.playGround->devicePixelRatioF();
        game.click(QPointF(300, 100)); // ring, 80 x 80 units placed, 160 view pixels
        const QPixmap picture = game.cursor().pixmap();
        QCOMPARE(picture.devicePixelRatio(), ratio);
        const QSize placed = viewSize(game.playGround, QRectF(0, 0, 80, 80));
        // Both are rounded from the scene: a pixel apart at most.
        const QSizeF shown = picture.deviceIndependentSize();
        QVERIFY2(qAbs(shown.width() - placed.width()) <= 1
                     && qAbs(shown.height() - placed.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        QVERIFY(qAbs(picture.width() - placed.width() * ratio) <= ratio);
        const QPoint hotSpot = game.cursor().hotSpot();
        QVERIFY(qAbs(hotSpot.x() - placed.width() / 2) <= 1
                && qAbs(hotSpot.y() - placed.height() / 2) <= 1);
    }

    // F11 and Esc: full screen and back; Esc first lets go of what is held. Ctrl+Q quits.
    void windowKeys()
    {
        Game game;
        QVERIFY(QTest::qWaitForWindowActive(game.window.get()));
        QAction *fullScreen = game.action(QStringLiteral("Show Full Screen"));
        game.key(Qt::Key_F11);
        QTRY_VERIFY(game.window->isFullScreen());
        QVERIFY(fullScreen->isChecked());
        game.click(QPointF(300, 40));
        game.key(Qt::Key_Escape);
        QVERIFY(game.holdsNothing());
        QVERIFY(game.window->isFullScreen());
        game.key(Qt::Key_Escape);
        QTRY_VERIFY(!game.window->isFullScreen());
        QVERIFY(!fullScreen->isChecked());
        game.key(Qt::Key_Escape); // not in full screen: nothing
        QVERIFY(!game.window->isFullScreen());

        // Ctrl+Q quits (the test's own event loop is not the application's, so it goes on).
        QSignalSpy quit(game.action(QStringLiteral("&Quit")), &QAction::triggered);
        game.key(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.count(), 1);
    }

    // The held picture grows by any of the ways of making it bigger; it is put down so, in the
    // one step of the put-down, and a cursor of its new size follows the mouse meanwhile.
    void biggerWhileHeld_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : { "wheel", "plus", "equals", "tool bar", "pinch" })
            QTest::newRow(how) << QString::fromLatin1(how);
    }

    void biggerWhileHeld()
    {
        QFETCH(QString, how);
        Game game;
        QWidget *viewport = game.playGround->viewport();
        const QPointF red = game.playGround->renderer()->boundsOnElement(u"red"_s).center();
        QPointingDevice *touch = m_touch.get();
        if (how == u"pinch") {
            // The first finger picks up, the second spreads away from it to 2^(2/3) times the
            // distance: two size steps.
            const QPoint first = game.viewPoint(QPointF(100, 100));
            QTest::touchEvent(viewport, touch).press(0, game.viewPoint(red), viewport);
            QTest::touchEvent(viewport, touch).release(0, game.viewPoint(red), viewport);
            QTest::touchEvent(viewport, touch).press(0, first, viewport);
            QTest::touchEvent(viewport, touch)
                .move(0, first, viewport)
                .press(1, first + QPoint(100, 0), viewport);
            QTest::touchEvent(viewport, touch)
                .move(0, first, viewport)
                .move(1, first + QPoint(130, 0), viewport);
            QTest::touchEvent(viewport, touch)
                .move(0, first, viewport)
                .move(1, first + QPoint(159, 0), viewport);
            QTest::touchEvent(viewport, touch)
                .move(0, first, viewport)
                .release(1, first + QPoint(159, 0), viewport);
            QCOMPARE(game.playGround->hand()->look().sizeStep, 2);
            QTest::touchEvent(viewport, touch).release(0, first, viewport);
        } else {
            game.click(red);
            const QSize before = game.cursor().pixmap().size();
            for (int step = 0; step < 2; ++step) {
                if (how == u"wheel") {
                    const QPoint at = game.viewPoint(QPointF(100, 100));
                    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120),
                                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(viewport, &wheel);
                } else if (how == u"tool bar") {
                    QVERIFY(game.action(u"Bigger"_s)->isEnabled());
                    game.action(u"Bigger"_s)->trigger();
                } else {
                    game.key(how == u"plus" ? Qt::Key_Plus : Qt::Key_Equal);
                }
            }
            const QSize after = game.cursor().pixmap().size();
            QVERIFY2(qAbs(after.width() - before.width() * 1.5874) <= 1.5
                         && after.width() == after.height(),
                     qPrintable(u"%1 to %2"_s.arg(before.width()).arg(after.width())));
            game.click(QPointF(100, 100));
        }
        ToDraw *placed = game.topItem();
        QVERIFY(placed);
        QCOMPARE(placed->look(), (PictureLook { 2, false, 0 }));
        QVERIFY(qAbs(placed->sceneBoundingRect().width() - 40 * 1.5874) < 0.01);
        QCOMPARE(placed->sceneBoundingRect().center(), QPointF(100, 100));
        QCOMPARE(game.playGround->undoStack()->count(), 1);
        // Picked up again, it is as it was put down.
        game.click(QPointF(100, 100));
        QCOMPARE(game.playGround->pickedItem(), placed);
        QCOMPARE(game.playGround->hand()->look(), placed->look());
        // Changed again and let go, it goes back as it was, with no step.
        game.key(Qt::Key_Minus);
        game.key(Qt::Key_M);
        game.key(Qt::Key_Escape);
        QCOMPARE(placed->look(), (PictureLook { 2, false, 0 }));
        QCOMPARE(placed->sceneBoundingRect().center(), QPointF(100, 100));
        QCOMPARE(game.playGround->undoStack()->count(), 1);
    }

    // A placed picture in the keyboard's frame changes in place, about its centre, one step
    // each; Undo gives each change back. The buttons are grey where there is nothing to
    // change: with nothing held or framed, and Bigger at the largest size.
    void changePlacedInFrame()
    {
        Game game;
        QVERIFY(QTest::qWaitForWindowActive(game.window.get()));
        QUndoStack *stack = game.playGround->undoStack();
        for (const QString &text : { u"Bigger"_s, u"Smaller"_s, u"Mirror"_s, u"Turn"_s })
            QVERIFY2(!game.action(text)->isEnabled(), qPrintable(text));
        ToDraw *red = game.place(u"red"_s, QPointF(100, 100));
        QVERIFY(red);
        QVERIFY(!game.action(u"Mirror"_s)->isEnabled());
        game.key(Qt::Key_Tab, Qt::NoModifier, 8); // past the seven palette pictures
        QCOMPARE(game.playGround->focusIndex(), 7);
        QVERIFY(game.action(u"Mirror"_s)->isEnabled());

        game.key(Qt::Key_M);
        QCOMPARE(red->look(), (PictureLook { 0, true, 0 }));
        game.key(Qt::Key_R);
        QCOMPARE(red->look(), (PictureLook { 0, true, 1 }));
        QCOMPARE(red->sceneBoundingRect().center(), QPointF(100, 100));
        game.key(Qt::Key_R, Qt::ShiftModifier);
        game.key(Qt::Key_R, Qt::ShiftModifier);
        QCOMPARE(red->look(), (PictureLook { 0, true, 7 }));
        game.key(Qt::Key_Minus);
        QCOMPARE(red->look(), (PictureLook { -1, true, 7 }));
        QCOMPARE(stack->count(), 6);
        for (int i = 0; i < 4; ++i)
            game.key(Qt::Key_Plus);
        QCOMPARE(red->look().sizeStep, 3);
        QVERIFY(!game.action(u"Bigger"_s)->isEnabled());
        QVERIFY(game.action(u"Smaller"_s)->isEnabled());
        game.key(Qt::Key_Plus); // no change, no step
        QCOMPARE(stack->count(), 10);

        while (stack->index() > 1)
            stack->undo();
        QCOMPARE(red->look(), PictureLook());
        QCOMPARE(red->sceneBoundingRect(), QRectF(80, 80, 40, 40));
        QCOMPARE(red->transform(), QTransform());
    }

    // A turned picture is hit where it shows, not in the corners of its bounding box; its
    // frame and its picture on screen follow it.
    void turnedPictureIsHitWhereItShows()
    {
        Game game;
        game.click(game.playGround->renderer()->boundsOnElement(u"red"_s).center());
        game.key(Qt::Key_R);
        game.click(QPointF(100, 100));
        ToDraw *red = game.topItem();
        QVERIFY(red);
        const QRectF box = red->sceneBoundingRect();
        QVERIFY(qAbs(box.width() - 40 * std::sqrt(2.0)) < 0.01);
        // A corner of the box is outside the diamond: the background is there.
        const QPointF corner = box.topLeft() + QPointF(4, 4);
        QCOMPARE(game.playGround->scene()->itemAt(corner, QTransform()) == red, false);
        QCOMPARE(game.playGround->scene()->itemAt(QPointF(100, 100), QTransform()), red);
        const QImage screen = game.playGround->viewport()->grab().toImage();
        QCOMPARE(screen.pixelColor(game.viewPoint(QPointF(100, 100))), QColor(Qt::red));
        QVERIFY(screen.pixelColor(game.viewPoint(corner)) != QColor(Qt::red));
        // Near the diamond's top, inside it.
        QCOMPARE(screen.pixelColor(game.viewPoint(QPointF(100, box.top() + 4))), QColor(Qt::red));
        // The exported picture (and so the print) draws the vectors, turned the same way.
        const QImage picture = game.playGround->getPicture().toImage();
        const QPointF origin = game.playGround->backgroundRect().topLeft();
        const double scale = picture.width() / game.playGround->backgroundRect().width();
        const auto pictureAt = [&](const QPointF &scenePoint) {
            return picture.pixelColor(((scenePoint - origin) * scale).toPoint());
        };
        QCOMPARE(pictureAt(QPointF(100, 100)), QColor(Qt::red));
        QCOMPARE(pictureAt(QPointF(100, box.top() + 4)), QColor(Qt::red));
        QVERIFY(pictureAt(corner) != QColor(Qt::red));
        game.click(corner); // nothing there to pick up
        QVERIFY(game.holdsNothing());
    }

    // Each step asks the host for its sound once, the put-down's before the step is done; a
    // picture let go, or a new one put down beside the board, makes none, and neither does a
    // change that changes nothing.
    void effectOfEachStep()
    {
        PlayArea area;
        area.view.resize(804, 604);
        area.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area.view));
        QAction undo;
        QAction redo;
        area.view.connectUndoAction(&undo);
        area.view.connectRedoAction(&redo);
        const auto click = [&](const QPointF &at) {
            QTest::mouseClick(area.view.viewport(), Qt::LeftButton, {}, area.view.mapFromScene(at));
        };
        const QPointF red = area.view.renderer()->boundsOnElement(u"red"_s).center();
        QList<SoundEffect> &heard = area.host.playedEffects;
        QSignalSpy steps(area.view.undoStack(), &QUndoStack::indexChanged);
        connect(area.view.hand(), &Hand::effect, this,
                [&] { QCOMPARE(steps.count(), 0); }); // before the step
        click(red);
        click(QPointF(100, 100));
        QCOMPARE(heard, QList<SoundEffect> { SoundEffect::PutDown });
        area.view.hand()->disconnect(this);
        click(QPointF(100, 100));
        for (const Qt::Key key : { Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_M, Qt::Key_R,
                                   Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus })
            QTest::keyClick(&area.view, key); // at the smallest size the last - changes nothing
        click(QPointF(390, 290)); // off the board: taken off
        undo.trigger();
        redo.trigger();
        click(red);
        QTest::keyClick(&area.view, Qt::Key_Escape);
        click(red);
        click(QPointF(390, 290)); // a new picture beside the board: nothing
        QCOMPARE(
            heard,
            (QList<SoundEffect> { SoundEffect::PutDown, SoundEffect::Bigger, SoundEffect::Smaller,
                                  SoundEffect::Smaller, SoundEffect::Mirror, SoundEffect::Turn,
                                  SoundEffect::Smaller, SoundEffect::Smaller, SoundEffect::TakeOff,
                                  SoundEffect::Undo, SoundEffect::Redo }));
    }

private:
    std::unique_ptr<QPointingDevice> m_touch; // a touch screen for QTest::touchEvent
};

QTEST_MAIN(TestInteraction)
#include "tst_interaction.moc"
