// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionreplace.h"
#include "capturedlog.h"
#include "filetestsupport.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

using namespace TestSupport;
using namespace Qt::StringLiterals;
using namespace FileTestSupport;

namespace {

// One sticker of a saved board, with the members in the order the file stores them, so that a
// braced list reads like the bytes and maps straight onto the arguments of record(). In the
// version 2 rows x and y are play-area pixels, not drawing units, and must be multiplied by fx and
// fy before they are compared with an item.
struct Record
{
    double x;
    double y;
    QString id;
    double z;
};

// A drawing twice the size of the fixture drawing, for the pixel conversion of version 2.
const QByteArray bigDrawing = QByteArray(
    "<?xml version='1.0' encoding='UTF-8'?>\n"
    "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='600' viewBox='0 0 800 600'>\n"
    "  <rect id='background' x='40' y='40' width='480' height='400' fill='#ffffcc'/>\n"
    "  <rect id='red' x='560' y='40' width='80' height='80' fill='#ff0000'/>\n"
    "  <rect id='ring' x='560' y='160' width='80' height='80' fill='#00aa00'/>\n"
    "</svg>\n");

// The palette has red and ring but no blue, although the text records include a blue one; that
// makes the big.theme rows also check that a picture missing from the palette is skipped. The two
// scales differ so that a mixed-up scale shows in the transform check.
const QByteArray bigTheme
    = QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n"
                 "<gameboard name='&amp;Big' gameboard='big.svg' bgcolor='#000000'>\n"
                 "  <object name='red' sound='Red' scale='1'/>\n"
                 "  <object name='ring' sound='Ring' scale='3'/>\n"
                 "</gameboard>\n");

// A fresh TopLevel starts on this gameboard: several tests compare currentGameboard() with it
// without having selected anything.
const QString defaultTheme = QStringLiteral("default_theme.theme");
const QString otherTheme = QStringLiteral("other.theme");

} // namespace

// Makes the list known to Qt's meta-type system, through which addColumn and QFETCH carry it. The
// macro has to stand at global scope, after Record is complete, so it cannot move into the
// namespace above.
Q_DECLARE_METATYPE(QList<Record>)

class TestSavedGame : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one test or data row are still there
    // for the next. Tests that need a path to be absent remove the file first.
    QTemporaryDir m_dir;

    // Builds a name inside the temporary folder; nothing is created on disk.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // QTest runs this once, before all other test functions. A failed check here keeps the rest
    // from running, which is wanted when there is no folder to write to.
    void initTestCase()
    {
        // Has to happen before a TopLevel is built, because selecting a gameboard writes a setting
        // that later tests read back.
        isolateSettings();
        QVERIFY(m_dir.isValid());
    }

    // Runs before each test function and again before each data row. Some tests overwrite
    // default_theme.theme or delete a drawing, so the pictures folder is put back here, and the
    // big gameboard is added while no window exists yet that would have to notice it.
    void init()
    {
        resetToFixtureGameboards();
        writeFile(picsFolder() + QStringLiteral("big.svg"), bigDrawing);
        writeFile(picsFolder() + QStringLiteral("big.theme"), bigTheme);
    }

    // Files of each version written byte by byte as the old program wrote them. The binary
    // version 4 must keep carriage-return bytes; versions 2 and 3 were written in text mode
    // and every carriage return is dropped; version 2 stores play-area pixels.
    void readsEachVersion_data()
    {
        // The last two columns are the expected factors from stored to loaded coordinates: drawing
        // width over play-area width, and drawing height over play-area height. They are 1 where
        // the version stores drawing units.
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("gameboard");
        QTest::addColumn<QList<Record>>("records");
        QTest::addColumn<bool>("textMode");
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");

        // 3.625 is 0x400D000000000000 and 3.25 is 0x400A000000000000: a carriage return and
        // a line feed byte inside the data.
        const QList<Record> binary { { 3.625, 3.25, QStringLiteral("red"), 13.0 },
                                     { 40.5, -7.125, QStringLiteral("ring"), 3.625 } };
        // No number here may contain the byte 0x0d, since it would be dropped on reading and shift
        // all that follows; that is why 3.625 appears in the binary list alone. 3.25 stays,
        // because its line feed byte must survive while the carriage return put before it goes.
        const QList<Record> text { { 3.25, 50.5, QStringLiteral("red"), 10.0 },
                                   { 40.5, 3.25, QStringLiteral("ring"), 2.5 },
                                   { 100.0, 60.0, QStringLiteral("blue"), 3.25 } };
        // The play area is 400 x 200 pixels in every row.
        QTest::newRow("version 4, binary")
            << headerV4 << otherTheme << binary << false << 1.0 << 1.0;
        QTest::newRow("version 3, text mode")
            << headerV3 << otherTheme << text << true << 1.0 << 1.0;
        // The drawing is 400 x 300 and the play area 400 x 200, so fx = 400/400 = 1 and fy =
        // 300/200 = 1.5. The red record at (3.25, 50.5) must end up at (3.25, 75.75).
        QTest::newRow("version 2, text mode, drawing 400 x 300")
            << headerV2 << otherTheme << text << true << 1.0 << 1.5;
        // Here fx = 800/400 = 2 and fy = 600/200 = 3, so red goes from (3.25, 50.5) to (6.5,
        // 151.5). Different factors for the two axes reveal a conversion that uses one for both.
        QTest::newRow("version 2, text mode, drawing 800 x 600")
            << headerV2 << QStringLiteral("big.theme") << text << true << 2.0 << 3.0;
        // Same drawing and records as the row above with another header: what decides about the
        // conversion is the version in the file, not the size of the drawing.
        QTest::newRow("version 3 of the big drawing is not converted")
            << headerV3 << QStringLiteral("big.theme") << text << true << 1.0 << 1.0;
    }

    void readsEachVersion()
    {
        QFETCH(QString, header);
        QFETCH(QString, gameboard);
        QFETCH(QList<Record>, records);
        QFETCH(bool, textMode);
        QFETCH(double, fx);
        QFETCH(double, fy);

        QByteArray data;
        for (const Record &r : records)
            data += record(r.x, r.y, r.id, r.z);
        QByteArray bytes = savedGame(header, gameboard, data);
        if (textMode) {
            bytes = withCarriageReturns(bytes);
            // A lone carriage return between the name and the records goes too.
            bytes.insert(utf16String(header).size() + utf16String(gameboard).size(), '\r');
            QVERIFY(bytes.contains("\r\n"));
        } else {
            QVERIFY(bytes.contains('\r'));
            QVERIFY(bytes.contains('\n'));
        }
        writeFile(path(QStringLiteral("version.stickface")), bytes);

        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        playGround->resize(400, 200);
        QCOMPARE(playGround->size(), QSize(400, 200));
        const double nextZ = playGround->boards()->nextZValue();

        QCOMPARE(playGround->loadBoard(path(QStringLiteral("version.stickface"))), LoadResult::Ok);
        QCOMPARE(playGround->size(), QSize(400, 200));
        QCOMPARE(playGround->currentGameboard(), gameboard);
        QVERIFY(gameboardAction(&window, gameboard)->isChecked());

        // The big gameboard has no blue: that record is left out.
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const Record &r) {
                                         return gameboard == QLatin1String("big.theme")
                                             && r.id == QLatin1String("blue");
                                     }),
                      records.end());
        double topZ = nextZ - 1;
        for (const Record &r : records)
            topZ = qMax(topZ, r.z);
        const QList<ToDraw *> items = placedItems(playGround->scene());
        QCOMPARE(items.size(), records.size());
        for (const Record &r : records) {
            ToDraw *found = nullptr;
            for (ToDraw *item : items) {
                if (item->elementId() == r.id)
                    found = item;
            }
            QVERIFY2(found, qPrintable(r.id));
            QCOMPARE(found->pos(), QPointF(r.x * fx, r.y * fy));
            QCOMPARE(found->zValue(), r.z);
            const double scale = playGround->palette().value(r.id).scale;
            QCOMPARE(found->transform(), QTransform::fromScale(scale, scale));
            QCOMPARE(found->renderer(), playGround->renderer());
        }

        // The load is one step; Undo takes every loaded picture away.
        QUndoStack *stack = playGround->undoStack();
        QCOMPARE(stack->count(), 1);
        QVERIFY(dynamic_cast<const ActionReplace *>(stack->command(0)));
        stack->undo();
        QVERIFY(placedItems(playGround->scene()).isEmpty());
        // Put-downs go on above everything loaded, whatever Undo took away since.
        QCOMPARE(playGround->boards()->nextZValue(), topZ + 1);
    }

    // The writer's output compared with the documented layout, byte for byte, for a known
    // board: records topmost first; nothing of another gameboard.
    void savedFileHasDocumentedLayout()
    {
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(playGround->loadGameboard(otherTheme));
        placeItem(playGround, QStringLiteral("wide"), QPointF(50, 50), 7);
        QVERIFY(playGround->loadGameboard(defaultTheme));
        placeItem(playGround, QStringLiteral("red"), QPointF(30.5, 40.25), 1);
        placeItem(playGround, QStringLiteral("ring"), QPointF(100, 120), 3);
        placeItem(playGround, QStringLiteral("blue"), QPointF(-10, 200.125), 2);

        const QString file = path(QStringLiteral("layout.stickface"));
        QVERIFY(playGround->boards()->saveBoard(file));

        QByteArray expected;
        expected += QByteArray::fromHex("00000028");
        for (const char c : QByteArray("StickafaceSaveGameV4"))
            expected += QByteArray(1, '\0') + c;
        expected += QByteArray::fromHex("00000026");
        for (const char c : QByteArray("default_theme.theme"))
            expected += QByteArray(1, '\0') + c;
        // ring (z 3), blue (z 2), red (z 1)
        expected += QByteArray::fromHex("4059000000000000"
                                        "405e000000000000"
                                        "00000008"
                                        "00720069006e0067"
                                        "4008000000000000");
        expected += QByteArray::fromHex("c024000000000000"
                                        "4069040000000000"
                                        "00000008"
                                        "0062006c00750065"
                                        "4000000000000000");
        expected += QByteArray::fromHex("403e800000000000"
                                        "4044200000000000"
                                        "00000006"
                                        "007200650064"
                                        "3ff0000000000000");
        QCOMPARE(readAll(file).toHex(), expected.toHex());
    }

    // A changed picture makes the file the fifth format: the fourth's records, each followed
    // by its size step, mirror byte and angle. Read back, every look is the same; once no
    // picture is changed (the change undone), the file is the fourth format again, byte for
    // byte as before the change.
    void changedPicturesWriteVersion5()
    {
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        placeItem(playGround, QStringLiteral("red"), QPointF(30.5, 40.25), 1);
        const QString file = path(QStringLiteral("looks.stickface"));
        QVERIFY(playGround->boards()->saveBoard(file));
        const QByteArray plain = readAll(file);
        QCOMPARE(plain, savedGame(headerV4, defaultTheme, record(30.5, 40.25, u"red"_s, 1)));

        placeItem(playGround, QStringLiteral("ring"), QPointF(100, 120), 3, { 3, true, 7 });
        placeItem(playGround, QStringLiteral("blue"), QPointF(-10, 200.125), 2, { -3, false, 2 });
        QVERIFY(playGround->boards()->saveBoard(file));
        QCOMPARE(readAll(file).toHex(),
                 savedGame(headerV5, defaultTheme,
                           record(100, 120, u"ring"_s, 3) + lookBytes(3, 1, 315)
                               + record(-10, 200.125, u"blue"_s, 2) + lookBytes(-3, 0, 90)
                               + record(30.5, 40.25, u"red"_s, 1) + lookBytes(0, 0, 0))
                     .toHex());
        const QByteArray changed = readAll(file);

        playGround->undoStack()->undo(); // the blue one goes
        playGround->undoStack()->undo(); // and the ring
        QVERIFY(playGround->boards()->saveBoard(file));
        QCOMPARE(readAll(file), plain);
        playGround->undoStack()->redo();
        playGround->undoStack()->redo();
        QVERIFY(playGround->boards()->saveBoard(file));

        const QList<SavedItem> before = playGround->boards()->savedGame(defaultTheme).items;
        QList<QTransform> transforms;
        for (ToDraw *item : placedItems(playGround->scene()))
            transforms.append(item->transform());
        playGround->boards()->clearBoard();
        QCOMPARE(playGround->loadBoard(file), LoadResult::Ok);
        QCOMPARE(playGround->boards()->savedGame(defaultTheme).items, before);
        QList<QTransform> loaded;
        for (ToDraw *item : placedItems(playGround->scene()))
            loaded.append(item->transform());
        QCOMPARE(loaded, transforms);
        QVERIFY(playGround->boards()->saveBoard(file));
        QCOMPARE(readAll(file), changed);
    }

    // A look no program makes is refused as damage; the board stays as it was. Every look the
    // program makes loads.
    void lookOutOfRange_data()
    {
        QTest::addColumn<QByteArray>("look");
        QTest::addColumn<bool>("loads");
        QTest::newRow("largest, mirrored, last turn") << lookBytes(3, 1, 315) << true;
        QTest::newRow("smallest") << lookBytes(-3, 0, 0) << true;
        QTest::newRow("step 4") << lookBytes(4, 0, 0) << false;
        QTest::newRow("step -4") << lookBytes(-4, 0, 0) << false;
        QTest::newRow("step 127") << lookBytes(127, 0, 0) << false;
        QTest::newRow("mirror byte 2") << lookBytes(0, 2, 0) << false;
        QTest::newRow("mirror byte 255") << lookBytes(0, 255, 0) << false;
        QTest::newRow("angle 360") << lookBytes(0, 0, 360) << false;
        QTest::newRow("angle -45") << lookBytes(0, 0, -45) << false;
        QTest::newRow("angle 30") << lookBytes(0, 0, 30) << false;
        QTest::newRow("angle just off 45") << lookBytes(0, 0, std::nextafter(45.0, 0.0)) << false;
        QTest::newRow("angle NaN") << lookBytes(0, 0, qQNaN()) << false;
        QTest::newRow("angle +inf") << lookBytes(0, 0, qInf()) << false;
        QTest::newRow("angle -inf") << lookBytes(0, 0, -qInf()) << false;
        QTest::newRow("angle 1e300") << lookBytes(0, 0, 1e300) << false;
        QTest::newRow("look cut short") << lookBytes(1, 0, 45).left(5) << false;
        QTest::newRow("no look") << QByteArray() << false;
    }

    void lookOutOfRange()
    {
        QFETCH(QByteArray, look);
        QFETCH(bool, loads);
        const QString file = path(QStringLiteral("look.stickface"));
        writeFile(file,
                  savedGame(headerV5, defaultTheme,
                            record(100, 120, u"ring"_s, 3) + lookBytes(1, 0, 45)
                                + record(40, 50, u"red"_s, 4) + look));
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const QList<ItemState> items = itemStates(playGround->scene());
        QCOMPARE(playGround->loadBoard(file), loads ? LoadResult::Ok : LoadResult::Failed);
        if (loads) {
            QCOMPARE(placedItems(playGround->scene()).size(), 2);
            return;
        }
        QCOMPARE(itemStates(playGround->scene()), items);
        QCOMPARE(playGround->undoStack()->count(), 3);
    }

    // A held item is not on the board and is not saved. Loading a file of another gameboard
    // lets go of it: it goes back unchanged to its own board, with no new step.
    void heldItemIsNotSaved()
    {
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *playGround = playGroundOf(window);
        placeItem(playGround, QStringLiteral("blue"), QPointF(200, 150), 2);
        ToDraw *held = placeItem(playGround, QStringLiteral("red"), QPointF(100, 100), 1);
        QTest::mouseClick(playGround->viewport(), Qt::LeftButton, {},
                          playGround->mapFromScene(QPointF(120, 120)));
        QCOMPARE(playGround->pickedItem(), held);

        const QString file = path(QStringLiteral("held.stickface"));
        QVERIFY(playGround->boards()->saveBoard(file));
        QCOMPARE(readAll(file),
                 savedGame(headerV4, defaultTheme, record(200, 150, QStringLiteral("blue"), 2)));

        writeFile(path(QStringLiteral("other.stickface")),
                  savedGame(headerV4, otherTheme, record(60, 60, QStringLiteral("ring"), 4)));
        QUndoStack *defaultStack = playGround->undoStack();
        QGraphicsScene *defaultScene = playGround->scene();
        QCOMPARE(playGround->loadBoard(path(QStringLiteral("other.stickface"))), LoadResult::Ok);
        QCOMPARE(playGround->pickedItem(), nullptr);
        QCOMPARE(held->scene(), defaultScene);
        QCOMPARE(held->pos(), QPointF(100, 100));
        QCOMPARE(defaultStack->count(), 2);
        QCOMPARE(itemStates(playGround->scene()),
                 (QList<ItemState> { { QPointF(60, 60), QStringLiteral("ring"), 4 } }));
    }

    // Several items survive a save and a load: positions, ids, z-values, scale and stacking,
    // with one undo step per item.
    void roundTrip()
    {
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        placeItem(playGround, QStringLiteral("red"), QPointF(25.125, 30), 4);
        placeItem(playGround, QStringLiteral("ring"), QPointF(40, 41.75), 9);
        placeItem(playGround, QStringLiteral("blue"), QPointF(240.5, 210), 1);
        placeItem(playGround, QStringLiteral("wide"), QPointF(0, 15), 6);
        placeItem(playGround, QStringLiteral("red"), QPointF(1e-3, 199.99), 12);
        const QList<ItemState> before = itemStates(playGround->scene());
        QCOMPARE(before.size(), 5);

        const QString file = path(QStringLiteral("round.stickface"));
        QVERIFY(playGround->boards()->saveBoard(file));
        playGround->boards()->clearBoard();
        QVERIFY(placedItems(playGround->scene()).isEmpty());

        QCOMPARE(playGround->loadBoard(file), LoadResult::Ok);
        QCOMPARE(itemStates(playGround->scene()), before);
        for (ToDraw *item : placedItems(playGround->scene())) {
            const double scale = playGround->palette().value(item->elementId()).scale;
            QCOMPARE(item->transform(), QTransform::fromScale(scale, scale));
        }
        // Saved again, the file is the same.
        QVERIFY(playGround->boards()->saveBoard(path(QStringLiteral("again.stickface"))));
        QCOMPARE(readAll(path(QStringLiteral("again.stickface"))), readAll(file));

        // New and the load are a step each: Undo gives the empty board, then the board as it
        // was before New; Redo the loaded one again.
        QUndoStack *stack = playGround->undoStack();
        QCOMPARE(stack->count(), before.size() + 2);
        stack->undo();
        QVERIFY(placedItems(playGround->scene()).isEmpty());
        stack->undo();
        QCOMPARE(itemStates(playGround->scene()), before);
        while (stack->canRedo())
            stack->redo();
        QCOMPARE(itemStates(playGround->scene()), before);
    }

    // Only palette pictures are ever put down: a record naming anything else (an element the
    // drawing lacks, or one of its elements that is no picture) would be an item of no size,
    // never seen and written out again. It is left out; the rest of the board loads.
    void recordsOfNoPictureAreDropped_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("unknown") << QStringLiteral("nosuch");
        QTest::newRow("empty") << QString();
        QTest::newRow("null") << QStringLiteral("null");
        QTest::newRow("a path") << QStringLiteral("../pics/red");
        QTest::newRow("with a slash") << QStringLiteral("red/");
        QTest::newRow("with a NUL") << QStringLiteral("red") + QChar(0);
        QTest::newRow("other letter case") << QStringLiteral("Red");
        QTest::newRow("the background area") << QStringLiteral("background");
        QTest::newRow("100,000 letters") << QString(100000, QLatin1Char('r'));
        QTest::newRow("the drawing's root") << QStringLiteral("svg");
        QTest::newRow("a lone surrogate") << QString(QChar(0xd800));
    }

    void recordsOfNoPictureAreDropped()
    {
        QFETCH(QString, id);
        const QByteArray red = record(70, 80, QStringLiteral("red"), 4);
        const QByteArray ring = record(90, 100, QStringLiteral("ring"), 6);
        QByteArray bad = record(50, 60, id, 5);
        if (id == QLatin1String("null"))
            bad = beDouble(50) + beDouble(60) + be32(0xffffffff) + beDouble(5);
        writeFile(path(QStringLiteral("unknown.stickface")),
                  savedGame(headerV4, defaultTheme, red + bad + ring));
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QCOMPARE(playGround->loadBoard(path(QStringLiteral("unknown.stickface"))), LoadResult::Ok);
        QCOMPARE(itemStates(playGround->scene()),
                 (QList<ItemState> { { QPointF(90, 100), QStringLiteral("ring"), 6 },
                                     { QPointF(70, 80), QStringLiteral("red"), 4 } }));
        QCOMPARE(playGround->undoStack()->count(), 1);
        QVERIFY(playGround->boards()->saveBoard(path(QStringLiteral("unknown2.stickface"))));
        QCOMPARE(readAll(path(QStringLiteral("unknown2.stickface"))),
                 savedGame(headerV4, defaultTheme, ring + red));
    }

    // A board of more pictures than the game shows well is refused with a message of its own
    // and changes nothing; one of exactly that many loads.
    void tooManyPicturesAreRefused_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<LoadResult>("result");
        QTest::newRow("the limit") << int(SavedGameCodec::maximumItems) << LoadResult::Ok;
        QTest::newRow("one more") << int(SavedGameCodec::maximumItems + 1)
                                  << LoadResult::TooManyPictures;
        QTest::newRow("100,000") << 100000 << LoadResult::TooManyPictures;
    }
    void tooManyPicturesAreRefused()
    {
        QFETCH(int, count);
        QFETCH(LoadResult, result);
        writeFile(path(QStringLiteral("many.stickface")),
                  savedGame(headerV4, defaultTheme,
                            record(50, 60, QStringLiteral("red"), 5).repeated(count)));
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        QCOMPARE(playGround->loadBoard(path(QStringLiteral("many.stickface"))), result);
        // A load is one step (in place of the undone one of the decorated board).
        QCOMPARE(playGround->undoStack()->count(), 3);
        QCOMPARE(placedItems(playGround->scene()).size(), result == LoadResult::Ok ? count : 2);
    }

    // A file whose records all name no picture of its board gives "Could not load file." and
    // changes nothing: it loaded as an empty board, the child's gone without a word.
    void noRecordOfAPictureIsRefused_data() { recordsOfNoPictureAreDropped_data(); }
    void noRecordOfAPictureIsRefused()
    {
        QFETCH(QString, id);
        QByteArray bad = record(50, 60, id, 5);
        if (id == QLatin1String("null"))
            bad = beDouble(50) + beDouble(60) + be32(0xffffffff) + beDouble(5);
        writeFile(path(QStringLiteral("none.stickface")),
                  savedGame(headerV4, defaultTheme, bad + bad));
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const QList<ItemState> items = itemStates(playGround->scene());
        QCOMPARE(playGround->loadBoard(path(QStringLiteral("none.stickface"))), LoadResult::Failed);
        QCOMPARE(itemStates(playGround->scene()), items);
        QCOMPARE(playGround->undoStack()->count(), 3);
        QCOMPARE(playGround->undoStack()->index(), 2);
    }

    // A file naming a gameboard that is not installed (or that cannot be shown) is refused
    // with "Could not load file.": the gameboard shown, every board and every history stay as
    // they were, and no other gameboard is chosen in its place.
    void fileOfNoInstalledGameboard_data()
    {
        QTest::addColumn<QByteArray>("name"); // the gameboard name as stored
        QTest::addColumn<QString>("shown");
        const auto name = [](const QString &text) { return utf16String(text); };
        // Each name is tried with both gameboards on screen. With other.theme shown, a silent
        // fallback to the default gameboard is visible; with the default shown it would go
        // unnoticed.
        for (const QString &shown : { defaultTheme, otherTheme }) {
            const QByteArray on = " (" + shown.toUtf8() + " shown)";
            QTest::newRow("not installed" + on) << name(QStringLiteral("gone.theme")) << shown;
            QTest::newRow("empty" + on) << name(QString()) << shown;
            // The column holds raw bytes because of this row: a null string is a length of
            // 0xffffffff with no text after it.
            QTest::newRow("null" + on) << be32(0xffffffff) << shown;
            QTest::newRow("a path to an installed one" + on)
                << name(QStringLiteral("../pics/default_theme.theme")) << shown;
            QTest::newRow("the drawing's file" + on)
                << name(QStringLiteral("fixture.svg")) << shown;
            // Cutting the name at the NUL would yield the name of an installed gameboard, and the
            // file must not load by that route.
            QTest::newRow("with a NUL" + on) << name(defaultTheme + QChar(0)) << shown;
            QTest::newRow("other letter case" + on)
                << name(QStringLiteral("Default_Theme.theme")) << shown;
            QTest::newRow("installed, but broken since" + on)
                << name(QStringLiteral("broken.theme")) << shown;
        }
    }

    void fileOfNoInstalledGameboard()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        writeFixtureGameboard(QStringLiteral("broken.theme"), QStringLiteral("&Broken"),
                              QStringLiteral("#000000"), QStringLiteral("broken.svg"));
        const QString file = path(QStringLiteral("nowhere.stickface"));
        writeFile(file, utf16String(headerV4) + name + record(40, 50, QStringLiteral("ring"), 6));
        ModalCatcher catcher;
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(gameboardAction(&window, QStringLiteral("broken.theme")));
        QFile::remove(picsFolder() + QStringLiteral("broken.svg"));
        decorateBoard(playGround);
        QGraphicsScene *defaultScene = playGround->scene();
        const QList<ItemState> defaultItems = itemStates(defaultScene);
        QUndoStack *defaultStack = playGround->undoStack();
        window.selectGameboard(otherTheme);
        placeItem(playGround, QStringLiteral("wide"), QPointF(90, 120), 7);
        QGraphicsScene *otherScene = playGround->scene();
        const QList<ItemState> otherItems = itemStates(otherScene);
        window.selectGameboard(shown);
        QCOMPARE(playGround->currentGameboard(), shown);

        const CapturedLog log;
        window.openBoardFile(file);
        QCOMPARE(catcher.texts(), QStringList { QStringLiteral("Could not load file.") });
        // A teacher learns why from the log: one line, naming the file.
        QCOMPARE(log.linesWith(file).size(), 1);
        QVERIFY2(log.linesWith(file).first().contains(QStringLiteral("names the gameboard")),
                 qPrintable(log.linesWith(file).first()));
        QCOMPARE(playGround->currentGameboard(), shown);
        QVERIFY(gameboardAction(&window, shown)->isChecked());
        QCOMPARE(itemStates(defaultScene), defaultItems);
        QCOMPARE(defaultStack->count(), 3);
        QCOMPARE(defaultStack->index(), 2);
        QCOMPARE(itemStates(otherScene), otherItems);
        QCOMPARE(QSettings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy"))
                     .value(QStringLiteral("Gameboard"))
                     .toString(),
                 shown);
    }

    // A picture put down or moved after a load ends on top of every loaded one, also when
    // Undo and Redo went back and forth across the load, and after a switch away and back.
    void putDownAfterLoadEndsOnTop_data()
    {
        // Says what happens between the load and the click: nothing, all steps undone and redone,
        // or a switch to the default gameboard and back. The second column chooses between moving
        // a loaded item and taking a new one from the palette.
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("move");
        for (const bool move : { false, true }) {
            const char *what = move ? "move" : "put-down";
            QTest::newRow(QByteArray(what) + " after a load") << QString() << move;
            QTest::newRow(QByteArray(what) + " after Undo and Redo of the load")
                << QStringLiteral("undo") << move;
            QTest::newRow(QByteArray(what) + " after a switch away and back")
                << QStringLiteral("switch") << move;
        }
    }

    void putDownAfterLoadEndsOnTop()
    {
        QFETCH(QString, between);
        QFETCH(bool, move);
        // The highest z-value, 1e12, belongs to the middle record. Taking the z-value of the first
        // or the last record, or counting the items, would give a put-down that lands below wide.
        writeFile(path(QStringLiteral("high.stickface")),
                  savedGame(headerV4, otherTheme,
                            record(100, 100, QStringLiteral("red"), 500.5)
                                + record(80, 80, QStringLiteral("wide"), 1e12)
                                + record(110, 90, QStringLiteral("ring"), -3)));
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *playGround = playGroundOf(window);
        QCOMPARE(playGround->loadBoard(path(QStringLiteral("high.stickface"))), LoadResult::Ok);
        QUndoStack *stack = playGround->undoStack();
        // Passing through the empty board must not make the next z-value start from a lower
        // number, because Redo brings the item with 1e12 back.
        if (between == QLatin1String("undo")) {
            while (stack->canUndo())
                stack->undo();
            while (stack->canRedo())
                stack->redo();
        } else if (between == QLatin1String("switch")) {
            // The loaded board is on other.theme, so this leaves it and returns; what is known of
            // its highest z-value has to survive that.
            window.selectGameboard(defaultTheme);
            window.selectGameboard(otherTheme);
        }
        // Takes scene coordinates and maps them to the viewport at the moment of the click, so the
        // test does not depend on the view's scaling.
        const auto click = [playGround](const QPointF &at) {
            QTest::mouseClick(playGround->viewport(), Qt::LeftButton, {},
                              playGround->mapFromScene(at));
        };
        // Picks up the loaded red square, or the blue one from the palette, and puts it down
        // where all three loaded items overlap.
        click(move ? QPointF(120, 120) : QPointF(360, 40));
        // An item taken from the board is reported by pickedItem(), a picture taken from the
        // palette by pickedObject(). Checking this first separates a missed pick-up from a wrong
        // put-down.
        QVERIFY(move ? playGround->pickedItem() != nullptr : !playGround->pickedObject().isNull());
        click(QPointF(115, 95));
        const QList<ToDraw *> items = placedItems(playGround->scene());
        // A move keeps the three loaded items; a put-down from the palette makes a fourth.
        QCOMPARE(items.size(), move ? 3 : 4);
        QCOMPARE(items.first()->elementId(), move ? QStringLiteral("red") : QStringLiteral("blue"));
        // One above the highest loaded value. At this size a double still has room for whole
        // steps, so 1e12 + 1 is a number of its own.
        QCOMPARE(items.first()->zValue(), 1e12 + 1);
        // Asks the scene what lies on top at the point of the click, independently of the z-value
        // compared above.
        QCOMPARE(playGround->scene()->itemAt(QPointF(115, 95), QTransform()), items.first());
    }

    // A file of another gameboard makes that one current, with its menu entry checked and
    // the setting written; the board shown before keeps its items and history.
    void fileOfAnotherGameboardSwitches()
    {
        writeFile(path(QStringLiteral("other.stickface")),
                  savedGame(headerV4, otherTheme,
                            record(33, 44, QStringLiteral("ring"), 8)
                                + record(55, 66, QStringLiteral("red"), 2)));
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        QGraphicsScene *defaultScene = playGround->scene();
        QUndoStack *defaultStack = playGround->undoStack();
        const QList<ItemState> defaultItems = itemStates(defaultScene);

        QCOMPARE(playGround->loadBoard(path(QStringLiteral("other.stickface"))), LoadResult::Ok);
        QCOMPARE(playGround->currentGameboard(), otherTheme);
        QVERIFY(gameboardAction(&window, otherTheme)->isChecked());
        QVERIFY(!gameboardAction(&window, defaultTheme)->isChecked());
        QCOMPARE(stored(QStringLiteral("Gameboard")), otherTheme);
        QVERIFY(playGround->scene() != defaultScene);
        QCOMPARE(playGround->boards()->undoGroup()->activeStack(), playGround->undoStack());
        QCOMPARE(itemStates(playGround->scene()),
                 (QList<ItemState> { { QPointF(33, 44), QStringLiteral("ring"), 8 },
                                     { QPointF(55, 66), QStringLiteral("red"), 2 } }));
        QCOMPARE(playGround->undoStack()->count(), 1);

        QCOMPARE(itemStates(defaultScene), defaultItems);
        QCOMPARE(defaultStack->count(), 3);
        QCOMPARE(defaultStack->index(), 2);
        gameboardAction(&window, defaultTheme)->trigger();
        QCOMPARE(playGround->scene(), defaultScene);
        QCOMPARE(itemStates(playGround->scene()), defaultItems);
    }

    // A file of the gameboard on screen replaces its board as one step, which drops the redo
    // steps as any step does; Undo brings the board before it back.
    void fileOfCurrentGameboardIsOneStep()
    {
        writeFile(path(QStringLiteral("same.stickface")),
                  savedGame(headerV4, defaultTheme, record(70, 80, QStringLiteral("ring"), 5)));
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const QList<ItemState> decorated = itemStates(playGround->scene());
        QVERIFY(playGround->undoStack()->canRedo());
        QCOMPARE(playGround->loadBoard(path(QStringLiteral("same.stickface"))), LoadResult::Ok);
        QCOMPARE(itemStates(playGround->scene()),
                 (QList<ItemState> { { QPointF(70, 80), QStringLiteral("ring"), 5 } }));
        QCOMPARE(playGround->undoStack()->count(), 3);
        QVERIFY(!playGround->undoStack()->canRedo());
        QCOMPARE(playGround->scene()->items().size(), 2); // background and the loaded item
        playGround->undoStack()->undo();
        QCOMPARE(itemStates(playGround->scene()), decorated);
    }

    // A load of the gameboard on screen over a full board: the old items go off the board, kept
    // by the load's step; the view, the pictures assistive tools see and a put-down know only
    // the loaded ones. An item held is let go of first, so the step takes it off too, and Undo
    // brings the old board back whole.
    void replacingLoadLeavesOnlyTheNewBoard_data()
    {
        QTest::addColumn<bool>("holding");
        QTest::newRow("nothing held") << false;
        QTest::newRow("a placed item held") << true;
    }

    void replacingLoadLeavesOnlyTheNewBoard()
    {
        QFETCH(bool, holding);
        writeFile(path(u"same.stickface"_s),
                  savedGame(headerV4, defaultTheme,
                            record(200, 150, u"ring"_s, 40) + record(210, 160, u"red"_s, 7)));
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *playGround = playGroundOf(window);
        QList<QPointer<QGraphicsObject>> old;
        old.append(placeItem(playGround, u"red"_s, QPointF(30, 30), 101));
        old.append(placeItem(playGround, u"blue"_s, QPointF(60, 90), 102));
        const QPointer<QGraphicsObject> undone
            = placeItem(playGround, u"wide"_s, QPointF(90, 120), 103);
        playGround->undoStack()->undo(); // the wide item belongs to its undone step
        const QList<ItemState> before = itemStates(playGround->scene());
        QGraphicsScene *scene = playGround->scene();
        const auto click = [playGround](const QPointF &at) {
            QTest::mouseClick(playGround->viewport(), Qt::LeftButton, {},
                              playGround->mapFromScene(at));
        };
        if (holding) {
            click(QPointF(50, 50));
            QCOMPARE(playGround->pickedItem(), old.first().data());
        }

        QSignalSpy changed(playGround->boards(), &BoardSet::boardChanged);
        QCOMPARE(playGround->loadBoard(path(u"same.stickface"_s)), LoadResult::Ok);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!playGround->hand()->holding());
        QCOMPARE(itemStates(playGround->scene()),
                 (QList<ItemState> { { QPointF(200, 150), u"ring"_s, 40 },
                                     { QPointF(210, 160), u"red"_s, 7 } }));
        QCOMPARE(playGround->scene(), scene);
        QCOMPARE(playGround->scene()->items().size(), 3); // with the background
        QCOMPARE(playGround->boards()->undoGroup()->activeStack(), playGround->undoStack());
        QCOMPARE(playGround->undoStack()->count(), 3);
        QVERIFY(undone.isNull()); // its step was dropped, as by any step
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(playGround);
        QStringList onBoard;
        for (int i = 0; i < view->childCount(); ++i) {
            QAccessibleInterface *child = view->child(i);
            if (child->text(QAccessible::Description) != u"To pick up"_s)
                onBoard.append(child->text(QAccessible::Name) + u' '
                               + child->text(QAccessible::Description));
        }
        QCOMPARE(onBoard,
                 (QStringList { playGround->pictureName(u"red"_s) + u" On the board"_s,
                                playGround->pictureName(u"ring"_s) + u" On the board"_s }));

        // Put down where the loaded items overlap: on top of them.
        click(QPointF(360, 40)); // the palette's blue square
        click(QPointF(215, 165));
        const QList<ToDraw *> items = placedItems(playGround->scene());
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.first()->elementId(), u"blue"_s);
        QVERIFY(items.first()->zValue() > items.at(1)->zValue());
        QCOMPARE(playGround->scene()->itemAt(QPointF(215, 165), QTransform()), items.first());

        // Two Undos: the put-down, then the load, which brings the old board back whole.
        playGround->boards()->undoGroup()->undo();
        playGround->boards()->undoGroup()->undo();
        QCOMPARE(itemStates(playGround->scene()), before);
        QVERIFY(std::all_of(old.cbegin(), old.cend(),
                            [](const QPointer<QGraphicsObject> &item) { return !item.isNull(); }));
        while (playGround->boards()->undoGroup()->canRedo())
            playGround->boards()->undoGroup()->redo();
        QCOMPARE(placedItems(playGround->scene()), items);
    }

    // A header that reads but is none of the three versions is an old version; nothing
    // changes.
    // A header of an older or a newer version gets a message of its own; one that names no
    // version at all (empty, null, lower case, "V1", a space after it) is no saved game.
    // Either way nothing changes.
    void notASavedGame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LoadResult>("result");
        const QByteArray rest = utf16String(otherTheme) + record(1, 2, QStringLiteral("red"), 3);
        const auto headed = [&rest](const QString &header) { return utf16String(header) + rest; };
        const int newer = SavedGameCodec::newestVersion + 1;
        QTest::newRow("a newer version")
            << headed(QStringLiteral("StickafaceSaveGameV%1").arg(newer))
            << LoadResult::NewerVersion;
        QTest::newRow("a far newer version")
            << headed(QStringLiteral("StickafaceSaveGameV999999")) << LoadResult::NewerVersion;
        QTest::newRow("version 1")
            << headed(QStringLiteral("StickafaceSaveGameV1")) << LoadResult::OldVersion;
        QTest::newRow("version 0")
            << headed(QStringLiteral("StickafaceSaveGameV0")) << LoadResult::OldVersion;
        QTest::newRow("lower case")
            << headed(QStringLiteral("stickafacesavegamev4")) << LoadResult::Failed;
        QTest::newRow("trailing space")
            << headed(QStringLiteral("StickafaceSaveGameV4 ")) << LoadResult::Failed;
        QTest::newRow("V1") << headed(QStringLiteral("V1")) << LoadResult::Failed;
        QTest::newRow("no number")
            << headed(QStringLiteral("StickafaceSaveGameV")) << LoadResult::Failed;
        QTest::newRow("a leading zero")
            << headed(QStringLiteral("StickafaceSaveGameV04")) << LoadResult::Failed;
        QTest::newRow("empty header") << headed(QString(u""_s)) << LoadResult::Failed;
        QTest::newRow("null header") << be32(0xffffffff) + rest << LoadResult::Failed;
    }

    void notASavedGame()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(LoadResult, result);
        writeFile(path(QStringLiteral("notsaved.stickface")), bytes);
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const QList<ItemState> items = itemStates(playGround->scene());
        QCOMPARE(playGround->loadBoard(path(QStringLiteral("notsaved.stickface"))), result);
        QCOMPARE(playGround->currentGameboard(), defaultTheme);
        QCOMPARE(itemStates(playGround->scene()), items);
        QCOMPARE(playGround->undoStack()->count(), 3);
        QCOMPARE(playGround->undoStack()->index(), 2);
    }

    // A damaged file is refused, quickly, before anything changes: gameboard, board and
    // history stay as they were.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        const QByteArray head = utf16String(headerV4);
        const QByteArray name = utf16String(otherTheme);
        const QByteArray rec = record(40, 50, QStringLiteral("ring"), 6);
        const QByteArray rec2 = record(60, 70, QStringLiteral("red"), 7);
        const QString file = QStringLiteral("file");
        // A header that does not read at all: the file is damaged, not of another version.
        QTest::newRow("empty file") << QByteArray() << file;
        QTest::newRow("header length cut off") << head.left(3) << file;
        QTest::newRow("header cut off") << head.left(30) << file;
        QTest::newRow("header cut off, version 3") << utf16String(headerV3).left(41) << file;
        QTest::newRow("header of odd length") << be32(39) + head.mid(4, 39) + name << file;
        QTest::newRow("PNG picture") << pngBytes(Qt::red, QSize(8, 8)) << file;
        QTest::newRow("8-bit header text")
            << QByteArray("StickafaceSaveGameV4") + name + rec << file;
        QTest::newRow("text file") << QByteArray("hello\nworld\n") << file;
        QTest::newRow("header only") << head << file;
        QTest::newRow("header only, version 3") << utf16String(headerV3) << file;
        QTest::newRow("header only, version 2") << utf16String(headerV2) << file;
        QTest::newRow("name length cut off") << head + name.left(2) << file;
        QTest::newRow("name cut off") << head + name.left(14) << file;
        QTest::newRow("name of odd length") << head + be32(7) + QByteArray(7, 'a') + rec << file;
        QTest::newRow("name of huge length") << head + be32(0xfffffff0) + name + rec << file;
        QTest::newRow("record cut in x") << head + name + rec.left(5) << file;
        QTest::newRow("record cut in y") << head + name + rec.left(12) << file;
        QTest::newRow("record cut in id length") << head + name + rec.left(18) << file;
        QTest::newRow("record cut in id") << head + name + rec.left(23) << file;
        QTest::newRow("record cut in z") << head + name + rec.left(rec.size() - 1) << file;
        QTest::newRow("second record cut") << head + name + rec + rec2.left(30) << file;
        QTest::newRow("id of odd length")
            << head + name + beDouble(1) + beDouble(2) + be32(5) + "abcde" + beDouble(3) << file;
        QTest::newRow("id of huge length")
            << head + name + beDouble(1) + beDouble(2) + be32(0x7ffffffe) + rec << file;
        QTest::newRow("id longer than a name may be")
            << head + name + record(1, 2, QString(SavedGameCodec::maximumNameLength + 1, u'r'), 3)
            << file;
        QTest::newRow("gameboard name longer than a name may be")
            << head + utf16String(QString(SavedGameCodec::maximumNameLength + 1, u'o')) + rec
            << file;
        QTest::newRow("id of length 0xfffffffe")
            << head + name + beDouble(1) + beDouble(2) + be32(0xfffffffe) + rec << file;
        QTest::newRow("version 2 record cut")
            << withCarriageReturns(utf16String(headerV2) + name + rec.left(20)) << file;
        QTest::newRow("version 3 name cut")
            << utf16String(headerV3) + name.left(name.size() - 1) << file;
        QTest::newRow("no such file") << QByteArray() << QStringLiteral("missing");
        QTest::newRow("a folder") << QByteArray() << QStringLiteral("folder");
    }

    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QString file = path(QStringLiteral("damaged.stickface"));
        // All rows share this name, so a file from an earlier row would still be there when the
        // missing file is tested.
        QFile::remove(file);
        if (kind == QLatin1String("file"))
            writeFile(file, bytes);
        else if (kind == QLatin1String("folder"))
            file = m_dir.path();

        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        // The pointer is compared after the load: refusing a file must leave the very same scene
        // in place, not an equal one rebuilt.
        QGraphicsScene *scene = playGround->scene();
        const QList<ItemState> items = itemStates(scene);

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(playGround->loadBoard(file), LoadResult::Failed);
        // A huge length or a file with too many records has to be turned down without long reading
        // or allocating; two seconds leave room for slow machines.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(playGround->currentGameboard(), defaultTheme);
        QVERIFY(gameboardAction(&window, defaultTheme)->isChecked());
        QCOMPARE(playGround->scene(), scene);
        QCOMPARE(itemStates(scene), items);
        QCOMPARE(playGround->undoStack()->count(), 3);
        QCOMPARE(playGround->undoStack()->index(), 2);
    }

    // A record whose position or z-value is not a number, infinite or beyond any drawing is
    // refused when the file is read: "Could not load file.", and nothing changes. Just inside
    // the limits the file loads, and the board is drawn.
    void positionOutOfRange_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<bool>("loads");
        const double inf = qInf();
        const double nan = qQNaN();
        const double p = SavedGameCodec::maximumPosition;
        const double zMax = SavedGameCodec::maximumZValue;
        // The nearest double below the limit. Together with the rows exactly at the limit it pins
        // the allowed range as open at both ends: p itself is refused, the number next to it
        // loads.
        const double pIn = std::nextafter(p, 0.0);
        const double zIn = std::nextafter(zMax, 0.0);
        // NaN needs rows of its own because each ordered comparison with it is false, so a check
        // of the form "too large or too small" would let it pass.
        QTest::newRow("x NaN") << nan << 40.0 << 1.0 << false;
        QTest::newRow("y NaN") << 30.0 << nan << 1.0 << false;
        QTest::newRow("z NaN") << 30.0 << 40.0 << nan << false;
        QTest::newRow("x +inf") << inf << 40.0 << 1.0 << false;
        QTest::newRow("y -inf") << 30.0 << -inf << 1.0 << false;
        QTest::newRow("z +inf") << 30.0 << 40.0 << inf << false;
        QTest::newRow("z -inf") << 30.0 << 40.0 << -inf << false;
        // Finite and ordinary as numbers, yet refused: the limit lies at or below 3e9, and this
        // row and the next notice if it is raised past that.
        QTest::newRow("x 1e15") << 1e15 << 40.0 << 1.0 << false;
        QTest::newRow("x 3e9") << 3e9 << 40.0 << 1.0 << false;
        QTest::newRow("x at the limit") << p << 40.0 << 1.0 << false;
        QTest::newRow("x at minus the limit") << -p << 40.0 << 1.0 << false;
        QTest::newRow("y at the limit") << 30.0 << p << 1.0 << false;
        QTest::newRow("y at minus the limit") << 30.0 << -p << 1.0 << false;
        QTest::newRow("z at the limit") << 30.0 << 40.0 << zMax << false;
        QTest::newRow("z at minus the limit") << 30.0 << 40.0 << -zMax << false;
        QTest::newRow("x just inside") << pIn << 40.0 << 1.0 << true;
        QTest::newRow("x just inside, negative") << -pIn << 40.0 << 1.0 << true;
        QTest::newRow("y just inside") << 30.0 << pIn << 1.0 << true;
        QTest::newRow("y just inside, negative") << 30.0 << -pIn << 1.0 << true;
        QTest::newRow("z just inside") << 30.0 << 40.0 << zIn << true;
        QTest::newRow("z just inside, negative") << 30.0 << 40.0 << -zIn << true;
    }

    void positionOutOfRange()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        QFETCH(bool, loads);
        const QString file = path(QStringLiteral("range.stickface"));
        // A good record comes first, so a refusal also shows that the ring was not placed before
        // the second record was found to be bad. Unlike an unknown id, a bad number refuses the
        // whole file.
        writeFile(file,
                  savedGame(headerV4, defaultTheme,
                            record(60, 70, QStringLiteral("ring"), 2)
                                + record(x, y, QStringLiteral("red"), z)));
        ModalCatcher catcher;
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const QList<ItemState> before = itemStates(playGround->scene());
        window.openBoardFile(file);
        // Forces the window to be painted with the item just inside the limits, so trouble in
        // drawing such coordinates comes up here.
        playGround->grab();
        if (loads) {
            QCOMPARE(catcher.texts(), QStringList());
            // The two records of the file have replaced the decorated board.
            QCOMPARE(placedItems(playGround->scene()).size(), 2);
            const QList<ItemState> states = itemStates(playGround->scene());
            // Searched for instead of compared by index, since with z just inside either limit the
            // red item is above or below the ring.
            QVERIFY(states.contains(ItemState { QPointF(x, y), QStringLiteral("red"), z }));
            return;
        }
        QCOMPARE(catcher.texts(), QStringList { QStringLiteral("Could not load file.") });
        QCOMPARE(itemStates(playGround->scene()), before);
        QCOMPARE(playGround->undoStack()->count(), 3);
    }

    // A file none of whose records is a picture of its gameboard would only empty a board:
    // "Could not load file.", and the gameboard shown, its board and history stay.
    void fileOfNoPlaceablePictures()
    {
        const QString file = path(u"foreign.stickface"_s);
        writeFile(file,
                  savedGame(headerV4, otherTheme,
                            record(10, 20, u"nosuch"_s, 2) + record(30, 40, u"null"_s, 3)));
        ModalCatcher catcher;
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const QList<ItemState> before = itemStates(playGround->scene());
        window.openBoardFile(file);
        QCOMPARE(catcher.texts(), QStringList { u"Could not load file."_s });
        QCOMPARE(playGround->currentGameboard(), defaultTheme);
        QCOMPARE(itemStates(playGround->scene()), before);
        QCOMPARE(playGround->undoStack()->count(), 3);
    }

    // The writer's file of an empty board is the header and the name; it loads, switches to
    // its gameboard and empties that board as one step.
    void emptyBoardLoads()
    {
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(playGround->loadGameboard(otherTheme));
        placeItem(playGround, QStringLiteral("red"), QPointF(30, 30), 1);
        playGround->undoStack()->undo();
        const QString file = path(QStringLiteral("empty.stickface"));
        QVERIFY(playGround->boards()->saveBoard(file));
        QCOMPARE(readAll(file), savedGame(headerV4, otherTheme));
        playGround->undoStack()->redo();

        window.selectGameboard(defaultTheme);
        decorateBoard(playGround);
        const QList<ItemState> defaultItems = itemStates(playGround->scene());
        QGraphicsScene *defaultScene = playGround->scene();

        QCOMPARE(playGround->loadBoard(file), LoadResult::Ok);
        QCOMPARE(playGround->currentGameboard(), otherTheme);
        QVERIFY(gameboardAction(&window, otherTheme)->isChecked());
        QVERIFY(placedItems(playGround->scene()).isEmpty());
        QCOMPARE(playGround->undoStack()->count(), 2);
        playGround->boards()->undoGroup()->undo();
        QCOMPARE(placedItems(playGround->scene()).size(), 1);
        playGround->boards()->undoGroup()->redo();
        QCOMPARE(itemStates(defaultScene), defaultItems);

        // Also for the old versions.
        writeFile(path(QStringLiteral("empty3.stickface")), savedGame(headerV3, defaultTheme));
        QCOMPARE(playGround->loadBoard(path(QStringLiteral("empty3.stickface"))), LoadResult::Ok);
        QCOMPARE(playGround->currentGameboard(), defaultTheme);
        QVERIFY(placedItems(playGround->scene()).isEmpty());
        QCOMPARE(playGround->undoStack()->count(), 3);
    }

    // A save that cannot be completed returns false and leaves whatever was at the path,
    // and nothing else, in the folder. Root ignores permission bits, so the read-only folder
    // gets the immutable attribute when run as root; the file size limit stands for a full
    // disk.
    void failedSaveKeepsEarlierFile_data()
    {
        // The kind chooses the obstacle. The count sets the file size: a red record takes 34 bytes
        // and header and name together 86, so 50 items make 1,786 bytes and 2,000 make 68,086.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("itemCount");
        QTest::newRow("parent is a regular file") << QStringLiteral("parent-file") << 50;
        QTest::newRow("folder does not exist") << QStringLiteral("no-folder") << 50;
        QTest::newRow("path is a folder") << QStringLiteral("is-folder") << 50;
        QTest::newRow("read-only folder") << QStringLiteral("locked") << 50;
        // Small enough to stay in the write buffer until the end, and larger than it.
        QTest::newRow("disk full, small board") << QStringLiteral("full") << 50;
        QTest::newRow("disk full, large board") << QStringLiteral("full") << 2000;
    }

    void failedSaveKeepsEarlierFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, itemCount);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("saves"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray earlier
            = savedGame(headerV4, otherTheme, record(1, 2, QStringLiteral("red"), 3));
        QString file = folder + QStringLiteral("/game.stickface");
        writeFile(file, earlier);
        writeFile(folder + QStringLiteral("/plain"), "plain");
        if (kind == QLatin1String("parent-file"))
            file = folder + QStringLiteral("/plain/game.stickface");
        else if (kind == QLatin1String("no-folder"))
            file = folder + QStringLiteral("/missing/game.stickface");
        else if (kind == QLatin1String("is-folder"))
            QVERIFY(QDir().mkpath(file = folder + QStringLiteral("/sub")));
        const QStringList listing = folderListing(folder);

        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        for (int i = 0; i < itemCount; ++i)
            placeItem(playGround, QStringLiteral("red"), QPointF(i, i), i + 1);

        bool saved = true;
        if (kind == QLatin1String("locked")) {
            LockedFolder locked(folder);
            if (!locked.isLocked())
                QSKIP(qPrintable(
                    QStringLiteral("cannot make a read-only folder here (%1)").arg(locked.how)));
            saved = playGround->boards()->saveBoard(file);
        } else if (kind == QLatin1String("full")) {
            FileSizeLimit limit(64);
            QVERIFY(limit.isActive());
            saved = playGround->boards()->saveBoard(file);
        } else {
            saved = playGround->boards()->saveBoard(file);
        }
        QVERIFY(!saved);
        QCOMPARE(readAll(folder + QStringLiteral("/game.stickface")), earlier);
        QCOMPARE(folderListing(folder), listing);
        QVERIFY(folderListing(folder + QStringLiteral("/sub")).isEmpty());
    }

    // With no gameboard loaded at all, Save fails, New does nothing, and Load can still make
    // a gameboard current.
    void noGameboardLoaded_data()
    {
        // The expected result is carried as an int and compared with a cast. The messages are
        // empty in all three rows, because loadBoard() reports through its return value and leaves
        // message boxes to its caller.
        QTest::addColumn<QString>("gameboard");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("messages");
        // A gameboard that cannot be shown is not tried at all, and none is tried in its place.
        QTest::newRow("names a gameboard that loads")
            << otherTheme << int(LoadResult::Ok) << QStringList();
        QTest::newRow("names the broken default")
            << defaultTheme << int(LoadResult::Failed) << QStringList();
        QTest::newRow("names an unknown gameboard")
            << QStringLiteral("unknown.theme") << int(LoadResult::Failed) << QStringList();
    }

    void noGameboardLoaded()
    {
        QFETCH(QString, gameboard);
        QFETCH(int, result);
        QFETCH(QStringList, messages);
        writeFile(
            picsFolder() + defaultTheme,
            R"(<gameboard name="Broken" gameboard="missing.svg"><object name="red"/></gameboard>)");
        const QString file = path(QStringLiteral("load.stickface"));
        writeFile(file,
                  savedGame(headerV4, gameboard,
                            record(30, 40, QStringLiteral("ring"), 2)
                                + record(50, 60, QStringLiteral("blue"), 1)));

        ModalCatcher catcher;
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QCOMPARE(catcher.texts(),
                 QStringList { QStringLiteral("Error while loading the playground.") });
        catcher.messages.clear();
        QCOMPARE(playGround->currentGameboard(), QString());
        QCOMPARE(playGround->scene(), nullptr);
        QCOMPARE(playGround->undoStack(), nullptr);

        const QString saveTo = path(QStringLiteral("none.stickface"));
        QFile::remove(saveTo);
        QVERIFY(!playGround->boards()->saveBoard(saveTo));
        QVERIFY(!QFile::exists(saveTo));
        playGround->boards()->clearBoard();
        QVERIFY(QMetaObject::invokeMethod(&window, "fileNew"));
        QCOMPARE(playGround->currentGameboard(), QString());

        QCOMPARE(int(playGround->loadBoard(file)), result);
        QCOMPARE(catcher.texts(), messages);
        if (result == int(LoadResult::Ok)) {
            QCOMPARE(playGround->currentGameboard(), gameboard);
            QVERIFY(gameboardAction(&window, gameboard)->isChecked());
            QCOMPARE(itemStates(playGround->scene()),
                     (QList<ItemState> { { QPointF(30, 40), QStringLiteral("ring"), 2 },
                                         { QPointF(50, 60), QStringLiteral("blue"), 1 } }));
            QCOMPARE(playGround->undoStack()->count(), 1);
        } else {
            QCOMPARE(playGround->currentGameboard(), QString());
            QCOMPARE(playGround->scene(), nullptr);
            for (const QString &theme : { defaultTheme, otherTheme })
                QVERIFY(!gameboardAction(&window, theme)->isChecked());
        }
    }
};

// Supplies main(), which creates the application object and runs the private slots. The moc
// include after it is needed because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestSavedGame)
#include "tst_savedgame.moc"
