// SPDX-License-Identifier: GPL-3.0-or-later
// Right to left: the window takes the direction of the program's texts, and the play area
// shows the palette on the left of the board with every picture as it is, the scene's
// coordinates (and so saved games) unchanged; mouse, keys and assistive tools go by what the
// screen shows.
#include "picturetarget.h"
#include "programtranslator.h"
#include "sideswap.h"
#include "testsupport.h"
#include "todraw.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// The fixture drawing (400 x 300) at a scale of one, 2 pixels from the view's edges (as
// fitInView leaves them): the background area is x 20-260, the palette x 280-380. Right to
// left, the palette's side (x 260-400) is shown at view x 2-142 and the board's side (x 0-260)
// at 142-402.
const int seam = 260;
const int margin = 2;
const int boardShownAt = margin + 400 - seam;

// A catalogue of a right-to-left language that says so only through the code of its texts.
class ArabicTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "ProgramTranslator") == 0 && qstrcmp(sourceText, "en") == 0)
            return u"ar"_s;
        return QString();
    }
    bool isEmpty() const override { return false; }
};

QImage shown(PlayGround &view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Area
{
    explicit Area(Qt::LayoutDirection direction)
    {
        area.view.setLayoutDirection(direction);
        area.view.resize(400 + 2 * margin, 300 + 2 * margin);
        area.view.show();
        ok = area.view.isVisible() && qFuzzyCompare(area.view.transform().m11(), 1.0)
            && area.view.mapFromScene(QPointF(0, 0)) == QPoint(margin, margin);
    }
    void click(const QPoint &at)
    {
        QTest::mouseClick(area.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void key(Qt::Key key) { QTest::keyClick(&area.view, key); }
    QList<ToDraw *> placed() { return placedItems(area.view.scene()); }

    PlayArea area;
    bool ok = false;
};

} // namespace

class TestRightToLeft : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetToFixtureGameboards(); }

    // Which drawings swap, and where a screen point lands: the drawing 0-400 shown at 10-410.
    void sidesOfADrawing_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QRectF>("palette");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<bool>("swaps");
        // A screen point, the view point it shows, and whether the area's side shows it.
        QTest::addColumn<double>("screenX");
        QTest::addColumn<double>("viewX");
        QTest::addColumn<bool>("onArea");
        const QRectF area(20, 20, 240, 200);
        const QTransform shifted = QTransform::fromTranslate(10, 0);
        QTest::newRow("palette right: its side at the left")
            << area << QRectF(280, 20, 100, 140) << shifted << true << 15.0 << 275.0 << false;
        QTest::newRow("palette right: the board's side")
            << area << QRectF(280, 20, 100, 140) << shifted << true << 160.0 << 20.0 << true;
        QTest::newRow("palette left: the board at the left")
            << QRectF(140, 20, 240, 200) << QRectF(20, 20, 100, 140) << shifted << true << 15.0
            << 155.0 << true;
        QTest::newRow("palette left: its side at the right")
            << QRectF(140, 20, 240, 200) << QRectF(20, 20, 100, 140) << shifted << true << 300.0
            << 40.0 << false;
        QTest::newRow("beside the drawing") << area << QRectF(280, 20, 100, 140) << shifted << true
                                            << 5.0 << SideSwap::nowhere().x() << false;
        QTest::newRow("palette below the area")
            << area << QRectF(20, 240, 240, 50) << shifted << false << 15.0 << 15.0 << true;
        QTest::newRow("palette over the area's edge")
            << area << QRectF(250, 20, 100, 140) << shifted << false << 15.0 << 15.0 << true;
        QTest::newRow("turned view") << area << QRectF(280, 20, 100, 140) << QTransform().rotate(90)
                                     << false << 15.0 << 15.0 << true;
    }

    void sidesOfADrawing()
    {
        QFETCH(QRectF, area);
        QFETCH(QRectF, palette);
        QFETCH(QTransform, transform);
        QFETCH(bool, swaps);
        QFETCH(double, screenX);
        QFETCH(double, viewX);
        QFETCH(bool, onArea);
        const SideSwap swap
            = SideSwap::between(QRectF(0, 0, 400, 300), area, palette, transform, 1.0);
        QCOMPARE(swap.swaps(), swaps);
        QCOMPARE(swap.toView(QPointF(screenX, 50)).x(), viewX);
        QCOMPARE(swap.onAreaSide(QPointF(screenX, 50)), onArea);
        if (swaps && viewX != SideSwap::nowhere().x()) // and back
            QCOMPARE(swap.toScreen(QRectF(viewX - 1, 40, 2, 20)).center().x(), screenX);
    }

    // Each side is the left-to-right screen's, moved: no picture mirrored, none cut.
    void sidesChangePlaces()
    {
        Area ltr(Qt::LeftToRight);
        Area rtl(Qt::RightToLeft);
        QVERIFY(ltr.ok && rtl.ok);
        for (Area *area : { &ltr, &rtl }) {
            area->area.view.boards()->addItem(u"ring"_s, QPointF(230, 150), PictureLook());
            area->area.view.boards()->addItem(u"red"_s, QPointF(10, 10), PictureLook());
        }
        QTRY_VERIFY(rtl.area.view.sideSwap().swaps());
        QVERIFY(!ltr.area.view.sideSwap().swaps());
        const QImage before = shown(ltr.area.view);
        const QImage after = shown(rtl.area.view);
        // In device pixels (the run with QT_SCALE_FACTOR: CMakeLists.txt).
        const qreal ratio = before.devicePixelRatio();
        const auto part = [ratio](const QImage &image, int x, int width) {
            return image.copy(QRectF(x * ratio, 0, width * ratio, 304 * ratio).toRect());
        };
        QCOMPARE(part(after, margin, 400 - seam), part(before, margin + seam, 400 - seam));
        QCOMPARE(part(after, boardShownAt, seam), part(before, margin, seam));
        // Back to left to right, the screen is the scene's as it is.
        rtl.area.view.setLayoutDirection(Qt::LeftToRight);
        QTRY_COMPARE(shown(rtl.area.view), before);
    }

    // A click goes to what the screen shows there; a picture put down from the palette's side
    // never lands on the board, as the screen shows no board there. Positions are the scene's.
    void mouseGoesByTheScreen_data()
    {
        QTest::addColumn<QPoint>("putDownAt");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QPointF>("scenePos");
        QTest::newRow("on the board") << QPoint(boardShownAt + 60, 102) << true << QPointF(40, 80);
        QTest::newRow("board's edge") << QPoint(401, 102) << true << QPointF(239, 80);
        // Its centre at scene x 270: a quarter over the area, which left to right is enough.
        QTest::newRow("palette side") << QPoint(margin + 10, 102) << false << QPointF();
        QTest::newRow("beside the drawing") << QPoint(403, 102) << false << QPointF();
    }

    void mouseGoesByTheScreen()
    {
        QFETCH(QPoint, putDownAt);
        QFETCH(bool, placed);
        QFETCH(QPointF, scenePos);
        Area rtl(Qt::RightToLeft);
        QVERIFY(rtl.ok);
        rtl.click(QPoint(42, 42)); // red, scene x 280-320, shown at 22-62
        QCOMPARE(rtl.area.view.pickedObject(), u"red"_s);
        QCOMPARE(rtl.area.host.playedSounds, QStringList { u"Red"_s });
        rtl.click(putDownAt);
        QCOMPARE(rtl.placed().size(), placed ? 1 : 0);
        if (placed)
            QCOMPARE(rtl.placed().first()->pos(), scenePos);
    }

    // Saved the same way: the screen's direction is in no saved game.
    void savedGamesAsLeftToRight()
    {
        Area ltr(Qt::LeftToRight);
        Area rtl(Qt::RightToLeft);
        QVERIFY(ltr.ok && rtl.ok);
        ltr.click(QPoint(302, 42));
        ltr.click(QPoint(62, 102));
        rtl.click(QPoint(42, 42));
        rtl.click(QPoint(boardShownAt + 60, 102));
        QTemporaryDir folder;
        const QString left = folder.filePath(u"ltr.stickface"_s);
        const QString right = folder.filePath(u"rtl.stickface"_s);
        QVERIFY(ltr.area.view.boards()->saveBoard(left));
        QVERIFY(rtl.area.view.boards()->saveBoard(right));
        const auto bytes = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(!bytes(left).isEmpty());
        QCOMPARE(bytes(right), bytes(left));
    }

    // Left goes left on the screen, from the board onto the palette's side; put down there,
    // the picture is not placed.
    void arrowsFollowTheScreen()
    {
        Area rtl(Qt::RightToLeft);
        QVERIFY(rtl.ok);
        PlayGround &view = rtl.area.view;
        view.setFocus();
        rtl.key(Qt::Key_Tab);
        rtl.key(Qt::Key_Return); // red, shown in the middle of the area
        QVERIFY(view.showsPreview());
        const auto shownAt = [&] { return view.screenRect(view.previewRect()).center(); };
        QPoint before = shownAt();
        QCOMPARE(before.x(), boardShownAt + 140);
        bool crossed = false;
        for (int step = 0; step < 12 && !crossed; ++step) {
            rtl.key(Qt::Key_Left);
            const QPoint now = shownAt();
            QVERIFY2(now.x() < before.x(), qPrintable(u"step %1"_s.arg(step)));
            crossed = now.x() < boardShownAt;
            before = now;
        }
        QVERIFY(crossed);
        QVERIFY(view.previewRect().center().x() > seam); // the palette's side of the scene
        rtl.key(Qt::Key_Right);
        QVERIFY(shownAt().x() > before.x());
        rtl.key(Qt::Key_Left);
        rtl.key(Qt::Key_Return);
        QVERIFY(!view.hand()->holding());
        QCOMPARE(rtl.placed().size(), 0);
    }

    // A picture placed left to right with its middle past the area's edge (less than three
    // quarters hidden) is framed, read and picked up on the board's side, and the keys put it
    // down there again rather than off the board.
    void placedPastTheEdge()
    {
        Area rtl(Qt::RightToLeft);
        QVERIFY(rtl.ok);
        PlayGround &view = rtl.area.view;
        view.boards()->addItem(u"red"_s, QPointF(seam - 15, 100), PictureLook()); // middle 265
        QCOMPARE(rtl.placed().size(), 1);
        const QList<PictureTarget> targets = view.targets();
        const QRect shown = view.viewRect(targets.last());
        QCOMPARE(shown.left(), boardShownAt + seam - 15);
        view.setFocus();
        rtl.key(Qt::Key_Backtab); // the last target: the placed red
        rtl.key(Qt::Key_Return);
        QVERIFY(view.hand()->holding());
        QVERIFY(view.screenRect(view.previewRect()).center().x() > boardShownAt);
        rtl.key(Qt::Key_Return);
        QCOMPARE(rtl.placed().size(), 1);
        QVERIFY(rtl.placed().first()->pos().x() < seam - 15); // moved onto the board's side
    }

    // Assistive tools find each picture where the screen shows it.
    void accessiblePlaces()
    {
        QAccessible::setActive(true);
        Area rtl(Qt::RightToLeft);
        QVERIFY(rtl.ok);
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&rtl.area.view);
        QVERIFY(view && view->childCount() >= 4);
        const QPoint origin = rtl.area.view.viewport()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(view->child(0)->rect(), QRect(origin + QPoint(22, 22), QSize(41, 41)));
        QAccessibleInterface *found = view->childAt(origin.x() + 102, origin.y() + 42);
        QVERIFY(found);
        QCOMPARE(found->text(QAccessible::Name), u"Blue"_s);
        QAccessible::setActive(false);
    }

    // The window lays itself out as its texts read, when they change as well; no catalogue
    // needs to carry Qt's QT_LAYOUT_DIRECTION for it.
    void directionOfTexts()
    {
        TopLevel window;
        QVERIFY(showAt(window, QSize(800, 600)));
        PlayGround *view = playGroundOf(window);
        QVERIFY(view);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QAction *undo = actionNamed(window, u"&Undo"_s);
        QVERIFY(undo);
        const QImage back = undo->icon().pixmap(32).toImage();
        ArabicTexts arabic;
        QVERIFY(QCoreApplication::installTranslator(&arabic));
        QTRY_COMPARE(window.layoutDirection(), Qt::RightToLeft);
        QTRY_VERIFY(view->sideSwap().swaps());
        // Undo's arrow points back the way the text reads.
        QCOMPARE(undo->icon().pixmap(32).toImage(), back.mirrored(true, false));
        QVERIFY(QCoreApplication::removeTranslator(&arabic));
        QTRY_COMPARE(window.layoutDirection(), Qt::LeftToRight);
        QVERIFY(!view->sideSwap().swaps());
        QCOMPARE(undo->icon().pixmap(32).toImage(), back);
    }

    // The shipped Arabic catalogue turns the application right to left on its own.
    void arabicCatalogue()
    {
        if (!ProgramTranslator::shippedLanguages().contains(u"ar"_s))
            QSKIP("no Arabic catalogue built in yet");
        {
            const ProgramTranslator translator({ u"ar"_s });
            QCOMPARE(ProgramTranslator::languageOfTexts(), u"ar"_s);
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        }
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(TestRightToLeft)
#include "tst_rtl.moc"
