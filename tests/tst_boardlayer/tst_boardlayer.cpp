// SPDX-License-Identifier: GPL-3.0-or-later
// The play area shows its board from a layer kept between frames and drawn again only where
// an item changed. After every kind of change the screen must be what plain Qt draws of the
// same scene: a missed area shows a picture where it was, or hides one that came out from
// under another.
#include "boardset.h"
#include "testsupport.h"
#include "todraw.h"
#include "windowfixture.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// The same scene drawn by a plain QGraphicsView in the play area's place.
QImage plainDrawing(PlayGround &view)
{
    QGraphicsView plain(view.scene());
    plain.setFrameStyle(QFrame::NoFrame);
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setBackgroundBrush(view.backgroundBrush());
    plain.setRenderHints(view.renderHints());
    plain.resize(view.viewport()->size());
    plain.setTransform(view.transform());
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain)
        || plain.viewportTransform() != view.viewportTransform())
        return QImage();
    return plain.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage shown(PlayGround &view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the images differ, for the failure message; none when they match.
QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return u"sizes %1x%2 and %3x%4"_s.arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return u"(%1, %2): %3 and %4"_s.arg(x).arg(y).arg(a.pixelColor(x, y).name(),
                                                                  b.pixelColor(x, y).name());
        }
    }
    return QString();
}

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(int *paints)
        : m_paints(paints)
    { }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++*m_paints;
        return false;
    }

private:
    int *m_paints;
};

struct Board
{
    Board()
    {
        area.view.resize(400, 300);
        area.view.show();
    }

    QPoint viewPoint(const QPointF &scenePoint) const { return area.view.mapFromScene(scenePoint); }
    void click(const QPointF &scenePoint)
    {
        QTest::mouseClick(area.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          viewPoint(scenePoint));
    }
    ToDraw *place(const QString &id, const QPointF &centre)
    {
        click(area.view.renderer()->boundsOnElement(id).center());
        click(centre);
        const QList<ToDraw *> items = placedItems(area.view.scene());
        return items.isEmpty() ? nullptr : items.first();
    }

    PlayArea area;
};

} // namespace

class TestBoardLayer : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetToFixtureGameboards(); }

    void screenMatchesPlainDrawing_data()
    {
        QTest::addColumn<std::function<void(Board &)>>("change");
        // On the board before each change: a blue square hidden under a red one, a ring over
        // the wide bar and a blue square that shows through its hole, and a red square alone.
        QTest::newRow("nothing") << std::function<void(Board &)>([](Board &) {});
        QTest::newRow("put down on top") << std::function<void(Board &)>(
            [](Board &b) { b.place(u"ring"_s, QPointF(150, 150)); });
        QTest::newRow("put down half outside the area")
            << std::function<void(Board &)>([](Board &b) { b.place(u"red"_s, QPointF(255, 120)); });
        QTest::newRow("move uncovering a hidden one") << std::function<void(Board &)>([](Board &b) {
            b.click(QPointF(60, 60)); // the red square over the blue one
            b.click(QPointF(200, 190));
        });
        QTest::newRow("move under nothing") << std::function<void(Board &)>([](Board &b) {
            b.click(QPointF(230, 60));
            b.click(QPointF(180, 60));
        });
        QTest::newRow("move onto its own place") << std::function<void(Board &)>([](Board &b) {
            b.click(QPointF(120, 70)); // on the ring, whose edges are half transparent
            b.click(QPointF(125, 95));
        });
        QTest::newRow("removal") << std::function<void(Board &)>([](Board &b) {
            b.click(QPointF(60, 60));
            b.click(QPointF(350, 280)); // outside the area: taken off the board
        });
        QTest::newRow("pick-up, held")
            << std::function<void(Board &)>([](Board &b) { b.click(QPointF(60, 60)); });
        QTest::newRow("undo of a move") << std::function<void(Board &)>([](Board &b) {
            b.click(QPointF(60, 60));
            b.click(QPointF(200, 190));
            QCoreApplication::processEvents();
            b.area.view.grab();
            b.area.view.undoStack()->undo();
        });
        QTest::newRow("undo of a move back under another")
            << std::function<void(Board &)>([](Board &b) {
                   b.click(QPointF(172, 100)); // the wide bar, where the ring leaves it bare
                   b.click(QPointF(200, 190));
                   QCoreApplication::processEvents();
                   b.area.view.grab();
                   b.area.view.undoStack()->undo();
               });
        QTest::newRow("undo and redo of a put-down") << std::function<void(Board &)>([](Board &b) {
            b.area.view.undoStack()->undo();
            b.area.view.grab();
            b.area.view.undoStack()->undo();
            b.area.view.grab();
            b.area.view.undoStack()->redo();
        });
        QTest::newRow("load") << std::function<void(Board &)>([](Board &b) {
            SavedGame game = b.area.view.boards()->savedGame(b.area.view.currentGameboard());
            game.items.removeLast();
            game.items.append({ QPointF(120, 60), u"ring"_s, 50 });
            QCOMPARE(b.area.view.boards()->restoreBoard(game), LoadResult::Ok);
        });
        QTest::newRow("clear") << std::function<void(Board &)>(
            [](Board &b) { b.area.view.boards()->clearBoard(); });
        QTest::newRow("board switch and back") << std::function<void(Board &)>([](Board &b) {
            QVERIFY(b.area.view.loadGameboard(u"other.theme"_s));
            b.area.view.grab();
            b.place(u"wide"_s, QPointF(100, 100));
            b.area.view.grab();
            QVERIFY(b.area.view.loadGameboard(u"default_theme.theme"_s));
        });
        QTest::newRow("board switch") << std::function<void(Board &)>(
            [](Board &b) { QVERIFY(b.area.view.loadGameboard(u"other.theme"_s)); });
        QTest::newRow("resize") << std::function<void(Board &)>([](Board &b) {
            b.area.view.resize(600, 500);
            b.area.view.grab(); // the old layer stretched for one frame
            QTest::qWait(0);
        });
        // Beyond 2560 x 1600 the layer keeps no background of its own and draws its vectors.
        QTest::newRow("move on a large view") << std::function<void(Board &)>([](Board &b) {
            b.area.view.resize(2600, 1700);
            b.area.view.grab();
            QTest::qWait(0);
            b.area.view.grab();
            b.click(QPointF(60, 60));
            b.click(QPointF(200, 190));
        });
        // Between pixels, at a scale that is no whole number: the areas drawn again are the
        // pixels the pictures cover, with nothing beyond them to spare.
        QTest::newRow("moves between pixels") << std::function<void(Board &)>([](Board &b) {
            b.area.view.resize(517, 389);
            b.area.view.grab();
            QTest::qWait(0);
            b.area.view.grab();
            BoardSet *boards = b.area.view.boards();
            for (const QPointF &to :
                 { QPointF(100.37, 80.61), QPointF(33.5, 150.25), QPointF(101.13, 79.9) }) {
                ToDraw *top = placedItems(b.area.view.scene()).first();
                boards->moveItem(boards->takeItem(top), to);
                b.area.view.grab();
            }
            b.area.view.boards()->undoStack()->undo();
        });
        // A changed picture is drawn from its turned, mirrored or resized cached picture, cut
        // at the background area's edge as the vectors are.
        QTest::newRow("put down bigger, turned and mirrored")
            << std::function<void(Board &)>([](Board &b) {
                   b.click(QPointF(60, 60));
                   for (const Qt::Key key : { Qt::Key_Plus, Qt::Key_Plus, Qt::Key_R, Qt::Key_M })
                       QTest::keyClick(&b.area.view, key);
                   b.click(QPointF(150, 150));
                   QCOMPARE(placedItems(b.area.view.scene()).first()->look(),
                            (PictureLook { 2, true, 1 }));
               });
        QTest::newRow("turned, half outside the area")
            << std::function<void(Board &)>([](Board &b) {
                   b.click(QPointF(230, 60));
                   QTest::keyClick(&b.area.view, Qt::Key_R);
                   b.click(QPointF(255, 215));
               });
        QTest::newRow("undo of a turn and a size") << std::function<void(Board &)>([](Board &b) {
            b.click(QPointF(60, 60));
            QTest::keyClick(&b.area.view, Qt::Key_R);
            QTest::keyClick(&b.area.view, Qt::Key_Minus);
            b.click(QPointF(60, 60));
            QCoreApplication::processEvents();
            b.area.view.grab();
            b.area.view.undoStack()->undo();
        });
        QTest::newRow("drawing change") << std::function<void(Board &)>([](Board &b) {
            QByteArray drawing = fixtureDrawing();
            drawing.replace("#ffffcc", "#ccffff");
            drawing.replace("#ff0000", "#880000");
            writeFile(picsFolder() + u"fixture.svg"_s, drawing);
            QVERIFY(b.area.view.loadGameboard(u"default_theme.theme"_s));
        });
    }
    void screenMatchesPlainDrawing()
    {
        QFETCH(std::function<void(Board &)>, change);
        Board board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.area.view));
        QVERIFY(board.place(u"blue"_s, QPointF(60, 60)));
        QVERIFY(board.place(u"red"_s, QPointF(60, 60)));
        QVERIFY(board.place(u"wide"_s, QPointF(140, 100)));
        QVERIFY(board.place(u"blue"_s, QPointF(120, 100)));
        QVERIFY(board.place(u"ring"_s, QPointF(120, 100)));
        QVERIFY(board.place(u"red"_s, QPointF(230, 60)));
        QCOMPARE(placedItems(board.area.view.scene()).size(), 6);
        QCoreApplication::processEvents();
        shown(board.area.view); // the layer as it stands before the change

        change(board);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        const QImage screen = shown(board.area.view);
        const QImage plain = plainDrawing(board.area.view);
        QVERIFY(!plain.isNull());
        QCOMPARE(firstDifference(screen, plain), QString());
    }

    // The preview of a picture held by touch is drawn over the layer, never into it: once it
    // goes, nothing of it stays on screen, and it is never in the picture.
    void previewNeverInLayerOrPicture()
    {
        Board board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.area.view));
        QVERIFY(board.place(u"wide"_s, QPointF(140, 100)));
        QCoreApplication::processEvents();
        const QImage picture = board.area.view.getPicture().toImage();
        std::unique_ptr<QPointingDevice> touch(QTest::createTouchDevice());
        QWidget *viewport = board.area.view.viewport();
        const QPoint palette = board.viewPoint(QPointF(300, 40));
        QTest::touchEvent(viewport, touch.get()).press(0, palette, viewport);
        QTest::touchEvent(viewport, touch.get()).release(0, palette, viewport);
        QTest::touchEvent(viewport, touch.get())
            .press(0, board.viewPoint(QPointF(120, 100)), viewport);
        QVERIFY(board.area.view.showsPreview());
        QCoreApplication::processEvents();
        const QPoint middle = board.viewPoint(QPointF(120, 100));
        QCOMPARE(shown(board.area.view).pixelColor(middle * viewport->devicePixelRatio()),
                 QColor(Qt::red));
        QCOMPARE(board.area.view.getPicture().toImage(), picture);

        QVERIFY(board.area.view.letGo());
        QCoreApplication::processEvents();
        QCOMPARE(firstDifference(shown(board.area.view), plainDrawing(board.area.view)), QString());
        QCOMPARE(board.area.view.getPicture().toImage(), picture);
    }

    // A loaded board is drawn whole once: nothing the scene does with its new items after that
    // frame (Qt tells each one it is visible when it is polished) may ask for another.
    void loadedBoardDrawnOnce()
    {
        Board board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.area.view));
        for (int i = 0; i < 40; ++i)
            QVERIFY(board.place(u"wide"_s, QPointF(60 + 4 * i, 60 + 3 * i)));
        QTemporaryDir folder;
        const QString path = folder.filePath(u"board.stickface"_s);
        QVERIFY(board.area.view.boards()->saveBoard(path));
        QCOMPARE(board.area.view.loadBoard(path), LoadResult::Ok);
        board.area.view.viewport()->repaint();
        const QImage first = shown(board.area.view);
        int paints = 0;
        PaintCounter counter(&paints);
        board.area.view.viewport()->installEventFilter(&counter);
        QTest::qWait(50);
        QCOMPARE(paints, 0);
        QCOMPARE(firstDifference(first, plainDrawing(board.area.view)), QString());
    }
};

QTEST_MAIN(TestBoardLayer)
#include "tst_boardlayer.moc"
