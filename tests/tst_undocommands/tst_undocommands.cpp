// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionadd.h"
#include "actionmove.h"
#include "actionremove.h"
#include "fakeplaygroundhost.h"
#include "gameboardrenderer.h"
#include "playground.h"
#include "testsupport.h"
#include "todraw.h"
#include "windowfixture.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QPointer>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// A placed item that records its own destruction, so a test can tell an item that is leaked
// (never destroyed) from one destroyed twice.
class CountedItem : public ToDraw
{
public:
    CountedItem()
        : serial(++lastSerial)
    {
        live.insert(serial);
    }
    ~CountedItem() override
    {
        ++deletions[serial];
        live.remove(serial);
    }

    const int serial;

    static int lastSerial;
    static QSet<int> live;
    static QHash<int, int> deletions;
};

int CountedItem::lastSerial = 0;
QSet<int> CountedItem::live;
QHash<int, int> CountedItem::deletions;

// A red item put down at pos on a play area's board, as its add command.
CountedItem *pushNewItem(GameboardRenderer *renderer, QGraphicsScene *scene, QUndoStack *stack,
                         const QPointF &pos)
{
    auto item = new CountedItem;
    item->setElementId(QStringLiteral("red"));
    item->setPos(pos);
    item->setSharedRenderer(renderer);
    stack->push(new ActionAdd(std::unique_ptr<ToDraw>(item), scene));
    return item;
}

// A scene and undo stack as the play area keeps them for one gameboard.
struct Board
{
    Board()
        : scene(new QGraphicsScene)
        , stack(new QUndoStack)
    {
        renderer.load(fixtureDrawing());
        auto background = new QGraphicsSvgItem;
        background->setSharedRenderer(&renderer);
        scene->addItem(background);
    }
    ~Board() { destroy(true); }

    // The play area destroys the stacks first; the other order must be safe too.
    void destroy(bool stackFirst)
    {
        if (stackFirst) {
            stack.reset();
            scene.reset();
        } else {
            scene.reset();
            stack.reset();
        }
    }

    CountedItem *newItem(const QPointF &pos = QPointF(50, 50), double z = 1)
    {
        auto item = new CountedItem;
        item->setElementId(QStringLiteral("red"));
        item->setPos(pos);
        item->setSharedRenderer(&renderer);
        item->setZValue(z);
        return item;
    }

    // What a put-down inside the area does.
    CountedItem *add(const QPointF &pos = QPointF(50, 50))
    {
        CountedItem *item = newItem(pos);
        stack->push(new ActionAdd(std::unique_ptr<ToDraw>(item), scene.get()));
        return item;
    }

    // What a pick-up followed by a put-down outside the area does.
    void remove(ToDraw *item)
    {
        scene->removeItem(item);
        stack->push(new ActionRemove(std::unique_ptr<ToDraw>(item), scene.get()));
    }

    // What a pick-up followed by a put-down inside the area does.
    void move(ToDraw *item, const QPointF &pos, int z)
    {
        scene->removeItem(item);
        scene->addItem(item);
        stack->push(new ActionMove(item, pos, z));
    }

    GameboardRenderer renderer;
    std::unique_ptr<QGraphicsScene> scene;
    std::unique_ptr<QUndoStack> stack;
};

// A play area on the fixture gameboard alone.
std::unique_ptr<PlayArea> fixtureArea()
{
    resetDataFolders();
    writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("Default"));
    return std::make_unique<PlayArea>();
}

} // namespace

class TestUndoCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { isolateSettings(); }

    void init()
    {
        // A command that takes an item off a scene it is not on, or puts it on one it is on,
        // makes the scene warn.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        CountedItem::live.clear();
        CountedItem::deletions.clear();
    }

    // Every test ends with every item destroyed exactly once.
    void cleanup()
    {
        QVERIFY2(CountedItem::live.isEmpty(), "an item was leaked");
        for (auto it = CountedItem::deletions.cbegin(); it != CountedItem::deletions.cend(); ++it)
            QVERIFY2(
                it.value() == 1,
                qPrintable(
                    QStringLiteral("item %1 destroyed %2 times").arg(it.key()).arg(it.value())));
    }

    // One item through a sequence of commands; then the board is destroyed in either order.
    void ownership_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("inScene");
        QTest::addColumn<bool>("stackFirst");

        const struct
        {
            const char *name;
            const char *steps;
            bool inScene;
        } rows[] = {
            { "added", "add", true },
            { "add undone", "add undo", false },
            { "add undone and redone", "add undo redo", true },
            { "removed", "add remove", false },
            { "remove undone", "add remove undo", true },
            { "add and remove undone", "add remove undo undo", false },
            { "add and remove undone, add redone", "add remove undo undo redo", true },
            { "add and remove undone and redone", "add remove undo undo redo redo", false },
            { "removed, undone, removed again", "add remove undo redo", false },
            { "moved then removed", "add move remove", false },
            { "moved then removed, all undone", "add move remove undo undo undo", false },
        };
        for (const auto &row : rows) {
            for (bool stackFirst : { true, false }) {
                QTest::addRow("%s, %s", row.name, stackFirst ? "stack first" : "scene first")
                    << QString::fromLatin1(row.steps).split(QLatin1Char(' ')) << row.inScene
                    << stackFirst;
            }
        }
    }

    void ownership()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, inScene);
        QFETCH(bool, stackFirst);
        Board board;
        CountedItem *item = nullptr;
        for (const QString &step : steps) {
            if (step == QLatin1String("add"))
                item = board.add();
            else if (step == QLatin1String("remove"))
                board.remove(item);
            else if (step == QLatin1String("move"))
                board.move(item, QPointF(100, 100), 7);
            else if (step == QLatin1String("undo"))
                board.stack->undo();
            else
                board.stack->redo();
        }
        const int serial = item->serial;
        QCOMPARE(item->scene(), inScene ? board.scene.get() : nullptr);
        QCOMPARE(board.scene->items().contains(item), inScene);
        QVERIFY(CountedItem::live.contains(serial));

        board.destroy(stackFirst);
        QCOMPARE(CountedItem::deletions.value(serial), 1);
    }

    // Placing, undoing and placing again: the second push discards the undone ActionAdd,
    // which deletes the first item there and then, once.
    void addUndoAddAgain()
    {
        Board board;
        CountedItem *first = board.add(QPointF(30, 30));
        const int firstSerial = first->serial;
        board.stack->undo();
        QVERIFY(!first->scene());
        QCOMPARE(CountedItem::deletions.value(firstSerial), 0);

        CountedItem *second = board.add(QPointF(60, 60));
        QCOMPARE(CountedItem::deletions.value(firstSerial), 1);
        QVERIFY(!CountedItem::live.contains(firstSerial));
        QCOMPARE(second->scene(), board.scene.get());
        QCOMPARE(board.stack->count(), 1);
        QCOMPARE(board.stack->index(), 1);
    }

    // The same when the discarded commands include a remove and a move of other items.
    void pushDiscardsUndoneCommands()
    {
        Board board;
        CountedItem *kept = board.add(QPointF(30, 30));
        CountedItem *removed = board.add(QPointF(60, 60));
        board.move(kept, QPointF(90, 90), 5);
        board.remove(removed);
        const int removedSerial = removed->serial;
        board.stack->undo(); // remove: back in the scene
        board.stack->undo(); // move
        board.stack->undo(); // add of "removed": out of the scene, its ActionAdd holds it
        QVERIFY(!removed->scene());
        QCOMPARE(kept->pos(), QPointF(30, 30));

        board.add(QPointF(120, 120));
        QCOMPARE(CountedItem::deletions.value(removedSerial), 1);
        QCOMPARE(kept->scene(), board.scene.get());
        QCOMPARE(board.stack->count(), 2);
    }

    // Moving twice, then undoing and redoing both: each step restores the position and z-value
    // it replaced. The two moves stay two commands.
    void moveTwice()
    {
        Board board;
        CountedItem *item = board.add(QPointF(40.25, 60.5));
        item->setZValue(3);
        board.move(item, QPointF(100.75, 80), 10);
        QCOMPARE(item->pos(), QPointF(100.75, 80));
        QCOMPARE(item->zValue(), 10.0);
        board.move(item, QPointF(150, 190.125), 11);
        QCOMPARE(item->pos(), QPointF(150, 190.125));
        QCOMPARE(item->zValue(), 11.0);
        QCOMPARE(board.stack->count(), 3);

        board.stack->undo();
        QCOMPARE(item->pos(), QPointF(100.75, 80));
        QCOMPARE(item->zValue(), 10.0);
        board.stack->undo();
        QCOMPARE(item->pos(), QPointF(40.25, 60.5));
        QCOMPARE(item->zValue(), 3.0);
        board.stack->redo();
        QCOMPARE(item->pos(), QPointF(100.75, 80));
        QCOMPARE(item->zValue(), 10.0);
        board.stack->redo();
        QCOMPARE(item->pos(), QPointF(150, 190.125));
        QCOMPARE(item->zValue(), 11.0);

        // Many rounds do not drift.
        for (int i = 0; i < 20; ++i) {
            board.stack->undo();
            board.stack->undo();
            board.stack->redo();
            board.stack->redo();
        }
        QCOMPARE(item->pos(), QPointF(150, 190.125));
        QCOMPARE(item->zValue(), 11.0);
        board.stack->setIndex(1);
        QCOMPARE(item->pos(), QPointF(40.25, 60.5));
        QCOMPARE(item->zValue(), 3.0);
        QCOMPARE(item->scene(), board.scene.get());
    }

    // A move never holds its item: destroying the history leaves the item to the scene.
    void moveNeverOwns()
    {
        Board board;
        CountedItem *item = board.add();
        const int serial = item->serial;
        board.move(item, QPointF(100, 100), 4);
        board.stack->undo();
        board.stack.reset();
        QVERIFY(CountedItem::live.contains(serial));
        QCOMPARE(item->scene(), board.scene.get());
        board.scene.reset();
        QCOMPARE(CountedItem::deletions.value(serial), 1);
    }

    // The push runs the first redo while the item is already off the scene: nothing is
    // removed and nothing warns (init() makes any warning fail the test).
    void firstRedoOfRemoveIsNoOp()
    {
        Board board;
        CountedItem *other = board.add(QPointF(100, 100));
        CountedItem *item = board.add();
        board.scene->removeItem(item);
        const QList<QGraphicsItem *> before = board.scene->items();
        board.stack->push(new ActionRemove(std::unique_ptr<ToDraw>(item), board.scene.get()));
        QVERIFY(!item->scene());
        QCOMPARE(board.scene->items(), before);
        QCOMPARE(other->scene(), board.scene.get());
        QCOMPARE(board.stack->index(), 3);

        // Undo puts it back where it was, redo takes it off again.
        board.stack->undo();
        QCOMPARE(item->scene(), board.scene.get());
        QCOMPARE(item->pos(), QPointF(50, 50));
        board.stack->redo();
        QVERIFY(!item->scene());
    }

    // Commands are plain: no text, the default id, and never merged.
    void plainCommands()
    {
        Board board;
        CountedItem *item = board.add();
        board.move(item, QPointF(60, 60), 2);
        board.move(item, QPointF(70, 70), 3);
        board.remove(item);
        QCOMPARE(board.stack->count(), 4);
        for (int i = 0; i < board.stack->count(); ++i) {
            const QUndoCommand *command = board.stack->command(i);
            QCOMPARE(command->id(), -1);
            QVERIFY(command->text().isEmpty());
            QCOMPARE(command->childCount(), 0);
        }
    }

    // Removing an item and then New: New is one step that holds the items it took off; Undo
    // puts them back, a push after it discards it and destroys them, and nothing twice. Run
    // against the play area's own New.
    void removeThenNew()
    {
        auto area = fixtureArea();
        PlayGround *playGround = &area->view;
        QVERIFY(playGround->scene());
        QGraphicsScene *scene = playGround->scene();
        QUndoStack *stack = playGround->undoStack();
        const int backgroundItems = scene->items().size();

        auto make = [&](const QPointF &pos) {
            return pushNewItem(playGround->renderer(), scene, stack, pos);
        };
        CountedItem *onBoard = make(QPointF(30, 30));
        CountedItem *removed = make(QPointF(80, 80));
        const int undoneSerial = make(QPointF(120, 120))->serial;
        stack->undo(); // the last item is now held by its ActionAdd
        scene->removeItem(removed);
        stack->push(
            new ActionRemove(std::unique_ptr<ToDraw>(removed), scene)); // discards the undone add
        QCOMPARE(CountedItem::deletions.value(undoneSerial), 1);
        const int onBoardSerial = onBoard->serial;
        const int removedSerial = removed->serial;

        playGround->clearBoard(); // what Game > New does
        QCOMPARE(scene->items().size(), backgroundItems);
        QCOMPARE(stack->count(), 4);
        QCOMPARE(CountedItem::deletions.value(onBoardSerial), 0);
        stack->undo();
        QCOMPARE(scene->items().size(), backgroundItems + 1);
        QCOMPARE(onBoard->scene(), scene);
        stack->redo();
        QCOMPARE(scene->items().size(), backgroundItems);
        QCOMPARE(playGround->scene(), scene);
        QCOMPARE(CountedItem::deletions.value(onBoardSerial), 0);

        // The items New took off go with the rest of the board, once.
        make(QPointF(40, 40));
        stack->undo();
        make(QPointF(50, 50));
        area.reset();
        QCOMPARE(CountedItem::deletions.value(onBoardSerial), 1);
        QCOMPARE(CountedItem::deletions.value(removedSerial), 1);
        QVERIFY(CountedItem::live.isEmpty());
        for (const int deleted : std::as_const(CountedItem::deletions))
            QCOMPARE(deleted, 1);
    }

    // A load is one step: the pictures it took off come back with Undo, those it brought go
    // when a push discards it, and the end of the play area destroys everything once.
    void loadIsOneStep()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("board.stickface"));
        auto area = fixtureArea();
        PlayGround *playGround = &area->view;
        QGraphicsScene *scene = playGround->scene();
        QUndoStack *stack = playGround->undoStack();
        auto make = [&](const QPointF &pos) {
            return pushNewItem(playGround->renderer(), scene, stack, pos);
        };
        make(QPointF(30, 30));
        make(QPointF(60, 60));
        QVERIFY(playGround->boards()->saveBoard(file));
        stack->undo();
        const int keptSerial = make(QPointF(90, 90))->serial;
        QCOMPARE(placedItems(scene).size(), 2);

        QCOMPARE(playGround->loadBoard(file), LoadResult::Ok);
        QCOMPARE(playGround->scene(), scene);
        QCOMPARE(placedItems(scene).size(), 2);
        QCOMPARE(stack->count(), 3);
        QCOMPARE(CountedItem::live.size(), 2); // the loaded pictures are plain items
        QCOMPARE(CountedItem::deletions.value(keptSerial), 0);
        stack->undo();
        QCOMPARE(placedItems(scene).size(), 2);
        QVERIFY(CountedItem::live.contains(keptSerial));
        make(QPointF(10, 10)); // discards the undone load and the pictures it brought
        QCOMPARE(placedItems(scene).size(), 3);
        area.reset();
        QVERIFY(CountedItem::live.isEmpty());
        for (const int deleted : std::as_const(CountedItem::deletions))
            QCOMPARE(deleted, 1);
    }

    // A kept board brought back over a board: its old scene, history and every item (on the
    // board, held by an undone add, by a removal, moved) are destroyed once, after the new
    // board is drawn or at once while the view is hidden, also when the play area goes first.
    // The background moves to the new scene, which the view shows.
    void loadReleasesTheOldBoard_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("closedAtOnce");
        QTest::newRow("hidden view") << false << false;
        QTest::newRow("shown view") << true << false;
        QTest::newRow("play area closed right after the load") << true << true;
    }

    void loadReleasesTheOldBoard()
    {
        QFETCH(bool, shown);
        QFETCH(bool, closedAtOnce);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("board.stickface"));
        auto area = fixtureArea();
        PlayGround *playGround = &area->view;
        if (shown) {
            playGround->resize(400, 300);
            playGround->show();
            QVERIFY(QTest::qWaitForWindowExposed(playGround));
        }
        QGraphicsScene *scene = playGround->scene();
        QUndoStack *stack = playGround->undoStack();
        QCOMPARE(scene->items().size(), 1);
        const QPointer<QGraphicsObject> background
            = static_cast<QGraphicsSvgItem *>(scene->items().first());
        auto make = [&](const QPointF &pos) {
            return pushNewItem(playGround->renderer(), scene, stack, pos);
        };
        make(QPointF(30, 30));
        CountedItem *moved = make(QPointF(60, 60));
        scene->removeItem(moved);
        scene->addItem(moved);
        stack->push(new ActionMove(moved, QPointF(90, 90), 9));
        CountedItem *removed = make(QPointF(120, 120));
        scene->removeItem(removed);
        stack->push(new ActionRemove(std::unique_ptr<ToDraw>(removed), scene));
        make(QPointF(150, 150));
        stack->undo(); // held by its ActionAdd
        QVERIFY(playGround->boards()->saveBoard(file)); // the two items on the board
        const QPointer<QGraphicsScene> oldScene = scene;
        const QPointer<QUndoStack> oldStack = stack;

        SavedGame game;
        QCOMPARE(playGround->boards()->readBoard(file, game), LoadResult::Ok);
        QCOMPARE(playGround->boards()->restoreBoard(game), LoadResult::Ok);
        QVERIFY(playGround->scene() != oldScene);
        QCOMPARE(playGround->scene()->views(), QList<QGraphicsView *> { playGround });
        QCOMPARE(playGround->boards()->undoGroup()->activeStack(), playGround->undoStack());
        QCOMPARE(playGround->boards()->undoGroup()->stacks().size(), 1);
        QVERIFY(background);
        QCOMPARE(background->scene(), playGround->scene());
        QCOMPARE(placedItems(playGround->scene()).size(), 2);
        QCOMPARE(playGround->scene()->items().size(), 3);
        if (closedAtOnce) {
            area.reset();
        } else {
            QTRY_VERIFY(CountedItem::live.isEmpty());
            QTRY_VERIFY(oldScene.isNull());
        }
        QVERIFY(CountedItem::live.isEmpty());
        QVERIFY(oldScene.isNull());
        QVERIFY(oldStack.isNull());
        area.reset();
        QVERIFY(background.isNull());
    }

    // Destroying the play area after several gameboards were played releases every scene,
    // every history and every item, whoever holds it.
    void playAreaReleasesEverything()
    {
        resetDataFolders();
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("Default"));
        writeFixtureGameboard(QStringLiteral("other.theme"), QStringLiteral("Other"));
        FakePlayGroundHost host;
        auto playGround = std::make_unique<PlayGround>(&host);
        QList<QPointer<QGraphicsScene>> scenes;
        QList<QPointer<QUndoStack>> stacks;
        QList<QPointer<QGraphicsObject>> backgrounds;

        for (const QString &theme :
             { QStringLiteral("default_theme.theme"), QStringLiteral("other.theme") }) {
            QVERIFY(playGround->loadGameboard(theme));
            QGraphicsScene *scene = playGround->scene();
            QUndoStack *stack = playGround->undoStack();
            scenes.append(scene);
            stacks.append(stack);
            for (QGraphicsItem *item : scene->items())
                backgrounds.append(static_cast<QGraphicsSvgItem *>(item));
            auto make = [&](const QPointF &pos) {
                return pushNewItem(playGround->renderer(), scene, stack, pos);
            };
            make(QPointF(30, 30)); // stays on the board
            CountedItem *removed = make(QPointF(60, 60));
            CountedItem *moved = make(QPointF(90, 90));
            scene->removeItem(removed);
            stack->push(new ActionRemove(std::unique_ptr<ToDraw>(removed), scene));
            scene->removeItem(moved);
            scene->addItem(moved);
            stack->push(new ActionMove(moved, QPointF(100, 100), 9));
            stack->undo(); // the move
            stack->undo(); // the remove: back on the board
            stack->undo(); // the add of "moved": held by its command
        }
        QCOMPARE(CountedItem::live.size(), 6);
        QCOMPARE(backgrounds.size(), 2);

        playGround.reset();
        QVERIFY(CountedItem::live.isEmpty());
        for (const auto &scene : scenes)
            QVERIFY(scene.isNull());
        for (const auto &stack : stacks)
            QVERIFY(stack.isNull());
        for (const auto &background : backgrounds)
            QVERIFY(background.isNull());
    }
};

QTEST_MAIN(TestUndoCommands)
#include "tst_undocommands.moc"
