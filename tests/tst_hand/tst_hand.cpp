// SPDX-License-Identifier: GPL-3.0-or-later
// The hand on a board model without a view: each way of holding a picture, fed by mouse,
// touch or keys, goes through its states and ends in one put-down or let-go.
#include "boardset.h"
#include "filetestsupport.h"
#include "hand.h"
#include "testsupport.h"
#include "todraw.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace TestSupport;
using namespace FileTestSupport;
using namespace Qt::StringLiterals;

namespace {

// The fixture's background area is (20, 20, 240, 200); "red" is 40 x 40.
const QPointF inside(100, 100);
// A 40 x 40 picture centred here has its top left at (130, 100) and lies wholly on the background
// area, which ends at x 260 and y 220.
const QPointF elsewhere(150, 120);
// Centred here, red would start at x 370 and y 270, past both of those ends.
const QPointF outside(390, 290); // red there shows nothing of itself on the area
const QPointF placedAt(30, 30); // the top left of the red picture on the board

QString nameOf(Hand::State state)
{
    // Needs the enum to be known to Qt's meta-object system. A value without a key gives an empty
    // name, which then differs from every expected state.
    return QString::fromLatin1(QMetaEnum::fromType<Hand::State>().valueToKey(int(state)));
}

Hand::Input inputNamed(const QString &name)
{
    if (name == u"touch")
        return Hand::Input::Touch;
    // Any word other than "touch" and "keys" counts as the mouse, so a misspelt input in a row is
    // not reported.
    return name == u"keys" ? Hand::Input::Keys : Hand::Input::Mouse;
}

QPointF pointNamed(const QString &name)
{
    if (name == u"out")
        return outside;
    // "in" has no branch of its own: every word but "out" and "elsewhere" means the inside point.
    return name == u"elsewhere" ? elsewhere : inside;
}

bool show(BoardSet &boards)
{
    boards.scanGameboards();
    return boards.loadGameboard(u"default_theme.theme"_s);
}

// One step: "new <input>", "placed <input>", "press <input> <point>", "follow <near|far>",
// "release <point>", "keys", "down <point>", "let go", "switch".
void play(BoardSet &boards, Hand &hand, const QString &step)
{
    // Only the first word chooses the step, so "let go" arrives below as "let".
    const QStringList words = step.split(u' ');
    const QString &verb = words.first();
    if (verb == u"new") {
        QVERIFY(hand.pickUpNew(u"red"_s, inputNamed(words.at(1)), inside));
    } else if (verb == u"placed") {
        // Takes the picture that holds() put on the board beforehand, gripped at its centre: (30,
        // 30) plus half of 40 is (50, 50).
        QVERIFY(hand.pickUpPlaced(boards.placedItems().first(), inputNamed(words.at(1)),
                                  placedAt + QPointF(20, 20)));
    } else if (verb == u"press") {
        hand.press(inputNamed(words.at(1)), pointNamed(words.at(2)));
    } else if (verb == u"follow") {
        // Near and far go to the same point; only the flag tells the hand whether the movement
        // counts as a drag.
        hand.follow(elsewhere, words.at(1) == u"far");
    } else if (verb == u"release") {
        hand.release(pointNamed(words.at(1)));
    } else if (verb == u"keys") {
        hand.moveBy(inside, QPointF(50, 20), boards.drawingRect());
    } else if (verb == u"down") {
        hand.putDown(pointNamed(words.at(1)));
    } else if (verb == u"let") {
        QVERIFY(hand.letGo());
    } else if (verb == u"switch") {
        QVERIFY(boards.loadGameboard(u"other.theme"_s));
    } else {
        // A failed check in this helper leaves only the helper. The loop in holds() goes on with
        // the next step, and the test is still marked as failed.
        QFAIL(qPrintable(u"no such step: "_s + step));
    }
}

} // namespace

class TestHand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { isolateSettings(); }
    void init() { resetToFixtureGameboards(); }

    // Each row lists one state per step. The board is in ascending z order, and the history
    // includes the step made by holds() when it places the first red picture, so 1 means that the
    // hand added nothing.
    void holds_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("states"); // after each step
        QTest::addColumn<QList<SavedItem>>("board"); // at the end
        QTest::addColumn<int>("history");
        const SavedItem placed { placedAt, u"red"_s, 1 };
        // A picture is put down centred on the point, so its saved top left is (150, 120) - (20,
        // 20) = (130, 100). It gets z 2, above the placed one at 1.
        const SavedItem newAtElsewhere { elsewhere - QPointF(20, 20), u"red"_s, 2 };
        // Moving a placed picture also raises it, from z 1 to 2, although it is the only one on
        // the board.
        const SavedItem movedElsewhere { elsewhere - QPointF(20, 20), u"red"_s, 2 };

        QTest::newRow("click, click")
            << QStringList { u"new mouse"_s, u"release in"_s, u"press mouse elsewhere"_s }
            << QStringList { u"MousePressed"_s, u"Carried"_s, u"Empty"_s }
            << QList<SavedItem> { placed, newAtElsewhere } << 2;
        QTest::newRow("mouse drag")
            << QStringList { u"new mouse"_s, u"follow far"_s, u"release elsewhere"_s }
            << QStringList { u"MousePressed"_s, u"MouseDragging"_s, u"Empty"_s }
            << QList<SavedItem> { placed, newAtElsewhere } << 2;
        // Without the far flag the state stays MousePressed, so the release ends a click and the
        // picture is carried, even though the release point is elsewhere.
        QTest::newRow("a shaky click is no drag")
            << QStringList { u"new mouse"_s, u"follow near"_s, u"release elsewhere"_s }
            << QStringList { u"MousePressed"_s, u"MousePressed"_s, u"Carried"_s }
            << QList<SavedItem> { placed } << 1;
        // Unlike the mouse, whose second press puts the picture down at once, a second touch
        // starts a drag and the put-down waits for the release.
        QTest::newRow("tap, tap") << QStringList { u"new touch"_s, u"release in"_s,
                                                   u"press touch elsewhere"_s,
                                                   u"release elsewhere"_s }
                                  << QStringList { u"TouchPressed"_s, u"Shown"_s,
                                                   u"TouchDragging"_s, u"Empty"_s }
                                  << QList<SavedItem> { placed, newAtElsewhere } << 2;
        QTest::newRow("finger drag")
            << QStringList { u"new touch"_s, u"follow far"_s, u"release elsewhere"_s }
            << QStringList { u"TouchPressed"_s, u"TouchDragging"_s, u"Empty"_s }
            << QList<SavedItem> { placed, newAtElsewhere } << 2;
        // The put-down uses the point it is given, not where the keys moved the picture: (100,
        // 100) - (20, 20) = (80, 80).
        QTest::newRow("keys") << QStringList { u"new keys"_s, u"keys"_s, u"down in"_s }
                              << QStringList { u"Shown"_s, u"Shown"_s, u"Empty"_s }
                              << QList<SavedItem> { placed,
                                                    { inside - QPointF(20, 20), u"red"_s, 2 } }
                              << 2;
        QTest::newRow("keys take over from the mouse")
            << QStringList { u"new mouse"_s, u"release in"_s, u"keys"_s }
            << QStringList { u"MousePressed"_s, u"Carried"_s, u"Shown"_s }
            << QList<SavedItem> { placed } << 1;
        QTest::newRow("a new picture put down off the area is not placed")
            << QStringList { u"new mouse"_s, u"release in"_s, u"press mouse out"_s }
            << QStringList { u"MousePressed"_s, u"Carried"_s, u"Empty"_s }
            << QList<SavedItem> { placed } << 1;
        QTest::newRow("a placed picture moved")
            << QStringList { u"placed mouse"_s, u"release in"_s, u"press mouse elsewhere"_s }
            << QStringList { u"MousePressed"_s, u"Carried"_s, u"Empty"_s }
            << QList<SavedItem> { movedElsewhere } << 2;
        // Off the area a new picture leaves no history step, but a placed one is removed from the
        // board, and that is a step of its own.
        QTest::newRow("a placed picture put down off the area is taken away")
            << QStringList { u"placed touch"_s, u"follow far"_s, u"release out"_s }
            << QStringList { u"TouchPressed"_s, u"TouchDragging"_s, u"Empty"_s }
            << QList<SavedItem>() << 2;
        QTest::newRow("let go: back unchanged")
            << QStringList { u"placed keys"_s, u"keys"_s, u"let go"_s }
            << QStringList { u"Shown"_s, u"Shown"_s, u"Empty"_s } << QList<SavedItem> { placed }
            << 1;
        QTest::newRow("another gameboard: back unchanged")
            << QStringList { u"placed mouse"_s, u"release in"_s, u"switch"_s }
            << QStringList { u"MousePressed"_s, u"Carried"_s, u"Empty"_s }
            << QList<SavedItem> { placed } << 1;
    }

    void holds()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, states);
        QFETCH(QList<SavedItem>, board);
        QFETCH(int, history);
        BoardSet boards;
        QVERIFY(show(boards));
        // Must come before the steps: the "placed" rows pick this picture up, and it accounts for
        // the first history step.
        boards.addItem(u"red"_s, placedAt);
        Hand hand(&boards);
        QSignalSpy pickedUp(&hand, &Hand::pickedUp);
        QSignalSpy finished(&hand, &Hand::finished);
        QStringList visited;
        for (const QString &step : std::as_const(steps)) {
            play(boards, hand, step);
            visited.append(nameOf(hand.state()));
        }
        QCOMPARE(visited, states);
        // Dragging, key moves and a change of input must not announce the same picture again.
        QCOMPARE(pickedUp.count(), 1);
        // Counted before the letGo() below, because rows that end in Carried or Shown have not
        // finished yet.
        QCOMPARE(finished.count(), hand.holding() ? 0 : 1);
        hand.letGo(); // what is still held goes back
        QList<SavedItem> items = boards.savedGame(u"default_theme.theme"_s).items;
        // Sorted so that the comparison does not depend on the order in which the board saves its
        // items.
        std::sort(items.begin(), items.end(),
                  [](const SavedItem &a, const SavedItem &b) { return a.zValue < b.zValue; });
        QCOMPARE(items, board);
        // The expected number belongs to the default gameboard, so it is not compared in the row
        // that switches to another.
        if (boards.currentGameboard() == u"default_theme.theme")
            QCOMPARE(boards.undoStack()->count(), history);
    }

    // Drawn on the board only while shown, where the keys or the finger took it.
    void shownWhereMoved()
    {
        BoardSet boards;
        QVERIFY(show(boards));
        Hand hand(&boards);
        QSignalSpy moved(&hand, &Hand::shownMoved);
        QVERIFY(hand.pickUpNew(u"ring"_s, Hand::Input::Mouse, inside));
        // Picked up by mouse, the picture is held but not shown, so its rectangle is empty until
        // the keys move it.
        QCOMPARE(hand.shownRect(), QRectF());
        QCOMPARE(hand.size(), QSizeF(80, 80)); // the ring's theme scale is 2
        // (100, 100) plus (500, -500) would be (600, -400), which is brought back to the drawing's
        // edge at (400, 0). Only the centre is kept inside: the 80 x 80 picture reaches 40 beyond
        // the edge on two sides.
        hand.moveBy(inside, QPointF(500, -500), boards.drawingRect());
        QCOMPARE(hand.centre(), QPointF(400, 0)); // kept within the drawing
        QCOMPARE(hand.shownRect(), QRectF(360, -40, 80, 80));
        QCOMPARE(moved.last().at(1).toRectF(), hand.shownRect());
        QVERIFY(!hand.pickUpNew(u"red"_s, Hand::Input::Mouse, inside)); // one at a time
        QVERIFY(!hand.pickUpNew(u"no such picture"_s, Hand::Input::Mouse, inside));
        // Succeeds only if the refused pick-ups above left the ring in the hand.
        QVERIFY(hand.letGo());
        // The signal carries the old rectangle first and the new one second; after letting go the
        // new one is empty.
        QCOMPARE(moved.last().at(0).toRectF(), QRectF(360, -40, 80, 80));
        QCOMPARE(moved.last().at(1).toRectF(), QRectF());
        QVERIFY(!hand.letGo());
    }
};

QTEST_MAIN(TestHand)
#include "tst_hand.moc"
