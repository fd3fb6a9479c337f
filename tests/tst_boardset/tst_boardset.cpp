// SPDX-License-Identifier: GPL-3.0-or-later
// The board model without any view: steps and their history, saving and loading, a picture
// lent out and given back, and the keeper writing the boards it holds.
#include "boardkeeper.h"
#include "boardset.h"
#include "filetestsupport.h"
#include "keptboards.h"
#include "testsupport.h"
#include "todraw.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace TestSupport;
using namespace FileTestSupport;
using namespace Qt::StringLiterals;

namespace {

const QString defaultTheme = u"default_theme.theme"_s;
const QString otherTheme = u"other.theme"_s;

QList<SavedItem> itemsOf(const BoardSet &boards, const QString &themeFile = defaultTheme)
{
    QList<SavedItem> items = boards.savedGame(themeFile).items;
    std::sort(items.begin(), items.end(),
              [](const SavedItem &a, const SavedItem &b) { return a.zValue < b.zValue; });
    return items;
}

// The catalogue read and a gameboard shown, as the window does at start.
bool show(BoardSet &boards, const QString &themeFile = defaultTheme)
{
    boards.scanGameboards();
    return boards.loadGameboard(themeFile);
}

ToDraw *topItem(const BoardSet &boards)
{
    const QList<ToDraw *> placed = boards.placedItems();
    return placed.isEmpty() ? nullptr : placed.last();
}

} // namespace

class TestBoardSet : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        isolateSettings();
        QVERIFY(m_dir.isValid());
    }

    void init() { resetToFixtureGameboards(); }

    // Each step the hand can end in is one step of the history, undone and redone exactly;
    // a picture given back unchanged is none.
    void stepsAreUndoneAndRedone_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<SavedItem>>("after");
        const SavedItem red { QPointF(30, 30), u"red"_s, 1 };
        const SavedItem blue { QPointF(60, 90), u"blue"_s, 2 };
        QTest::newRow("add") << u"add"_s << 3
                             << QList<SavedItem> { red, blue, { QPointF(100, 50), u"wide"_s, 3 } };
        QTest::newRow("move") << u"move"_s << 3
                              << QList<SavedItem> { blue, { QPointF(150, 120), u"red"_s, 3 } };
        QTest::newRow("remove") << u"remove"_s << 3 << QList<SavedItem> { blue };
        QTest::newRow("put back") << u"put back"_s << 2 << QList<SavedItem> { red, blue };
    }

    void stepsAreUndoneAndRedone()
    {
        QFETCH(QString, step);
        QFETCH(int, steps);
        QFETCH(QList<SavedItem>, after);
        BoardSet boards;
        QVERIFY(show(boards));
        boards.addItem(u"red"_s, QPointF(30, 30));
        boards.addItem(u"blue"_s, QPointF(60, 90));
        const QList<SavedItem> before = itemsOf(boards);
        ToDraw *red = boards.placedItems().first();
        if (step == u"add")
            boards.addItem(u"wide"_s, QPointF(100, 50));
        else if (step == u"move")
            boards.moveItem(boards.takeItem(red), QPointF(150, 120));
        else if (step == u"remove")
            boards.removeItem(boards.takeItem(red));
        else
            boards.putBackItem(boards.takeItem(red));
        QCOMPARE(itemsOf(boards), after);
        QCOMPARE(boards.undoStack()->count(), steps);
        boards.undoStack()->undo();
        if (steps == 3)
            QCOMPARE(itemsOf(boards), before);
        boards.undoStack()->redo();
        QCOMPARE(itemsOf(boards), after);
        boards.undoStack()->setIndex(0);
        QCOMPARE(itemsOf(boards), QList<SavedItem>());
        boards.undoStack()->setIndex(steps);
        QCOMPARE(itemsOf(boards), after);
    }

    // A picture lent out is on no board, is saved with none, and tells when it is back.
    void lentItemIsOffItsBoard()
    {
        BoardSet boards;
        QVERIFY(show(boards));
        boards.addItem(u"red"_s, QPointF(30, 30));
        QSignalSpy returned(&boards, &BoardSet::itemReturned);
        QSignalSpy changed(&boards, &BoardSet::boardChanged);
        std::unique_ptr<ToDraw> lent = boards.takeItem(topItem(boards));
        QVERIFY(lent);
        QVERIFY(boards.isLentFrom(defaultTheme));
        QVERIFY(!boards.isLentFrom(otherTheme));
        QCOMPARE(boards.savedGame(defaultTheme).items.size(), 0);
        QVERIFY(!boards.takeItem(lent.get())); // not on the board: nothing to take
        boards.putBackItem(std::move(lent));
        QVERIFY(!boards.isLentFrom(defaultTheme));
        QCOMPARE(returned.count(), 1);
        QCOMPARE(returned.at(0).at(0).toString(), defaultTheme);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(boards.savedGame(defaultTheme).items.size(), 1);
    }

    // Save, New and load without a view: the file holds the board; New and a load are each one
    // step that Undo takes back whole, with one notice each; each board keeps its own.
    void savesAndLoads()
    {
        BoardSet boards;
        QVERIFY(show(boards));
        boards.addItem(u"red"_s, QPointF(30, 30));
        boards.addItem(u"ring"_s, QPointF(120, 90));
        const QList<SavedItem> decorated = itemsOf(boards);
        const QString path = m_dir.filePath(u"board.stickface"_s);
        QVERIFY(boards.saveBoard(path));
        QSignalSpy cleared(&boards, &BoardSet::boardChanged);
        boards.clearBoard();
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(itemsOf(boards), QList<SavedItem>());
        QCOMPARE(boards.undoStack()->count(), 3);
        boards.undoStack()->undo();
        QCOMPARE(itemsOf(boards), decorated);
        boards.undoStack()->redo();
        QCOMPARE(itemsOf(boards), QList<SavedItem>());
        boards.addItem(u"blue"_s, QPointF(10, 10));
        const QList<SavedItem> beforeLoad = itemsOf(boards);

        QVERIFY(boards.loadGameboard(otherTheme));
        boards.addItem(u"blue"_s, QPointF(70, 70));
        SavedGame game;
        QCOMPARE(boards.readBoard(path, game), LoadResult::Ok);
        QCOMPARE(game.gameboard, defaultTheme);
        QCOMPARE(boards.replaceBoard(game), LoadResult::Failed); // another gameboard's
        QCOMPARE(itemsOf(boards, otherTheme).size(), 1);

        QVERIFY(boards.loadGameboard(defaultTheme));
        QSignalSpy changed(&boards, &BoardSet::boardChanged);
        QCOMPARE(boards.replaceBoard(game), LoadResult::Ok);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(itemsOf(boards), decorated);
        QCOMPARE(boards.undoStack()->count(), 5);
        QVERIFY(boards.nextZValue() > decorated.last().zValue);
        boards.undoStack()->undo();
        QCOMPARE(itemsOf(boards), beforeLoad);
        QCOMPARE(itemsOf(boards, otherTheme).size(), 1);
        boards.undoStack()->redo();
        QCOMPARE(itemsOf(boards), decorated);
    }

    // A New of an empty board is no step; a game none of whose pictures the gameboard has
    // is refused, by the reader and by the replacement, and changes nothing.
    void emptyingAndForeignGames()
    {
        BoardSet boards;
        QVERIFY(show(boards));
        boards.clearBoard();
        QCOMPARE(boards.undoStack()->count(), 0);
        boards.addItem(u"red"_s, QPointF(30, 30));
        const QList<SavedItem> before = itemsOf(boards);
        SavedGame foreign;
        foreign.gameboard = defaultTheme;
        foreign.items.append(SavedItem { QPointF(5, 5), u"no_such_picture"_s, 3 });
        const QString path = m_dir.filePath(u"foreign.stickface"_s);
        QVERIFY(SavedGameCodec::write(path, foreign));
        SavedGame read;
        QCOMPARE(boards.readBoard(path, read), LoadResult::Failed);
        QCOMPARE(boards.replaceBoard(foreign), LoadResult::Failed);
        QCOMPARE(itemsOf(boards), before);
        QCOMPARE(boards.undoStack()->count(), 1);
        SavedGame empty;
        empty.gameboard = defaultTheme;
        QCOMPARE(boards.replaceBoard(empty), LoadResult::Ok); // a saved empty board empties it
        QCOMPARE(itemsOf(boards), QList<SavedItem>());
        boards.undoStack()->undo();
        QCOMPARE(itemsOf(boards), before);
    }

    // A file that cannot be read, or names a gameboard that cannot be shown, touches no board.
    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LoadResult>("result");
        const QString header = u"StickafaceSaveGameV4"_s;
        QTest::newRow("cut short")
            << savedGame(header, defaultTheme, record(1, 2, u"red"_s, 3)).chopped(3)
            << LoadResult::Failed;
        QTest::newRow("gameboard not installed")
            << savedGame(header, u"missing.theme"_s, record(1, 2, u"red"_s, 3))
            << LoadResult::Failed;
        QTest::newRow("old version")
            << savedGame(u"StickafaceSaveGameV1"_s, defaultTheme) << LoadResult::OldVersion;
    }

    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(LoadResult, result);
        BoardSet boards;
        QVERIFY(show(boards));
        boards.addItem(u"red"_s, QPointF(30, 30));
        const QString path = m_dir.filePath(u"refused.stickface"_s);
        writeFile(path, bytes);
        SavedGame game;
        game.gameboard = u"untouched"_s;
        QSignalSpy changed(&boards, &BoardSet::boardChanged);
        QCOMPARE(boards.readBoard(path, game), result);
        QCOMPARE(game.gameboard, u"untouched"_s);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(itemsOf(boards).size(), 1);
        QCOMPARE(boards.undoStack()->count(), 1);
    }

    // The keeper needs only the model: a change is written, a lent picture holds the write
    // back until it returns, and a board comes back in the next run.
    void keeperKeepsTheModel()
    {
        const QString folder = m_dir.filePath(u"kept"_s);
        {
            BoardSet boards;
            BoardKeeper keeper(&boards, folder);
            QSignalSpy written(&keeper, &BoardKeeper::boardWritten);
            QVERIFY(show(boards));
            boards.addItem(u"red"_s, QPointF(30, 30));
            std::unique_ptr<ToDraw> lent = boards.takeItem(topItem(boards));
            QTest::qWait(1500);
            QCOMPARE(written.count(), 0);
            boards.putBackItem(std::move(lent));
            QTRY_COMPARE(written.count(), 1);
        }
        BoardSet boards;
        BoardKeeper keeper(&boards, folder);
        QVERIFY(show(boards));
        QCOMPARE(itemsOf(boards), (QList<SavedItem> { { QPointF(30, 30), u"red"_s, 1 } }));
        QCOMPARE(boards.undoStack()->count(), 0);
    }
};

QTEST_MAIN(TestBoardSet)
#include "tst_boardset.moc"
