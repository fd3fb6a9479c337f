// SPDX-License-Identifier: GPL-3.0-or-later
// Every board is kept in a file of its own and comes back at the next start: when the files
// are written, what comes back, what is moved aside, and what a failed write does.
#include "boardkeeper.h"
#include "filetestsupport.h"
#include "keptboards.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace TestSupport;
using namespace FileTestSupport;

namespace {

const QString defaultTheme = QStringLiteral("default_theme.theme");
const QString otherTheme = QStringLiteral("other.theme");
// Longer than the keeper waits after a change before it writes.
const int noWriteWaitMs = 1500;

QString keptPath(const QString &themeFile)
{
    return KeptBoards::filePath(KeptBoards::defaultFolder(), themeFile);
}

BoardKeeper *keeperOf(TopLevel &window)
{
    return window.findChild<BoardKeeper *>();
}

void clickScene(PlayGround *view, const QPointF &scenePoint)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(scenePoint));
}

// The log lines of the keeper, counted while it lives.
class KeeperLog
{
public:
    KeeperLog()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(handler);
    }
    ~KeeperLog() { qInstallMessageHandler(m_previous); }
    int count(const QString &part) const { return int(s_lines.filter(part).size()); }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        s_lines.append(text);
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// The time the file at path (a folder too) was last modified, that many seconds ago.
bool setModified(const QString &path, int ageSeconds)
{
    const QDateTime when = QDateTime::currentDateTime().addSecs(-ageSeconds);
    QFile file(path);
    if (QFileInfo(path).isDir())
        return true; // a folder is never taken for a leftover, however old
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(when, QFileDevice::FileModificationTime);
}

} // namespace

class TestKeptBoards : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The bytes Save writes for the current board now.
    QByteArray savedBytes(PlayGround *view)
    {
        const QString path = m_dir.filePath(QStringLiteral("saved.stickface"));
        if (!view->boards()->saveBoard(path))
            return QByteArrayLiteral("Save failed");
        return readAll(path);
    }

    // Two items and a third step undone, shown and written once.
    static void decorate(PlayGround *view)
    {
        placeItem(view, QStringLiteral("red"), QPointF(30, 30), 1);
        placeItem(view, QStringLiteral("ring"), QPointF(120, 90), 2);
        placeItem(view, QStringLiteral("blue"), QPointF(160, 150), 3);
        view->undoStack()->undo();
    }

private slots:
    void initTestCase()
    {
        isolateSettings();
        QVERIFY(m_dir.isValid());
    }

    void init() { resetToFixtureGameboards(); }

    // A burst of changes is written once, a while after the last; a later change again.
    void burstIsWrittenOnce()
    {
        TopLevel window;
        PlayGround *view = playGroundOf(window);
        QSignalSpy written(keeperOf(window), &BoardKeeper::boardWritten);
        decorate(view);
        QCoreApplication::processEvents();
        QCOMPARE(written.count(), 0);
        QTRY_COMPARE(written.count(), 1);
        QCOMPARE(written.at(0), (QVariantList { defaultTheme, true }));
        QCOMPARE(readAll(keptPath(defaultTheme)), savedBytes(view));
        QTest::qWait(noWriteWaitMs);
        QCOMPARE(written.count(), 1);

        view->undoStack()->undo();
        QTRY_COMPARE(written.count(), 2);
        QCOMPARE(readAll(keptPath(defaultTheme)), savedBytes(view));
        QCOMPARE(view->boards()->savedGame(defaultTheme).items.size(), 1);
    }

    // Changes that never pause still reach the file on the way.
    void steadyChangesAreWrittenOnTheWay()
    {
        TopLevel window;
        PlayGround *view = playGroundOf(window);
        QSignalSpy written(keeperOf(window), &BoardKeeper::boardWritten);
        for (int i = 0; i < 12; ++i) {
            placeItem(view, QStringLiteral("red"), QPointF(30 + i, 30), i + 1);
            QTest::qWait(300);
        }
        QVERIFY(written.count() >= 1);
    }

    // Each kind of change marks its board to be written, as Save writes it.
    void everyChangeIsKept_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("keptTheme");
        QTest::newRow("put-down") << QStringLiteral("put-down") << defaultTheme;
        QTest::newRow("move") << QStringLiteral("move") << defaultTheme;
        QTest::newRow("removal") << QStringLiteral("removal") << defaultTheme;
        QTest::newRow("Undo") << QStringLiteral("&Undo") << defaultTheme;
        QTest::newRow("Redo") << QStringLiteral("&Redo") << defaultTheme;
        QTest::newRow("New") << QStringLiteral("&New") << defaultTheme;
        QTest::newRow("load") << QStringLiteral("load") << defaultTheme;
        QTest::newRow("load, the old board kept for Undo")
            << QStringLiteral("load idle") << defaultTheme;
        QTest::newRow("load of another gameboard") << QStringLiteral("load other") << otherTheme;
    }

    void everyChangeIsKept()
    {
        QFETCH(QString, change);
        QFETCH(QString, keptTheme);
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGroundOf(window);
        BoardKeeper *keeper = keeperOf(window);
        QSignalSpy written(keeper, &BoardKeeper::boardWritten);
        decorate(view);
        keeper->writeNow();
        QCOMPARE(written.count(), 1);
        const QByteArray before = readAll(keptPath(defaultTheme));
        written.clear();

        const QPointF onRed(50, 50);
        const QString file = m_dir.filePath(QStringLiteral("load.stickface"));
        if (change == QLatin1String("put-down")) {
            clickScene(view, QPointF(300, 40)); // the palette's red square
            clickScene(view, QPointF(200, 180));
        } else if (change == QLatin1String("move")) {
            clickScene(view, onRed);
            clickScene(view, QPointF(200, 180));
        } else if (change == QLatin1String("removal")) {
            clickScene(view, onRed);
            clickScene(view, QPointF(350, 270)); // outside the background area
        } else if (change.startsWith(QLatin1Char('&'))) {
            QAction *action = actionNamed(window, change);
            QVERIFY(action);
            action->trigger();
        } else {
            const QPointer<QGraphicsObject> oldItem = placedItems(view->scene()).first();
            writeFile(file,
                      savedGame(headerV4, keptTheme, record(70, 80, QStringLiteral("wide"), 9)));
            window.openBoardFile(file);
            if (change == QLatin1String("load idle"))
                QVERIFY(oldItem && !oldItem->scene());
        }
        keeper->writeNow(); // writes the boards that changed, and only those
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.last(), (QVariantList { keptTheme, true }));
        QCOMPARE(view->currentGameboard(), keptTheme);
        QCOMPARE(readAll(keptPath(keptTheme)), savedBytes(view));
        if (keptTheme == defaultTheme)
            QVERIFY(readAll(keptPath(defaultTheme)) != before);
    }

    // At the next start each gameboard, when first shown, has its kept board again, with no
    // history; it is read once per run and not written back unchanged.
    void keptBoardsComeBack()
    {
        const QByteArray kept = savedGame(headerV4, defaultTheme,
                                          record(30, 40, QStringLiteral("ring"), 7)
                                              + record(100, 120, QStringLiteral("red"), 5));
        const QByteArray keptOther
            = savedGame(headerV4, otherTheme, record(60, 60, QStringLiteral("blue"), 4));
        writeFile(keptPath(defaultTheme), kept);
        writeFile(keptPath(otherTheme), keptOther);
        ModalCatcher catcher;
        TopLevel window;
        PlayGround *view = playGroundOf(window);
        QSignalSpy written(keeperOf(window), &BoardKeeper::boardWritten);
        QCOMPARE(view->currentGameboard(), defaultTheme);
        QCOMPARE(itemStates(view->scene()),
                 (QList<ItemState> { { QPointF(30, 40), QStringLiteral("ring"), 7 },
                                     { QPointF(100, 120), QStringLiteral("red"), 5 } }));
        QCOMPARE(view->undoStack()->count(), 0);
        QCOMPARE(placedItems(view->scene()).at(0)->transform().m11(), 2.0); // the ring's scale

        QAction *other = gameboardAction(&window, otherTheme);
        QVERIFY(other);
        other->trigger();
        QCOMPARE(itemStates(view->scene()),
                 (QList<ItemState> { { QPointF(60, 60), QStringLiteral("blue"), 4 } }));
        QCOMPARE(view->undoStack()->count(), 0);
        // Shown again later in the run, a board is as it was left, not read again.
        writeFile(keptPath(otherTheme), savedGame(headerV4, otherTheme));
        gameboardAction(&window, defaultTheme)->trigger();
        other->trigger();
        QCOMPARE(itemStates(view->scene()).size(), 1);

        QTest::qWait(noWriteWaitMs);
        QCOMPARE(written.count(), 0);
        QCOMPARE(readAll(keptPath(defaultTheme)), kept);
        QVERIFY(catcher.messages.isEmpty());
        QCOMPARE(folderListing(KeptBoards::defaultFolder()),
                 (QStringList { QStringLiteral("default_theme.stickface"),
                                QStringLiteral("other.stickface") }));

        // New on a board that came back, with no history to empty, is kept all the same.
        gameboardAction(&window, defaultTheme)->trigger();
        actionNamed(window, QStringLiteral("&New"))->trigger();
        keeperOf(window)->writeNow();
        QCOMPARE(written.count(), 1);
        QCOMPARE(readAll(keptPath(defaultTheme)), savedGame(headerV4, defaultTheme));
    }

    // While an item is held it is on no board: its board is written once it is put down, so
    // that a kept file never lacks it.
    void heldItemWaitsForItsPutDown()
    {
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGroundOf(window);
        QSignalSpy written(keeperOf(window), &BoardKeeper::boardWritten);
        decorate(view);
        clickScene(view, QPointF(50, 50));
        QVERIFY(view->pickedItem());
        QTest::qWait(noWriteWaitMs);
        QCOMPARE(written.count(), 0);
        clickScene(view, QPointF(200, 180));
        QTRY_COMPARE(written.count(), 1);
        QCOMPARE(readAll(keptPath(defaultTheme)), savedBytes(view));
        QCOMPARE(view->boards()->savedGame(defaultTheme).items.size(), 2);
    }

    // A board changed and then held from when its write was due is written once the hold ends,
    // however it ends: a crash before the window closes must not lose the change.
    void heldThroughTheWriteIsKeptWhenLetGo_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("Esc") << QStringLiteral("esc");
        QTest::newRow("another gameboard") << QStringLiteral("switch");
        QTest::newRow("put down") << QStringLiteral("put down");
    }

    void heldThroughTheWriteIsKeptWhenLetGo()
    {
        QFETCH(QString, ending);
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGroundOf(window);
        QSignalSpy written(keeperOf(window), &BoardKeeper::boardWritten);
        decorate(view);
        const QByteArray expected = savedBytes(view);
        clickScene(view, QPointF(50, 50));
        QVERIFY(view->pickedItem());
        QTest::qWait(noWriteWaitMs);
        QCOMPARE(written.count(), 0);
        if (ending == QLatin1String("esc"))
            QTest::keyClick(view, Qt::Key_Escape);
        else if (ending == QLatin1String("switch"))
            window.selectGameboard(otherTheme);
        else
            clickScene(view, QPointF(50, 50));
        QCOMPARE(view->pickedItem(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(written.count(), 1, 2 * noWriteWaitMs);
        QCOMPARE(written.at(0), (QVariantList { defaultTheme, true }));
        if (ending != QLatin1String("put down"))
            QCOMPARE(readAll(keptPath(defaultTheme)), expected);
    }

    // The keeper goes before the boards it keeps: a write on the way out must find them.
    void keeperGoesBeforeItsBoards()
    {
        auto window = std::make_unique<TopLevel>();
        QPointer<PlayGround> playGround = playGroundOf(*window);
        bool boardsThere = false;
        connect(keeperOf(*window), &QObject::destroyed, this,
                [&] { boardsThere = !playGround.isNull(); });
        window.reset();
        QVERIFY(boardsThere);
    }

    // Whatever is at a kept file's place and is not a board of its gameboard is moved aside,
    // never deleted; the board starts empty, with no message and no other gameboard shown.
    void unreadableKeptFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("asideName");
        const QString aside = QStringLiteral("default_theme.stickface.damaged");
        const QByteArray good
            = savedGame(headerV4, defaultTheme, record(30, 40, QStringLiteral("red"), 2));
        QTest::newRow("empty file") << QByteArray() << aside;
        QTest::newRow("cut-off record") << good.left(good.size() - 3) << aside;
        QTest::newRow("header only") << utf16String(headerV4) << aside;
        QTest::newRow("another format")
            << savedGame(QStringLiteral("StickafaceSaveGameV6"), defaultTheme) << aside;
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << aside;
        QTest::newRow("another gameboard")
            << savedGame(headerV4, otherTheme, record(30, 40, QStringLiteral("red"), 2)) << aside;
        QTest::newRow("a folder in its place") << QByteArray("folder") << aside;
        QTest::newRow("a damaged copy is there already")
            << QByteArray("taken") << QStringLiteral("default_theme.stickface.2.damaged");
    }

    void unreadableKeptFileIsMovedAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, asideName);
        const QString path = keptPath(defaultTheme);
        const QString folder = KeptBoards::defaultFolder();
        if (bytes == "folder") {
            writeFile(path + QStringLiteral("/inside"), "child's file");
        } else {
            writeFile(path, bytes);
            if (bytes == "taken")
                writeFile(path + QStringLiteral(".damaged"), "earlier");
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("moved to")));
        ModalCatcher catcher;
        TopLevel window;
        PlayGround *view = playGroundOf(window);
        QCOMPARE(view->currentGameboard(), defaultTheme);
        QVERIFY(placedItems(view->scene()).isEmpty());
        QVERIFY(catcher.messages.isEmpty());
        const QString aside = folder + QLatin1Char('/') + asideName;
        if (bytes == "folder")
            QCOMPARE(readAll(aside + QStringLiteral("/inside")), QByteArray("child's file"));
        else
            QCOMPARE(readAll(aside), bytes);
        if (bytes == "taken")
            QCOMPARE(readAll(path + QStringLiteral(".damaged")), QByteArray("earlier"));
        QVERIFY(!QFileInfo::exists(path));

        // The board is kept again from its next change.
        QSignalSpy written(keeperOf(window), &BoardKeeper::boardWritten);
        placeItem(view, QStringLiteral("blue"), QPointF(50, 50), 1);
        keeperOf(window)->writeNow();
        QCOMPARE(written.count(), 1);
        QCOMPARE(readAll(path), savedBytes(view));
    }

    // A kept file that cannot be moved aside is left as it is: the board starts empty and is
    // not kept in this run, so the file is never written over.
    void unmovableKeptFileIsLeftAlone()
    {
        const QString path = keptPath(defaultTheme);
        writeFile(path, "not a board");
        LockedFolder locked(KeptBoards::defaultFolder());
        if (!locked.isLocked())
            QSKIP(
                qPrintable(QStringLiteral("cannot make a read-only folder (%1)").arg(locked.how)));
        KeeperLog log;
        ModalCatcher catcher;
        TopLevel window;
        PlayGround *view = playGroundOf(window);
        QVERIFY(placedItems(view->scene()).isEmpty());
        QSignalSpy written(keeperOf(window), &BoardKeeper::boardWritten);
        placeItem(view, QStringLiteral("blue"), QPointF(50, 50), 1);
        QTest::qWait(noWriteWaitMs);
        window.close();
        QCOMPARE(written.count(), 0);
        QCOMPARE(readAll(path), QByteArray("not a board"));
        QCOMPARE(log.count(QStringLiteral("cannot be moved aside")), 1);
        QVERIFY(catcher.messages.isEmpty());
    }

    // A write that fails leaves the earlier file whole and nothing else in the folder, shows
    // nothing, logs one line however often it fails, and is tried again with the next change.
    void failedWriteIsTriedAgain_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only folder") << QStringLiteral("locked");
        QTest::newRow("disk full") << QStringLiteral("full");
    }

    void failedWriteIsTriedAgain()
    {
        QFETCH(QString, kind);
        ModalCatcher catcher;
        TopLevel window;
        PlayGround *view = playGroundOf(window);
        QSignalSpy written(keeperOf(window), &BoardKeeper::boardWritten);
        placeItem(view, QStringLiteral("red"), QPointF(30, 30), 1);
        QTRY_COMPARE(written.count(), 1);
        const QByteArray earlier = readAll(keptPath(defaultTheme));
        const QStringList listing = folderListing(KeptBoards::defaultFolder());
        {
            KeeperLog log;
            std::unique_ptr<LockedFolder> locked;
            std::unique_ptr<FileSizeLimit> full;
            if (kind == QLatin1String("locked")) {
                locked = std::make_unique<LockedFolder>(KeptBoards::defaultFolder());
                if (!locked->isLocked())
                    QSKIP(qPrintable(
                        QStringLiteral("cannot make a read-only folder (%1)").arg(locked->how)));
            } else {
                full = std::make_unique<FileSizeLimit>(400); // a lock file fits, the board not
                QVERIFY(full->isActive());
            }
            for (int round = 0; round < 2; ++round) {
                for (int i = 0; i < 40; ++i)
                    placeItem(view, QStringLiteral("wide"), QPointF(i, 50), 10 + i);
                QTRY_COMPARE(written.count(), 2 + round);
                QCOMPARE(written.last(), (QVariantList { defaultTheme, false }));
            }
            QCOMPARE(readAll(keptPath(defaultTheme)), earlier);
            QCOMPARE(folderListing(KeptBoards::defaultFolder()), listing);
            QCOMPARE(log.count(QStringLiteral("Could not keep the board")), 1);
        }
        // Still to be written: the window's close writes it.
        keeperOf(window)->writeNow();
        QCOMPARE(written.count(), 4);
        QCOMPARE(written.last(), (QVariantList { defaultTheme, true }));
        QCOMPARE(readAll(keptPath(defaultTheme)), savedBytes(view));
        view->undoStack()->undo();
        QTRY_COMPARE(written.count(), 5);
        QCOMPARE(written.last(), (QVariantList { defaultTheme, true }));
        QCOMPARE(readAll(keptPath(defaultTheme)), savedBytes(view));
        QVERIFY(catcher.messages.isEmpty());
    }

    // A data folder that cannot be made: the game plays as before, keeping nothing, and says
    // so once in the log.
    void noDataFolder()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir(data).removeRecursively());
        writeFile(data, "a file where the folder belongs");
        const auto removeFile = qScopeGuard([data] { QFile::remove(data); });
        KeeperLog log;
        ModalCatcher catcher;
        TopLevel window;
        PlayGround *view = playGroundOf(window);
        QVERIFY(!keeperOf(window)->isKeeping());
        placeItem(view, QStringLiteral("red"), QPointF(30, 30), 1);
        actionNamed(window, QStringLiteral("&New"))->trigger();
        placeItem(view, QStringLiteral("red"), QPointF(30, 30), 1);
        window.close();
        QCOMPARE(itemStates(view->scene()).size(), 1);
        QCOMPARE(log.count(QStringLiteral("Boards are not kept")), 1);
        QCOMPARE(readAll(data), QByteArray("a file where the folder belongs"));
        QVERIFY(catcher.messages.isEmpty());
    }

    // Closing the window and Quit write what has not been written yet, at once and without a
    // question; an item held then goes back to its board first.
    void writtenOnTheWayOut_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close") << QStringLiteral("close");
        QTest::newRow("close while an item is held") << QStringLiteral("held");
        QTest::newRow("Quit") << QStringLiteral("quit");
    }

    void writtenOnTheWayOut()
    {
        QFETCH(QString, way);
        ModalCatcher catcher;
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGroundOf(window);
        decorate(view);
        const QByteArray expected = savedBytes(view);
        if (way == QLatin1String("held")) {
            clickScene(view, QPointF(50, 50));
            QVERIFY(view->pickedItem());
        }
        if (way == QLatin1String("quit")) {
            QApplication::setQuitOnLastWindowClosed(false);
            const auto restore = qScopeGuard([] { QApplication::setQuitOnLastWindowClosed(true); });
            QTimer guard;
            guard.setSingleShot(true);
            connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
            guard.start(5000);
            QTimer::singleShot(0, actionNamed(window, QStringLiteral("&Quit")), &QAction::trigger);
            QCOMPARE(QCoreApplication::exec(), 0);
        } else {
            window.close();
        }
        QCOMPARE(readAll(keptPath(defaultTheme)), expected);
        QCOMPARE(view->pickedItem(), nullptr);
        QVERIFY(catcher.messages.isEmpty());
    }

    // What a kill in the middle of a write leaves behind (a dot, the kept file's name,
    // ".writing-" and six letters or digits) goes at the next start; nothing else in the folder
    // does, however much it looks like one (the family's own copies once went), nor a
    // leftover another game may still be writing.
    void leftoversOfWritesAreRemovedAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("lockHeld");
        QTest::addColumn<bool>("removed");
        const QString kept = QStringLiteral("default_theme.stickface");
        const QString ours = QLatin1Char('.') + kept + QStringLiteral(".writing-");
        QTest::newRow("a leftover") << ours + QStringLiteral("AbC123") << 60 << false << true;
        QTest::newRow("another board's")
            << QStringLiteral(".other.stickface.writing-x9Y8z7") << 86400 << false << true;
        QTest::newRow("of a board not in the catalogue")
            << QStringLiteral(".gone.stickface.writing-qwerty") << 3600 << false << true;
        QTest::newRow("a young one") << ours + QStringLiteral("Qw3rTy") << 1 << false << false;
        QTest::newRow("one from the future")
            << ours + QStringLiteral("Zz9Zz9") << -3600 << false << false;
        QTest::newRow("its board locked by another game")
            << ours + QStringLiteral("LoCk3d") << 60 << true << false;
        QTest::newRow("five letters") << ours + QStringLiteral("abcde") << 3600 << false << false;
        QTest::newRow("seven letters")
            << ours + QStringLiteral("abcdefg") << 3600 << false << false;
        QTest::newRow("not letters or digits")
            << ours + QStringLiteral("ab-c_1") << 3600 << false << false;
        QTest::newRow("something after it")
            << ours + QStringLiteral("AbC123.bak") << 3600 << false << false;
        QTest::newRow("no dot before it")
            << kept + QStringLiteral(".writing-AbC123") << 3600 << false << false;
        QTest::newRow("a folder") << ours + QStringLiteral("Folder") << 3600 << false << false;
        QTest::newRow("a link") << ours + QStringLiteral("Link12") << 3600 << false << false;
        QTest::newRow("the kept file") << kept << 3600 << false << false;
        QTest::newRow("a damaged copy")
            << kept + QStringLiteral(".damaged") << 3600 << false << false;
        QTest::newRow("the lock") << kept + QStringLiteral(".lock") << 3600 << false << false;
        // The family's own files, and what an older version of the game left.
        for (const char *family :
             { "default_theme.stickface.backup", "default_theme.stickface.before",
               "default_theme.stickface.copy01", "default_theme.stickface.my2024",
               "ocean.stickface.backup", "grandma.stickface.saved1",
               "default_theme.stickface.AbCdEf" })
            QTest::newRow(family) << QString::fromLatin1(family) << 60 << false << false;
    }

    void leftoversOfWritesAreRemovedAtStart()
    {
        QFETCH(QString, name);
        QFETCH(int, ageSeconds);
        QFETCH(bool, lockHeld);
        QFETCH(bool, removed);
        const QDir folder(KeptBoards::defaultFolder());
        const QString path = folder.filePath(name);
        const QString linked = folder.filePath(QStringLiteral("linked"));
        const auto cleanup = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
        // The kept file is a good board, which the start reads and keeps.
        writeFile(path, savedGame(headerV4, defaultTheme));
        if (name.endsWith(QStringLiteral("Folder"))) {
            QVERIFY(QFile::remove(path));
            QVERIFY(folder.mkpath(name));
        } else if (name.endsWith(QStringLiteral("Link12"))) {
            QVERIFY(QFile::rename(path, linked));
            QVERIFY(QFile::link(linked, path));
        }
        QVERIFY(setModified(path, ageSeconds));
        // Another game writing that board holds its lock.
        const QString keptName = name.startsWith(u'.') ? name.mid(1) : name;
        QLockFile otherGame(KeptBoards::lockPath(folder.filePath(keptName.section(u'.', 0, 1))));
        if (lockHeld)
            QVERIFY(otherGame.tryLock(0));
        {
            TopLevel window;
            QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), !removed);
        }
        QVERIFY(!QFileInfo::exists(linked) || QFileInfo(path).isSymLink());
        QCOMPARE(QFileInfo::exists(path + QStringLiteral(".damaged")), false);
    }

    // A link at a kept file's name (to the child's own saved game, or any file of the
    // player's) is never read or written through: it is moved aside whole, at the start or at
    // the write after it appeared, and the board is kept in a regular file of its own.
    void linkAtKeptFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("plantedAfterStart");
        const QByteArray board = savedGame(headerV4, defaultTheme);
        QTest::newRow("to a saved game of the board") << board << false;
        QTest::newRow("to a profile") << QByteArray("export PATH=/bin\n") << false;
        QTest::newRow("to a saved game, after the start") << board << true;
    }
    void linkAtKeptFileIsMovedAside()
    {
        QFETCH(QByteArray, target);
        QFETCH(bool, plantedAfterStart);
        const QString kept = keptPath(defaultTheme);
        const QString mine = m_dir.filePath(QStringLiteral("Documents/mine.stickface"));
        const auto cleanup
            = qScopeGuard([] { QDir(KeptBoards::defaultFolder()).removeRecursively(); });
        writeFile(mine, target);
        QVERIFY(QDir().mkpath(KeptBoards::defaultFolder()));
        if (!plantedAfterStart)
            QVERIFY(QFile::link(mine, kept));
        TopLevel window;
        PlayGround *view = playGroundOf(window);
        if (plantedAfterStart)
            QVERIFY(QFile::link(mine, kept));
        placeItem(view, QStringLiteral("red"), QPointF(30, 30), 1);
        keeperOf(window)->writeNow();
        QVERIFY(QFileInfo(kept + QStringLiteral(".damaged")).isSymLink());
        QVERIFY(!QFileInfo(kept).isSymLink());
        QCOMPARE(readAll(kept), savedBytes(view));
        QCOMPARE(readAll(mine), target);
    }

    // A board that cannot be kept (a folder at its lock's name, a boards folder that cannot be
    // written) says so once in the window's status area, and Quit waits for no lock longer
    // than KeptBoards::quitWaitMs.
    void boardsNotKeptGiveANotice_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("notice");
        QTest::newRow("a folder at the lock")
            << QStringLiteral("lock folder")
            << QStringLiteral("default_theme.stickface.lock is locked.");
        QTest::newRow("a read-only folder")
            << QStringLiteral("read-only") << QStringLiteral("cannot be written");
    }
    void boardsNotKeptGiveANotice()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, notice);
        const QDir folder(KeptBoards::defaultFolder());
        const auto cleanup = qScopeGuard([&folder] {
            QFile::setPermissions(folder.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QDir(folder).removeRecursively();
        });
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        if (blocker == u"lock folder")
            QVERIFY(folder.mkpath(QStringLiteral("default_theme.stickface.lock")));
        else
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        if (blocker == u"read-only" && QFileInfo(folder.path()).isWritable())
            QSKIP("root writes any folder");
        TopLevel window;
        PlayGround *view = playGroundOf(window);
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("keepingNotice")));
        placeItem(view, QStringLiteral("red"), QPointF(30, 30), 1);
        const QLabel *shown = nullptr;
        QTRY_VERIFY((shown = window.findChild<QLabel *>(QStringLiteral("keepingNotice"))));
        QVERIFY2(shown->text().contains(notice), qPrintable(shown->text()));
        QVERIFY(window.statusBar()->isVisibleTo(&window));
        placeItem(view, QStringLiteral("blue"), QPointF(90, 90), 2);
        keeperOf(window)->writeNow();
        QCOMPARE(window.findChildren<QLabel *>(QStringLiteral("keepingNotice")).size(), 1);
    }

    void twoGamesTakeTurns()
    {
        TopLevel first;
        TopLevel second;
        PlayGround *firstView = playGroundOf(first);
        PlayGround *secondView = playGroundOf(second);
        QSignalSpy firstWritten(keeperOf(first), &BoardKeeper::boardWritten);
        QSignalSpy secondWritten(keeperOf(second), &BoardKeeper::boardWritten);
        placeItem(firstView, QStringLiteral("red"), QPointF(30, 30), 1);
        placeItem(secondView, QStringLiteral("blue"), QPointF(90, 90), 1);
        placeItem(secondView, QStringLiteral("wide"), QPointF(60, 150), 2);
        QTRY_COMPARE(firstWritten.count() + secondWritten.count(), 2);
        placeItem(firstView, QStringLiteral("ring"), QPointF(100, 40), 2);
        QTRY_COMPARE(firstWritten.count(), 2);
        QCOMPARE(readAll(keptPath(defaultTheme)), savedBytes(firstView));
        secondView->undoStack()->undo();
        second.close();
        QCOMPARE(readAll(keptPath(defaultTheme)), savedBytes(secondView));
    }
};

QTEST_MAIN(TestKeptBoards)
#include "tst_keptboards.moc"
