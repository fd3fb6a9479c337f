// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the play area on the shipped Garden board, in a full-HD view: pick-up from
// the palette and from a pile, put-down, repaint, save, load, gameboard switches and the
// keeping of boards.
//
// Each figure prints a BENCH line with the median and the 99th percentile of its wall time.
// Instruction counts come from bench/callgrind.sh, which runs these functions under
// valgrind and counts only inside the operation under test. See docs/performance.md.
#include "benchsupport.h"
#include "keptboards.h"
#include "playground.h"
#include "todraw.h"
#include "toplevel.h"

#include <QAction>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTest>
#include <QThreadPool>
#include <QUndoStack>

using namespace Bench;

namespace {

// compare.sh builds these benchmarks against earlier revisions too, whose play area kept its
// boards itself.
#if __has_include("boardset.h")
auto *boardsOf(PlayGround *view)
{
    return view->boards();
}
#else
PlayGround *boardsOf(PlayGround *view)
{
    return view;
}
#endif

// The picture of a board that a kept board has beside it, where the tree makes one.
template<typename Boards>
auto pictureAsLeft(Boards *boards, const QString &theme, int)
    -> decltype(boards->boardPictureAsLeft(theme))
{
    return boards->boardPictureAsLeft(theme);
}
template<typename Boards> QImage pictureAsLeft(Boards *, const QString &, long)
{
    return QImage();
}

const QSize fullHd(1920, 1080);

// One operation under test, with the untimed steps that prepare it and undo its effect.
struct Case
{
    std::function<void()> setup = [] {};
    std::function<void()> op;
    std::function<void()> teardown = [] {};
};

void measure(const QString &figure, int n, const Case &c, double maxSeconds = 20)
{
    report(figure, n, sample(c.setup, c.op, c.teardown, maxSeconds));
}

// Two figures sampled in turn, one sample of each after the other.
void measureInTurn(const QString &figureA, const QString &figureB, int n, const Case &a,
                   const Case &b, double maxSeconds = 40)
{
    QVector<qint64> samplesA;
    QVector<qint64> samplesB;
    QElapsedTimer total;
    total.start();
    const auto once = [](const Case &c, QVector<qint64> &samples) {
        c.setup();
        QElapsedTimer timer;
        timer.start();
        c.op();
        samples.append(timer.nsecsElapsed());
        c.teardown();
    };
    while (samplesA.size() < sampleCount()
           && (samplesA.size() < 11 || total.elapsed() < maxSeconds * 1000)) {
        once(a, samplesA);
        once(b, samplesB);
    }
    report(figureA, n, summarize(samplesA));
    report(figureB, n, summarize(samplesB));
}

void loadItems(PlayGround *view, int n, const QPointF *stackedAt = nullptr)
{
    if (n == 0)
        return;
    const QString path
        = writeBoard(view, n, QStringLiteral("board-%1.stickface").arg(n), stackedAt);
    if (view->loadBoard(path) != LoadResult::Ok)
        qFatal("could not load the generated board");
    flushEvents();
}

// A put-down at target after setUp has picked something up, undone after each sample:
// figure-handler times the click alone, figure the click and the repaint it causes.
void measurePutDown(const QString &figure, int n, PlayGround *view, const QPoint &target,
                    const std::function<void()> &setUp)
{
    Case handler;
    handler.setup = setUp;
    handler.op = [&] { leftPress(view, target); };
    handler.teardown = [&] {
        view->undoStack()->undo();
        flushEvents();
    };
    measure(figure + QStringLiteral("-handler"), n, handler);
    Case painted = handler;
    painted.op = [&] {
        leftPress(view, target);
        flushEvents();
    };
    measure(figure, n, painted);
}

struct NothingKept
{
    NothingKept() { forgetKeptBoards(); }
};

// The game's window shown with a full-HD play area, and n generated items on its board.
struct FullHdGame
{
    explicit FullHdGame(int n = 0)
    {
        showWithViewSize(window, fullHd);
        loadItems(view, n);
    }

    NothingKept nothingKept; // before the window: no board of an earlier game comes back
    TopLevel window;
    PlayGround *view = playGround(window);
};

// The window resized so that its play area takes size, at once.
void resizePlayArea(FullHdGame &game, const QSize &size)
{
    game.window.resize(game.window.size() + size - game.view->size());
    if (game.view->size() != size)
        qFatal("the play area did not take the size at once");
}

QPointF randomPointIn(const QRectF &area, QRandomGenerator &random)
{
    return QPointF(area.left() + random.bounded(area.width()),
                   area.top() + random.bounded(area.height()));
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return status.readAll().split(' ').value(1).toLongLong() * 4096;
}

QAction *gameboardAction(TopLevel &window, const QString &fileName)
{
    const auto actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->data().toString() == fileName)
            return action;
    }
    qFatal("no menu entry for %s", qPrintable(fileName));
    return nullptr;
}

} // namespace

class BenchPlayground : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // BLIPBUDDY_BENCH_SILENT: sound off, so that the pick-ups leave out the sound call.
        isolateSettings(!qEnvironmentVariableIsSet("BLIPBUDDY_BENCH_SILENT"));
    }

    void sizes_data()
    {
        QTest::addColumn<int>("n");
        for (int n : { 10, 100, 1000, 10000 })
            QTest::addRow("%d", n) << n;
    }

    void pickUpPalette_data() { sizes_data(); }
    // Hit test, cursor picture and sound call, rotating through every palette object.
    void pickUpPalette()
    {
        QFETCH(int, n);
        FullHdGame game(n);
        PlayGround *view = game.view;
        const QStringList ids = view->palette().keys();
        int next = 0;
        Case c;
        c.op = [&] { leftPress(view, viewCentreOf(view, ids.at(next))); };
        c.teardown = [&] {
            if (view->pickedObject().isNull())
                qFatal("palette pick-up missed %s", qPrintable(ids.at(next)));
            leftPress(view, viewOutsideBackground(view));
            next = (next + 1) % ids.size();
            flushEvents();
        };
        measure(QStringLiteral("pickup-palette"), n, c);
        // The same without the sound call: what the play area itself costs.
        if (!game.window.soundEnabled())
            return;
        const auto actions = game.window.findChildren<QAction *>();
        for (QAction *action : actions) {
            if (action->text() == QLatin1String("&No Sound"))
                action->trigger();
        }
        if (game.window.soundEnabled())
            qFatal("could not turn the sound off");
        measure(QStringLiteral("pickup-palette-silent"), n, c);
        isolateSettings(true); // the next row starts with the sound on again
    }

    void pickUpStacked_data()
    {
        QTest::addColumn<int>("n");
        for (int n : { 10, 50, 200, 1000 })
            QTest::addRow("%d", n) << n;
    }
    // A placed item picked from a pile of n items all centred on the clicked point.
    void pickUpStacked()
    {
        QFETCH(int, n);
        FullHdGame game;
        PlayGround *view = game.view;
        const QPointF centre = view->backgroundRect().center();
        loadItems(view, n, &centre);
        const QPoint click = view->mapFromScene(centre);
        Case c;
        c.op = [&] { leftPress(view, click); };
        c.teardown = [&] {
            if (!view->pickedItem())
                qFatal("nothing picked from the pile");
            leftPress(view, click); // put back on top...
            view->undoStack()->undo(); // ...and undo the move, so the pile is as before
            flushEvents();
        };
        measure(QStringLiteral("pickup-stacked"), n, c, 60);
    }

    void putDownNew_data() { sizes_data(); }
    // A held palette object put down inside the background area: item, command, repaint.
    void putDownNew()
    {
        QFETCH(int, n);
        FullHdGame game(n);
        PlayGround *view = game.view;
        const QStringList ids = view->palette().keys();
        const QRectF area = view->backgroundRect();
        QRandomGenerator random(7);
        int next = 0;
        QPoint target;
        const auto setUp = [&] {
            leftPress(view, viewCentreOf(view, ids.at(next)));
            next = (next + 1) % ids.size();
            target = view->mapFromScene(randomPointIn(area, random));
            flushEvents();
        };
        measurePutDown(QStringLiteral("putdown-new"), n, view, target, setUp);
    }

    void putDownMove_data() { sizes_data(); }
    // A placed item picked up and put down elsewhere inside the area: move, command, repaint.
    void putDownMove()
    {
        QFETCH(int, n);
        FullHdGame game(n);
        PlayGround *view = game.view;
        const QRectF area = view->backgroundRect();
        QRandomGenerator random(11);
        QPoint target;
        const auto setUp = [&] {
            const QList<QGraphicsItem *> items = view->scene()->items();
            while (!view->pickedItem()) {
                QGraphicsItem *item = items.at(random.bounded(int(items.size())));
                if (item->type() == ToDraw::Type)
                    leftPress(view, view->mapFromScene(item->sceneBoundingRect().center()));
            }
            target = view->mapFromScene(randomPointIn(area, random));
            flushEvents();
        };
        measurePutDown(QStringLiteral("putdown-move"), n, view, target, setUp);
    }

    void repaint_data()
    {
        QTest::addColumn<int>("n");
        for (int n : { 10, 100, 500, 1000, 10000 })
            QTest::addRow("%d", n) << n;
    }
    // The whole 1920 x 1080 view rendered offscreen through its own paint code (grab, the
    // budget figure), repainted on screen, and rendered into an image.
    void repaint()
    {
        QFETCH(int, n);
        FullHdGame game(n);
        PlayGround *view = game.view;
        qint64 bytes = 0;
        const QList<QGraphicsItem *> items = view->scene()->items();
        for (QGraphicsItem *item : items) {
            const QRect device
                = view->viewportTransform().mapRect(item->sceneBoundingRect()).toAlignedRect()
                & view->viewport()->rect();
            bytes += qint64(device.width()) * device.height() * 4;
        }
        std::printf("n=%d: the items' and background's cache pixmaps need %.1f MB\n", n,
                    bytes / 1e6);
        Case grab;
        grab.op = [&] { view->viewport()->grab(); };
        measure(QStringLiteral("repaint-grab"), n, grab);
        if (n > 1000)
            return; // seconds per repaint: the growth shows without the two other ways
        Case onScreen;
        onScreen.op = [&] { view->viewport()->repaint(); };
        measure(QStringLiteral("repaint"), n, onScreen);
        QImage image(fullHd, QImage::Format_ARGB32_Premultiplied);
        Case offscreen;
        offscreen.op = [&] { view->viewport()->render(&image); };
        measure(QStringLiteral("repaint-image"), n, offscreen);
    }

    void save_data() { sizes_data(); }
    void save()
    {
        QFETCH(int, n);
        FullHdGame game(n);
        PlayGround *view = game.view;
        const QString path = scratchFolder() + QStringLiteral("saved.stickface");
        Case c;
        c.op = [&] {
            if (!boardsOf(view)->saveBoard(path))
                qFatal("save failed");
        };
        measure(QStringLiteral("save"), n, c);
    }

    void keep_data() { sizes_data(); }
    // Keeping a board of n items: taking it from the play area on the UI thread (all that a
    // click can wait for) and writing its file (on the keeper's thread, synced to disk). Then
    // a put-down while such a write runs, against a put-down alone in the same run.
    void keep()
    {
        QFETCH(int, n);
        FullHdGame game(n);
        PlayGround *view = game.view;
        const QString theme = view->currentGameboard();
        Case take;
        take.op = [&] {
            if (boardsOf(view)->savedGame(theme).items.size() != n)
                qFatal("the board is not whole");
        };
        measure(QStringLiteral("keep-take"), n, take);
        // The picture of it the chooser shows after a restart, also drawn on the UI thread.
        if (!pictureAsLeft(boardsOf(view), theme, 0).isNull()) {
            Case picture;
            picture.op = [&] {
                if (pictureAsLeft(boardsOf(view), theme, 0).isNull())
                    qFatal("no picture of the board");
            };
            measure(QStringLiteral("keep-picture"), n, picture);
        }
        const SavedGame board = boardsOf(view)->savedGame(theme);
        const QString path = KeptBoards::filePath(scratchFolder() + QStringLiteral("kept"), theme);
        Case write;
        write.op = [&] {
            if (KeptBoards::write(path, board) != KeptBoards::WriteResult::Written)
                qFatal("keeping failed");
        };
        measure(QStringLiteral("keep-write"), n, write);

        const QString id = view->palette().firstKey();
        const QPoint target = view->mapFromScene(view->backgroundRect().center());
        QThreadPool writer;
        Case alone;
        alone.setup = [&] {
            leftPress(view, viewCentreOf(view, id));
            flushEvents();
        };
        alone.op = [&] { leftPress(view, target); };
        alone.teardown = [&] {
            view->undoStack()->undo();
            flushEvents();
        };
        measure(QStringLiteral("putdown-alone"), n, alone);
        Case whileWriting = alone;
        whileWriting.setup = [&] {
            alone.setup();
            writer.start([&] { KeptBoards::write(path, board); });
        };
        whileWriting.teardown = [&] {
            writer.waitForDone();
            alone.teardown();
        };
        measure(QStringLiteral("putdown-while-keeping"), n, whileWriting);
    }

    void resizePlaced_data()
    {
        QTest::addColumn<int>("n");
        QTest::addRow("%d", 500) << 500;
    }
    // A placed picture of a board of n made a size step bigger and smaller by turns, as the
    // keys do in the keyboard's frame, with the repaint on screen it causes: the goal is a
    // 60 Hz frame, 16.7 ms, at the 99th percentile.
    void resizePlaced()
    {
        QFETCH(int, n);
        FullHdGame game(n);
        PlayGround *view = game.view;
        const QList<ToDraw *> items = boardsOf(view)->placedItems();
        ToDraw *item = items.at(items.size() / 2);
        int step = 1;
        Case c;
        c.op = [&] {
            boardsOf(view)->changeLook(item, item->look().resized(step));
            view->viewport()->repaint();
        };
        c.teardown = [&] { step = item->look().sizeStep > 0 ? -1 : 1; };
        measure(QStringLiteral("resize-placed"), n, c);
    }

    void loadLooks_data()
    {
        QTest::addColumn<int>("n");
        QTest::addRow("%d", 10000) << 10000;
    }
    // A board of n pictures in the fifth format, each with a size step, mirror and turn of its
    // own, against the same pictures unchanged in the fourth, loaded in turn (the goal: within
    // 1.2 x).
    void loadLooks()
    {
        QFETCH(int, n);
        FullHdGame game;
        PlayGround *view = game.view;
        const QString plain = writeBoard(view, n, QStringLiteral("plain-%1.stickface").arg(n));
        SavedGame game4;
        QVERIFY(SavedGameCodec::read(plain, game4) == LoadResult::Ok);
        SavedGame game5 = game4;
        QRandomGenerator random(5);
        for (SavedItem &item : game5.items)
            item.look = { random.bounded(-3, 4), random.bounded(2) == 1, random.bounded(8) };
        const QString looks = scratchFolder() + QStringLiteral("looks-%1.stickface").arg(n);
        QVERIFY(SavedGameCodec::write(looks, game5));
        const auto loading = [&](const QString &path) {
            Case c;
            c.op = [view, path] {
                if (view->loadBoard(path) != LoadResult::Ok)
                    qFatal("load failed");
            };
            c.teardown = [] { drainEvents(); };
            return c;
        };
        measureInTurn(QStringLiteral("load-v4"), QStringLiteral("load-v5"), n, loading(plain),
                      loading(looks));
    }

    void load_data() { sizes_data(); }
    // Loading replaces a board of n items with the saved board of n items.
    void load()
    {
        QFETCH(int, n);
        FullHdGame game(n);
        PlayGround *view = game.view;
        const QString path = writeBoard(view, n, QStringLiteral("load-%1.stickface").arg(n));
        Case c;
        c.op = [&] {
            if (view->loadBoard(path) != LoadResult::Ok)
                qFatal("load failed");
        };
        // Whatever the load leaves for later is done before the next sample, as it would be
        // before the child's next click; the history of earlier samples goes (each load's step
        // holds the board it replaced).
        c.teardown = [&] {
            drainEvents();
            view->undoStack()->clear();
        };
        // The same file into an empty board: without deleting the n items there before. The
        // two are sampled in turn, so that both see the machine's changing speed alike.
        Case empty = c;
        empty.setup = [&] {
            boardsOf(view)->clearBoard();
            drainEvents();
        };
        measureInTurn(QStringLiteral("load"), QStringLiteral("load-empty"), n, c, empty);
        // Both again to the redrawn window, as the child sees it (on screen).
        Case drawn = c;
        drawn.op = [&] {
            c.op();
            view->viewport()->repaint();
        };
        Case drawnEmpty = drawn;
        drawnEmpty.setup = empty.setup;
        measureInTurn(QStringLiteral("load-drawn"), QStringLiteral("load-drawn-empty"), n, drawn,
                      drawnEmpty);
        // The longest the UI thread is busy at once after the redrawn window, until it is idle.
        QVector<qint64> stalls;
        QElapsedTimer spent;
        spent.start();
        while (stalls.size() < sampleCount() && (stalls.size() < 11 || spent.elapsed() < 20000)) {
            drawn.op();
            stalls.append(drainEvents());
            view->undoStack()->clear();
        }
        report(QStringLiteral("load-after-stall"), n, summarize(stalls));
    }

    void retireBoard_data()
    {
        QTest::addColumn<int>("n");
        for (int n : { 1000, 3000, 10000 })
            QTest::addRow("%d", n) << n;
    }
    // A board of n items replaced by an empty one: the load, and all it leaves for later, until
    // the event loop is idle (the empty board's repaint included). The old items go into the
    // load's undo step.
    void retireBoard()
    {
        QFETCH(int, n);
        FullHdGame game;
        PlayGround *view = game.view;
        const QString full = writeBoard(view, n, QStringLiteral("retire-%1.stickface").arg(n));
        const QString empty = writeBoard(view, 0, QStringLiteral("retire-empty.stickface"));
        const auto load = [view](const QString &path) {
            if (view->loadBoard(path) != LoadResult::Ok)
                qFatal("load failed");
        };
        // The history of earlier samples goes first: its steps hold their boards' items.
        Case c;
        c.setup = [&] {
            load(full);
            view->undoStack()->clear();
            drainEvents();
        };
        c.op = [&] {
            load(empty);
            drainEvents();
        };
        // The same with an empty board replaced: what the load costs besides the old items.
        Case none = c;
        none.setup = [&] {
            load(empty);
            view->undoStack()->clear();
            drainEvents();
        };
        measureInTurn(QStringLiteral("retire-board"), QStringLiteral("retire-board-none"), n, c,
                      none, 60);
    }

    void loadFloor_data() { sizes_data(); }
    // The floor of a load: plain Qt making n QGraphicsSvgItems of the Garden drawing's
    // elements through one shared renderer and adding them to a scene, then deleting them.
    void loadFloor()
    {
        QFETCH(int, n);
        FullHdGame game;
        QSvgRenderer *renderer = game.view->renderer();
        const QStringList ids = game.view->palette().keys();
        const QRectF area = game.view->backgroundRect();
        QRandomGenerator random(20);
        QList<QPointF> positions;
        for (int i = 0; i < n; ++i)
            positions.append(randomPointIn(area, random));
        QGraphicsScene scene;
        Case c;
        c.op = [&] {
            for (int i = 0; i < n; ++i) {
                auto item = new QGraphicsSvgItem;
                item->setSharedRenderer(renderer);
                item->setElementId(ids.at(i % ids.size()));
                item->setPos(positions.at(i));
                item->setZValue(i + 1);
                scene.addItem(item);
            }
        };
        c.teardown = [&] { scene.clear(); };
        measure(QStringLiteral("load-floor"), n, c);
    }

    void resizeTo4k_data()
    {
        QTest::addColumn<int>("n");
        for (int n : { 0, 1000 })
            QTest::addRow("%d", n) << n;
    }
    // The window resized so that its play area goes from 1920 x 1080 to about 3840 x 2160
    // (a few pixels less each time, so that no picture is ready at the new size): the resize
    // and the next full frame on screen ("resize-4k"), then the frame after it
    // ("resize-4k-sharpen", where the pictures are drawn at their new size).
    void resizeTo4k()
    {
        QFETCH(int, n);
        FullHdGame game(n);
        PlayGround *view = game.view;
        int step = 0;
        auto resizeView = [&](const QSize &size) { resizePlayArea(game, size); };
        Case c;
        c.setup = [&] { step = (step + 1) % 64; };
        c.op = [&] {
            resizeView(QSize(3840 - 2 * step, 2160 - step));
            view->viewport()->repaint();
        };
        Case sharpen;
        sharpen.setup = [&] {
            c.setup();
            c.op();
        };
        sharpen.op = [&] {
            flushEvents();
            view->viewport()->repaint();
        };
        // Back to full HD with only its pictures kept, as after a start in a window: the
        // pictures of earlier samples' sizes would fill the cache until it starts again empty.
        c.teardown = [&] {
            resizeView(fullHd);
            view->renderer()->cache().clear();
            view->viewport()->repaint();
            flushEvents();
        };
        sharpen.teardown = c.teardown;
        measure(QStringLiteral("resize-4k"), n, c);
        measure(QStringLiteral("resize-4k-sharpen"), n, sharpen);
    }

    void sharpFrame4k_data() { resizeTo4k_data(); }
    // The sharp frame alone at about 3840 x 2160 ("sharp-4k"): the view a few pixels smaller
    // or larger than before and its stretched frame shown, the pictures of that size not
    // ready, untimed; then the frame drawn sharp. No frame at full HD between samples, so that
    // bench/callgrind.sh counts the 4K frame alone.
    void sharpFrame4k()
    {
        QFETCH(int, n);
        FullHdGame game(n);
        PlayGround *view = game.view;
        int step = 0;
        Case c;
        c.setup = [&] {
            step = (step + 1) % 64;
            resizePlayArea(game, QSize(3840 - 2 * step, 2160 - step));
            view->renderer()->cache().clear();
            view->viewport()->repaint();
        };
        c.op = [&] {
            flushEvents();
            view->viewport()->repaint();
        };
        measure(QStringLiteral("sharp-4k"), n, c);
    }

    void switchGameboard_data()
    {
        QTest::addColumn<int>("n");
        for (int n : { 0, 100, 500 })
            QTest::addRow("%d", n) << n;
    }
    // Garden and Ocean, each loaded once with n items, switched back and forth through the
    // Game Board menu; the timing includes the repaint of the view.
    void switchGameboard()
    {
        QFETCH(int, n);
        FullHdGame game;
        PlayGround *view = game.view;
        QAction *garden = gameboardAction(game.window, QStringLiteral("default_theme.theme"));
        QAction *ocean = gameboardAction(game.window, QStringLiteral("ocean.theme"));
        loadItems(view, n);
        ocean->trigger();
        flushEvents();
        loadItems(view, n);
        bool toGarden = true;
        Case c;
        c.op = [&] {
            (toGarden ? garden : ocean)->trigger();
            view->viewport()->repaint();
        };
        c.teardown = [&] {
            const QString expected
                = toGarden ? QStringLiteral("default_theme.theme") : QStringLiteral("ocean.theme");
            if (view->currentGameboard() != expected)
                qFatal("switch failed");
            toGarden = !toGarden;
            flushEvents();
        };
        measure(QStringLiteral("switch-gameboard"), n, c);
    }

    // Resident memory over many switches of the language, then of the gameboard: what a
    // switch leaves behind, per 100 switches, over the first and the last half (it levels off
    // when the second is near zero).
    void switchesMemory()
    {
        FullHdGame game;
        const QList<QPair<QString, QStringList>> kinds {
            { QStringLiteral("switch-language-memory"),
              { QStringLiteral("english.soundtheme"), QStringLiteral("deutsch.soundtheme") } },
            { QStringLiteral("switch-gameboard-memory"),
              { QStringLiteral("default_theme.theme"), QStringLiteral("ocean.theme") } },
        };
        const int switches = qEnvironmentVariableIntValue("BLIPBUDDY_BENCH_SWITCHES") > 0
            ? qEnvironmentVariableIntValue("BLIPBUDDY_BENCH_SWITCHES")
            : 1000;
        for (const auto &[figure, files] : kinds) {
            QList<QAction *> actions;
            for (const QString &file : files)
                actions.append(gameboardAction(game.window, file));
            const auto switchTimes = [&](int times) {
                for (int i = 0; i < times; ++i) {
                    actions.at(i % actions.size())->trigger();
                    flushEvents();
                }
                drainEvents();
            };
            switchTimes(20); // every first-time cost paid
            const qint64 start = residentBytes();
            switchTimes(switches / 2);
            const qint64 middle = residentBytes();
            switchTimes(switches / 2);
            const qint64 end = residentBytes();
            const double per100 = 100.0 / (switches / 2) / (1 << 20);
            const QString variant = qEnvironmentVariableIsSet("BLIPBUDDY_BENCH_VARIANT")
                ? qEnvironmentVariable("BLIPBUDDY_BENCH_VARIANT")
                : QStringLiteral("current");
            std::printf("BENCH %-28s %-8s n=%-5d first half %+.4f MB, second half %+.4f MB "
                        "per 100 switches\n",
                        qPrintable(figure), qPrintable(variant), switches,
                        (middle - start) * per100, (end - middle) * per100);
        }
    }
};

QTEST_MAIN(BenchPlayground)
#include "bench_playground.moc"
