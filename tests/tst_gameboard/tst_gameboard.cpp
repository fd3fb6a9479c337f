// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionadd.h"
#include "actionmove.h"
#include "capturedlog.h"
#include "playground.h"
#include "safexml.h"
#include "testsupport.h"
#include "todraw.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// Writes pics/<file>: a theme with the given root tag, root attributes and content.
void writeTheme(const QString &file, const QString &attributes, const QString &content,
                const QString &root = QStringLiteral("gameboard"))
{
    // The three texts go into one arg() call, which fills all places in a single pass, so a
    // percent sign inside the content isn't taken for a place marker. %1 occurs twice and gives
    // both the opening and the closing tag. The file name is appended directly to picsFolder() and
    // may hold sub-folders, as in "sub/boards/nested.theme".
    writeFile(picsFolder() + file,
              QStringLiteral("<?xml version=\"1.0\"?>\n<%1 %2>\n%3\n</%1>\n")
                  .arg(root, attributes, content)
                  .toUtf8());
}

// Collects the messages of the debug channel while it lives.
struct DebugMessages
{
    // Empties the shared list before installing the handler, so texts() reports just what arrived
    // during this object's life. Every message type is kept and none is passed on to the earlier
    // handler.
    DebugMessages()
    {
        messages().clear();
        // qInstallMessageHandler() takes a plain function pointer, so the lambda can't capture
        // anything; that is why it reaches the list through the static messages().
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &text) {
                messages().append({ type, text });
            });
    }
    // Puts the earlier handler back. Handlers installed inside this object's life must be gone by
    // then, or they would be replaced out of order.
    ~DebugMessages() { qInstallMessageHandler(previous); }

    // One list for the whole process, not one per object: creating a second DebugMessages would
    // clear what the first has gathered.
    static QList<QPair<QtMsgType, QString>> &messages()
    {
        static QList<QPair<QtMsgType, QString>> list;
        return list;
    }
    // Filters the shared list by type and keeps the order of arrival.
    QStringList texts(QtMsgType type) const
    {
        QStringList result;
        for (const auto &message : messages())
            if (message.first == type)
                result.append(message.second);
        return result;
    }

    QtMessageHandler previous = nullptr;
};

} // namespace

// Tests how a PlayGround loads themes: which scene, undo stack, palette, background colour and
// view scale it ends up with, and what stays when a load fails. Qt Test runs each private slot as
// a test, and a slot named with _data supplies the rows for the slot of the same name without it.
// Most tests write their own theme into the pics folder first, then build a PlayArea, which starts
// with default_theme.theme loaded, and load the theme by name.
class TestGameboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { isolateSettings(); }
    // Qt Test calls this before every test function and again before every data row, which matters
    // because the tests write and delete files in the pics folder.
    void init() { resetToFixtureGameboards(); }

    // Scene and undo stack belong to a theme and outlive a switch to another one: coming back must
    // give the very same pointers, not equal copies.
    void cachedSceneAndStack()
    {
        PlayArea area;
        PlayGround *playGround = &area.view;
        QVERIFY(playGround);
        QCOMPARE(playGround->currentGameboard(), QStringLiteral("default_theme.theme"));
        QGraphicsScene *first = playGround->scene();
        QUndoStack *firstStack = playGround->undoStack();
        // The single item is the drawing's background; nothing has been placed yet.
        QCOMPARE(first->items().size(), 1);

        QVERIFY(playGround->loadGameboard(QStringLiteral("other.theme")));
        QVERIFY(playGround->scene() != first);
        QCOMPARE(playGround->backgroundBrush().color(), QColor(Qt::red));

        QVERIFY(playGround->loadGameboard(QStringLiteral("default_theme.theme")));
        QCOMPARE(playGround->scene(), first);
        QCOMPARE(playGround->undoStack(), firstStack);
        // The undo group has to follow the switch too, or undo would act on the board that is no
        // longer shown.
        QCOMPARE(playGround->boards()->undoGroup()->activeStack(), firstStack);
        QCOMPARE(first->items().size(), 1); // no second background item
    }

    // A theme that cannot be shown changes nothing on screen; the log of blipbuddy.data names
    // it and says why, once.
    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("theme");
        QTest::addColumn<QString>("reason");
        // Gives a theme with one valid object, which leaves the drawing as the only possible cause
        // of a refusal.
        const auto withDrawing = [](const char *drawing) {
            return QByteArray("<gameboard name=\"x\" gameboard=\"") + drawing
                + "\"><object name=\"red\"/></gameboard>";
        };
        // The text is ten characters long and ends inside the root tag, hence column 10.
        QTest::newRow("not xml") << QByteArray("<gameboard")
                                 << u"line 1, column 10: Premature end of document."_s;
        // The leading colon in the reason matters: it matches the colon after the file name, so
        // the words must follow the name directly. The next row's message has "it lists no
        // <object>" after a comma and would not match.
        QTest::newRow("no objects")
            << QByteArray(R"(<gameboard name="x" gameboard="fixture.svg"/>)")
            << u": lists no <object>"_s;
        // The root's name is mentioned here because there is no object either. With objects
        // present any root name is accepted, as the "nested, any root" row of palette_data()
        // shows.
        QTest::newRow("wrong root element")
            << QByteArray(R"(<html><body>fixture.svg</body></html>)")
            << u"not a gameboard: root element is <html>, and it lists no <object>"_s;
        QTest::newRow("no drawing attribute")
            << QByteArray(R"(<gameboard name="x"><object name="red"/></gameboard>)")
            << u"names no drawing"_s;
        QTest::newRow("missing drawing")
            << withDrawing("gone.svg") << u"names the drawing gone.svg, which is missing"_s;
        QTest::newRow("drawing is a folder")
            << withDrawing("sub") << u"names the drawing sub, which is not a file"_s;
        QTest::newRow("broken drawing")
            << withDrawing("broken.svg") << u"its drawing does not parse as SVG"_s;
        QTest::newRow("compressed drawing")
            << withDrawing("packed.svgz") << u"the drawing packed.svgz: compressed"_s;
        QTest::newRow("drawing naming an outside file")
            << withDrawing("linked.svg")
            << u"the drawing linked.svg: names an outside file (an image or a style sheet)"_s;
        QTest::newRow("drawing outside pics")
            << withDrawing("../outside.svg")
            << u"names the drawing ../outside.svg, which is outside the folder of gameboards"_s;
        // Pads a valid theme to one byte over the limit: 1048576 + 1 - size spaces are added,
        // giving 1048577 bytes. Blanks after the root element are legal XML, so size alone is the
        // reason for the refusal.
        QByteArray oversize = withDrawing("fixture.svg");
        oversize.append(SafeXml::fileSizeLimit + 1 - oversize.size(), ' ');
        QTest::newRow("oversize theme")
            << oversize << u"file too large (1048577 bytes, at most 1048576)"_s;
    }

    void failedLoadChangesNothing()
    {
        QFETCH(QByteArray, theme);
        QFETCH(QString, reason);
        // The helper files are written for every row, though a row's theme names at most one of
        // them.
        writeFile(picsFolder() + QStringLiteral("bad.theme"), theme);
        writeFile(picsFolder() + QStringLiteral("broken.svg"), "<svg");
        writeFile(picsFolder() + QStringLiteral("packed.svgz"), "\x1f\x8b\x08");
        writeFile(picsFolder() + QStringLiteral("linked.svg"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\"><image href=\"/dev/zero\"/></svg>");
        QVERIFY(QDir().mkpath(picsFolder() + QStringLiteral("sub")));
        // This drawing is a good one, the same text that other tests load successfully, so its
        // refusal can come only from where it lies.
        writeFile(picsFolder() + QStringLiteral("../outside.svg"), fixtureDrawing());
        PlayArea area;
        PlayGround *playGround = &area.view;
        QGraphicsScene *scene = playGround->scene();
        const QRectF background = playGround->backgroundRect();
        // Without this, two empty rectangles would compare equal below and prove nothing.
        QVERIFY(!background.isEmpty());

        // Created after the PlayArea, so that the count of one line covers the failed load alone
        // and not the start-up load.
        const CapturedLog log;
        QVERIFY(!playGround->loadGameboard(QStringLiteral("bad.theme")));
        // Has to come before first(), which must not be called on an empty list; a failed QCOMPARE
        // leaves the function.
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().first().startsWith(u"blipbuddy.data: Cannot use "_s + picsFolder()
                                                + u"bad.theme: "_s),
                 qPrintable(log.lines().first()));
        QVERIFY2(log.lines().first().contains(reason), qPrintable(log.lines().first()));
        QCOMPARE(playGround->currentGameboard(), QStringLiteral("default_theme.theme"));
        QCOMPARE(playGround->scene(), scene);
        QCOMPARE(playGround->backgroundRect(), background);
        // The renderer must still be the old board's, since the palette and the items on screen
        // draw through it.
        QVERIFY(playGround->renderer()->elementExists(QStringLiteral("red")));
    }

    // Each scene gets one background item: the whole drawing, at the origin, below
    // everything, through the shared renderer. Loading the same theme again reuses it all.
    void backgroundItemAndReload()
    {
        PlayArea area;
        PlayGround *playGround = &area.view;
        QGraphicsScene *scene = playGround->scene();
        QUndoStack *stack = playGround->undoStack();
        QCOMPARE(scene->items().size(), 1);
        // The cast gives null for an item of another type, so the next check also proves that the
        // background is a QGraphicsSvgItem.
        auto background = qgraphicsitem_cast<QGraphicsSvgItem *>(scene->items().first());
        QVERIFY(background);
        QCOMPARE(background->type(), int(QGraphicsSvgItem::Type));
        QCOMPARE(background->pos(), QPointF(0, 0));
        QCOMPARE(background->zValue(), 0.0);
        QVERIFY(!background->parentItem());
        // An empty element id makes the item draw the whole document rather than a single element
        // of it.
        QVERIFY(background->elementId().isEmpty());
        QCOMPARE(background->renderer(), playGround->renderer());
        // Two different areas: the scene covers the full 400 by 300 drawing, while
        // backgroundRect() is a smaller region inside it, starting at (20, 20).
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 400, 300));
        QCOMPARE(playGround->backgroundRect(), QRectF(20, 20, 240, 200));

        // Two reloads in a row: if each added its own background, the scene would hold three items
        // instead of one.
        QVERIFY(playGround->loadGameboard(QStringLiteral("default_theme.theme")));
        QVERIFY(playGround->loadGameboard(QStringLiteral("default_theme.theme")));
        QCOMPARE(playGround->scene(), scene);
        QCOMPARE(playGround->undoStack(), stack);
        QCOMPARE(scene->items().size(), 1);
        QCOMPARE(playGround->boards()->undoGroup()->stacks().size(), 1);
    }

    // Load A, place an item, load B, load A again: A's board and history come back as they
    // were, and B's are kept for its next load.
    void switchAndBack()
    {
        PlayArea area;
        PlayGround *playGround = &area.view;
        QGraphicsScene *sceneA = playGround->scene();
        QUndoStack *stackA = playGround->undoStack();
        auto item = new ToDraw;
        item->setElementId(QStringLiteral("red"));
        item->setPos(50, 50);
        item->setSharedRenderer(playGround->renderer());
        // The action takes ownership of the item and the stack takes ownership of the action.
        // Pushing runs the action at once, which puts the item into the scene. The raw pointer
        // stays usable below as long as the action remains on the stack.
        stackA->push(new ActionAdd(std::unique_ptr<ToDraw>(item), sceneA));

        QVERIFY(playGround->loadGameboard(QStringLiteral("other.theme")));
        QCOMPARE(playGround->currentGameboard(), QStringLiteral("other.theme"));
        QGraphicsScene *sceneB = playGround->scene();
        QUndoStack *stackB = playGround->undoStack();
        QVERIFY(sceneB != sceneA && stackB != stackA);
        // placedItems() leaves out the background, which is in the scene from the start.
        QVERIFY(placedItems(sceneB).isEmpty());
        QCOMPARE(playGround->boards()->undoGroup()->activeStack(), stackB);
        // Board A has a command to undo, but the group looks only at the active stack, and B's is
        // empty.
        QVERIFY(!playGround->boards()->undoGroup()->canUndo());

        QVERIFY(playGround->loadGameboard(QStringLiteral("default_theme.theme")));
        QCOMPARE(playGround->scene(), sceneA);
        QCOMPARE(placedItems(sceneA), QList<ToDraw *> { item });
        QCOMPARE(item->pos(), QPointF(50, 50));
        QCOMPARE(playGround->boards()->undoGroup()->activeStack(), stackA);
        QVERIFY(playGround->boards()->undoGroup()->canUndo());
        // Undo through the group, as opposed to the stack itself, shows that A is really the
        // active one. The item leaves the scene but isn't deleted, because the undone action stays
        // on the stack for a redo; so asking it for its scene is still valid.
        playGround->boards()->undoGroup()->undo();
        QVERIFY(!item->scene());
        QCOMPARE(stackB->count(), 0);
        QCOMPARE(playGround->backgroundBrush().color(), QColor(QStringLiteral("#336699")));

        QVERIFY(playGround->loadGameboard(QStringLiteral("other.theme")));
        QCOMPARE(playGround->scene(), sceneB);
        QCOMPARE(playGround->undoStack(), stackB);
        QCOMPARE(sceneB->items().size(), 1);
        // Four loads, counting the one at start-up, but two themes and hence two stacks.
        QCOMPARE(playGround->boards()->undoGroup()->stacks().size(), 2);
    }

    // The colour around the drawing: "#fff" when absent, white for anything that is no
    // colour.
    void backgroundColour_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("absent") << QString() << QColor(Qt::white);
        QTest::newRow("keyword") << "bgcolor=\"red\"" << QColor(Qt::red);
        QTest::newRow("keyword, mixed case") << "bgcolor=\"DarkGreen\"" << QColor(0, 100, 0);
        // Each digit is doubled: a, b, c become aa, bb, cc.
        QTest::newRow("three digits") << "bgcolor=\"#abc\"" << QColor(0xaa, 0xbb, 0xcc);
        QTest::newRow("six digits") << "bgcolor=\"#336699\"" << QColor(0x33, 0x66, 0x99);
        // Three digits per channel: fff for red, 000 for green and fff for blue make magenta.
        QTest::newRow("nine digits") << "bgcolor=\"#fff000fff\"" << QColor(Qt::magenta);
        QTest::newRow("empty") << "bgcolor=\"\"" << QColor(Qt::white);
        // Five digits fit no form that QColor reads, so this falls back to white like any other
        // unknown text.
        QTest::newRow("five digits") << "bgcolor=\"#12345\"" << QColor(Qt::white);
        QTest::newRow("not a colour") << "bgcolor=\"sparkly\"" << QColor(Qt::white);
    }

    void backgroundColour()
    {
        QFETCH(QString, attribute);
        QFETCH(QColor, colour);
        writeTheme(QStringLiteral("colour.theme"),
                   u"name=\"C\" gameboard=\"fixture.svg\" "_s + attribute,
                   QStringLiteral("<object name=\"red\"/>"));
        PlayArea area;
        PlayGround *playGround = &area.view;
        QVERIFY(playGround->loadGameboard(QStringLiteral("colour.theme")));
        // The style is checked as well because a brush without a pattern also carries a colour but
        // paints nothing.
        QCOMPARE(playGround->backgroundBrush().style(), Qt::SolidPattern);
        QCOMPARE(playGround->backgroundBrush().color(), colour);
    }

    // The scale of placed copies: 1 when absent, 0 for anything that is not a number.
    void objectScale_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<double>("scale");
        QTest::newRow("absent") << QString() << 1.0;
        QTest::newRow("half") << "scale=\"0.5\"" << 0.5;
        QTest::newRow("two") << "scale=\"2\"" << 2.0;
        QTest::newRow("exponent") << "scale=\"1.5e1\"" << 15.0;
        QTest::newRow("not a number") << "scale=\"big\"" << 0.0;
        // Numbers are read with a decimal point whatever the user's locale; "1,5" is neither 1.5
        // nor 1 but 0.
        QTest::newRow("decimal comma") << "scale=\"1,5\"" << 0.0;
        QTest::newRow("empty") << "scale=\"\"" << 0.0;
        QTest::newRow("zero") << "scale=\"0\"" << 0.0;
    }

    void objectScale()
    {
        QFETCH(QString, attribute);
        QFETCH(double, scale);
        writeTheme(QStringLiteral("scale.theme"),
                   QStringLiteral("name=\"S\" gameboard=\"fixture.svg\""),
                   u"<object name=\"ring\" sound=\"Ring\" "_s + attribute + u"/>"_s);
        PlayArea area;
        PlayGround *playGround = &area.view;
        QVERIFY(playGround->loadGameboard(QStringLiteral("scale.theme")));
        // value() returns a default entry for an unknown id, so this makes sure that the scale
        // compared next was read from the theme.
        QVERIFY(playGround->palette().contains(QStringLiteral("ring")));
        QCOMPARE(playGround->palette().value(QStringLiteral("ring")).scale, scale);
    }

    // The palette: every "object" element at any depth under a root of any name, in document
    // order, keeping only ids that the drawing has (one debug message for each other one);
    // an id listed twice keeps its last values.
    void palette_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("sounds"); // "id=sound", in key order
        QTest::addColumn<QStringList>("scales"); // "id=scale"
        QTest::addColumn<QStringList>("messages");

        // The theme lists red before blue, but the expected lists start with blue, since the
        // palette is sorted by id.
        QTest::newRow("flat") << "gameboard"
                              << "<object name=\"red\" sound=\"Red\"/>"
                                 "<object name=\"blue\" sound=\"Blue\" scale=\"0.5\"/>"
                              << QStringList { u"blue=Blue"_s, u"red=Red"_s }
                              << QStringList { u"blue=0.5"_s, u"red=1"_s } << QStringList();
        QTest::newRow("nested, any root")
            << "whatever"
            << "<group><object name=\"red\" sound=\"Red\"/></group>"
               "<a><b><c><object name=\"ring\" sound=\"Ring\" scale=\"2\"/></c></b></a>"
            << QStringList { u"red=Red"_s, u"ring=Ring"_s }
            << QStringList { u"red=1"_s, u"ring=2"_s } << QStringList();
        // The later entry replaces the earlier one whole: red ends with sound Last and scale 0.25,
        // and nothing of First or 3 is left.
        QTest::newRow("listed twice")
            << "gameboard"
            << "<object name=\"red\" sound=\"First\" scale=\"3\"/>"
               "<object name=\"blue\" sound=\"Blue\"/>"
               "<object name=\"red\" sound=\"Last\" scale=\"0.25\"/>"
            << QStringList { u"blue=Blue"_s, u"red=Last"_s }
            << QStringList { u"blue=1"_s, u"red=0.25"_s } << QStringList();
        // Ids are compared with case, so Red is not red. An object without a name counts as one
        // with an empty id, which explains the gap after "names" in the second message.
        QTest::newRow("missing elements")
            << "gameboard"
            << "<object name=\"nosuch\" sound=\"X\"/>"
               "<object name=\"red\" sound=\"Red\"/>"
               "<object sound=\"Nameless\"/>"
               "<object name=\"Red\" sound=\"Case\"/>"
            << QStringList { u"red=Red"_s } << QStringList { u"red=1"_s }
            << QStringList {
                   u"blipbuddy.playground: palette.theme names nosuch, which its drawing lacks"_s,
                   u"blipbuddy.playground: palette.theme names , which its drawing lacks"_s,
                   u"blipbuddy.playground: palette.theme names Red, which its drawing lacks"_s
               };
        // The load still succeeds, with an empty palette. This differs from a theme that lists no
        // object at all, which is refused.
        QTest::newRow("none exists")
            << "gameboard"
            << "<object name=\"gone\"/><object name=\"lost\"/>" << QStringList() << QStringList()
            << QStringList {
                   u"blipbuddy.playground: palette.theme names gone, which its drawing lacks"_s,
                   u"blipbuddy.playground: palette.theme names lost, which its drawing lacks"_s
               };
        QTest::newRow("no sound") << "gameboard"
                                  << "<object name=\"wide\"/>" << QStringList { u"wide="_s }
                                  << QStringList { u"wide=1"_s } << QStringList();
    }

    void palette()
    {
        QFETCH(QString, root);
        QFETCH(QString, content);
        QFETCH(QStringList, sounds);
        QFETCH(QStringList, scales);
        QFETCH(QStringList, messages);
        writeTheme(QStringLiteral("palette.theme"),
                   QStringLiteral("name=\"P\" gameboard=\"fixture.svg\""), content, root);
        PlayArea area;
        PlayGround *playGround = &area.view;
        bool loaded = false;
        QStringList logged;
        QStringList warnings;
        {
            // The block ends both captures before the checks run. What they caught is copied into
            // the outer variables first, as neither object exists afterwards.
            DebugMessages capture;
            const CapturedLog log;
            loaded = playGround->loadGameboard(QStringLiteral("palette.theme"));
            logged = log.lines();
            // The expected messages must turn up in the log; any plain warning or debug message
            // that reaches the handler instead fails the test at its end.
            warnings = capture.texts(QtWarningMsg) + capture.texts(QtDebugMsg);
        }
        QVERIFY(loaded);
        QCOMPARE(playGround->currentGameboard(), QStringLiteral("palette.theme"));
        QStringList gotSounds;
        for (auto it = playGround->palette().cbegin(); it != playGround->palette().cend(); ++it)
            gotSounds.append(it.key() + QLatin1Char('=') + it.value().sound);
        QCOMPARE(gotSounds, sounds);
        // Splits each entry at the equals sign: "blue=0.5" gives the id blue and the number 0.5.
        // An id that the palette lacks yields the fallback scale -1, which no row expects, so it
        // can't pass unnoticed.
        for (const QString &entry : scales) {
            const QString id = entry.section(QLatin1Char('='), 0, 0);
            QCOMPARE(playGround->palette().value(id, { QString(), QString(), -1 }).scale,
                     entry.section(QLatin1Char('='), 1).toDouble());
        }
        QCOMPARE(logged, messages);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The palette is rebuilt on every load: nothing of the previous board's stays in it.
    void paletteRebuilt()
    {
        writeTheme(QStringLiteral("small.theme"),
                   QStringLiteral("name=\"S\" gameboard=\"fixture.svg\""),
                   QStringLiteral("<object name=\"wide\" sound=\"W\"/>"));
        PlayArea area;
        PlayGround *playGround = &area.view;
        QCOMPARE(playGround->palette().keys(),
                 QStringList({ u"blue"_s, u"red"_s, u"ring"_s, u"wide"_s }));
        QVERIFY(playGround->loadGameboard(QStringLiteral("small.theme")));
        QCOMPARE(playGround->palette().keys(), QStringList { u"wide"_s });
        QVERIFY(playGround->loadGameboard(QStringLiteral("default_theme.theme")));
        QCOMPARE(playGround->palette().size(), 4);
        // The small theme sets no scale for ring, so 2 must have been read again from the default
        // theme.
        QCOMPARE(playGround->palette().value(QStringLiteral("ring")).scale, 2.0);
    }

    // A theme name with sub-folders is read from that sub-folder; its drawing is still named
    // relative to the pics folder. Both names are used as given.
    void subFolderNames()
    {
        // A decoy drawing beside the nested theme, of another size.
        writeFile(picsFolder() + QStringLiteral("sub/boards/fixture.svg"),
                  QByteArray(fixtureDrawing())
                      .replace("width=\"400\" height=\"300\" viewBox=\"0 0 400 300\"",
                               "width=\"200\" height=\"100\" viewBox=\"0 0 200 100\""));
        // The bare name fixture.svg could mean the decoy next to this theme, 200 by 100, or the
        // drawing in the pics folder, 400 by 300. The default size checked after the load tells
        // which was taken.
        writeTheme(QStringLiteral("sub/boards/nested.theme"),
                   QStringLiteral("name=\"N\" gameboard=\"fixture.svg\" bgcolor=\"red\""),
                   QStringLiteral("<object name=\"red\"/>"));
        writeFile(picsFolder() + QStringLiteral("art/board.svg"), fixtureDrawing());
        writeTheme(QStringLiteral("art.theme"),
                   QStringLiteral("name=\"A\" gameboard=\"art/board.svg\""),
                   QStringLiteral("<object name=\"ring\"/>"));
        PlayArea area;
        PlayGround *playGround = &area.view;
        QGraphicsScene *first = playGround->scene();

        QVERIFY(playGround->loadGameboard(QStringLiteral("sub/boards/nested.theme")));
        QCOMPARE(playGround->currentGameboard(), QStringLiteral("sub/boards/nested.theme"));
        QCOMPARE(playGround->renderer()->defaultSize(), QSize(400, 300));
        QCOMPARE(playGround->backgroundBrush().color(), QColor(Qt::red));
        QGraphicsScene *nested = playGround->scene();
        QVERIFY(nested != first);

        // Another board comes in between, so that returning to the nested theme tests the lookup
        // by its full name, folders included.
        QVERIFY(playGround->loadGameboard(QStringLiteral("art.theme")));
        QCOMPARE(playGround->palette().keys(), QStringList { u"ring"_s });
        QVERIFY(playGround->loadGameboard(QStringLiteral("sub/boards/nested.theme")));
        QCOMPARE(playGround->scene(), nested);
        // No theme exists under this shortened path. The load must fail rather than find the
        // nested theme by its last part, and the current scene must stay.
        QVERIFY(!playGround->loadGameboard(QStringLiteral("sub/nested.theme")));
        QCOMPARE(playGround->scene(), nested);
    }

    // The view centres the drawing, also when the background area reaches outside it and
    // items are placed there; a move there keeps its position exactly through undo and redo.
    void boardStaysPutWithItemsOutsideDrawing()
    {
        // Doubles the height of the background area from 200 to 400. Starting at y = 20 it now
        // ends at 420, well below the drawing's own lower edge at 300.
        writeFile(
            picsFolder() + QStringLiteral("low.svg"),
            QByteArray(fixtureDrawing())
                .replace("height=\"200\" fill=\"#ffffcc\"", "height=\"400\" fill=\"#ffffcc\""));
        writeTheme(QStringLiteral("low.theme"),
                   QStringLiteral("name=\"Low\" gameboard=\"low.svg\""),
                   QStringLiteral("<object name=\"red\"/>"));
        PlayArea area;
        PlayGround *playGround = &area.view;
        playGround->show();
        QVERIFY(QTest::qWaitForWindowExposed(playGround));
        QVERIFY(playGround->loadGameboard(QStringLiteral("low.theme")));
        QCOMPARE(playGround->backgroundRect(), QRectF(20, 20, 240, 400));
        // Where the drawing's corner sits in the view, taken once the window is exposed and the
        // theme loaded; later checks compare against it to notice any shift.
        const QPoint origin = playGround->mapFromScene(QPointF(0, 0));

        auto item = new ToDraw;
        item->setElementId(QStringLiteral("red"));
        // y = 350 lies below the drawing but still inside the background area.
        item->setPos(100, 350);
        item->setSharedRenderer(playGround->renderer());
        playGround->undoStack()->push(
            new ActionAdd(std::unique_ptr<ToDraw>(item), playGround->scene()));
        // The scene rectangle must be set explicitly to the drawing. A QGraphicsScene left to work
        // it out would grow to take in the item, and the view would centre on something larger.
        QCOMPARE(playGround->scene()->sceneRect(), QRectF(0, 0, 400, 300));
        // Lets pending scene and view updates run, so that a late shift would show in the next
        // check.
        QCoreApplication::processEvents();
        QCOMPARE(playGround->mapFromScene(QPointF(0, 0)), origin);

        // Pushing performs the move; the test never sets the position itself. The fractions 0.25
        // and 0.5 would be lost if the action rounded to whole units.
        playGround->undoStack()->push(new ActionMove(item, QPointF(150.25, 380.5), 7));
        QCOMPARE(item->pos(), QPointF(150.25, 380.5));
        playGround->undoStack()->undo();
        QCOMPARE(item->pos(), QPointF(100, 350));
        playGround->undoStack()->redo();
        QCOMPARE(item->pos(), QPointF(150.25, 380.5));
        QCOMPARE(playGround->mapFromScene(QPointF(0, 0)), origin);
    }

    // The whole drawing stays visible, centred and as large as the view allows with its
    // aspect ratio kept, at every size; there are never scroll bars.
    void fitInView_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        // The limiting side changes between steps for a 400 by 300 drawing: at 1000 by 320 the
        // height allows a scale of about 1.07, at 420 by 900 the width allows 1.05, and at 600 by
        // 600 the width allows 1.5.
        QTest::newRow("wide, then tall, then square")
            << QList<QSize> { QSize(1000, 320), QSize(420, 900), QSize(600, 600) };
        QTest::newRow("exact, then odd")
            << QList<QSize> { QSize(804, 604), QSize(1201, 401), QSize(457, 343) };
    }

    void fitInView()
    {
        QFETCH(QList<QSize>, sizes);
        // The same drawing at another aspect ratio, for a load into a view that keeps its size.
        writeFile(picsFolder() + QStringLiteral("long.svg"),
                  QByteArray(fixtureDrawing())
                      .replace("width=\"400\" height=\"300\" viewBox=\"0 0 400 300\"",
                               "width=\"800\" height=\"200\" viewBox=\"0 0 800 200\""));
        writeTheme(QStringLiteral("long.theme"),
                   QStringLiteral("name=\"L\" gameboard=\"long.svg\""),
                   QStringLiteral("<object name=\"red\"/>"));
        TopLevel window;
        auto playGround = playGroundOf(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Checks the view against a drawing of the given size: equal scale on both axes, no
        // rotation or shear, everything inside the view, equal margins and no scroll bars.
        auto checkFit = [&](const QSizeF &drawing) {
            const QSize size = playGround->size();
            const QTransform transform = playGround->transform();
            QVERIFY(qAbs(transform.m11() - transform.m22()) < 1e-9);
            QCOMPARE(transform.m12(), 0.0);
            const double best
                = qMin(size.width() / drawing.width(), size.height() / drawing.height());
            // The scale may fall up to 2 percent short of the best fit but never exceed it, which
            // would cut the drawing. With a best of 1.05 it must lie above 1.029.
            QVERIFY2(transform.m11() <= best && transform.m11() > best * 0.98,
                     qPrintable(QString::number(transform.m11())));
            const QPointF topLeft = playGround->mapFromScene(QPointF(0, 0));
            const QPointF bottomRight
                = playGround->mapFromScene(QPointF(drawing.width(), drawing.height()));
            QVERIFY(topLeft.x() >= 0 && topLeft.y() >= 0);
            QVERIFY(bottomRight.x() <= size.width() && bottomRight.y() <= size.height());
            // Left margin against right margin. mapFromScene() rounds to whole pixels, hence the
            // tolerance of 2.
            QVERIFY(qAbs(topLeft.x() - (size.width() - bottomRight.x())) <= 2);
            QVERIFY(qAbs(topLeft.y() - (size.height() - bottomRight.y())) <= 2);
            QVERIFY(!playGround->horizontalScrollBar()->isVisible());
            QVERIFY(!playGround->verticalScrollBar()->isVisible());
        };
        for (const QSize &size : sizes) {
            // The view can't be sized directly because the window's layout decides. The window
            // grows by what the view lacks: if the view is 500 wide and 1000 is wanted, the window
            // gets 500 more.
            window.resize(window.size() + size - playGround->size());
            QTRY_COMPARE(playGround->size(), size);
            checkFit(QSizeF(400, 300));
            // A failed QVERIFY inside the lambda returns from the lambda alone, so the loop has to
            // ask for the failure and stop by itself.
            if (QTest::currentTestFailed())
                return;
        }
        // The view keeps its size here, so the new scale must come from the load and not from a
        // resize. At 600 by 600 it goes from 1.5 to 0.75 for the 800 by 200 drawing.
        QVERIFY(playGround->loadGameboard(QStringLiteral("long.theme")));
        checkFit(QSizeF(800, 200));
        QVERIFY(playGround->loadGameboard(QStringLiteral("default_theme.theme")));
        checkFit(QSizeF(400, 300));
    }

    // Before any gameboard loads, a resize does nothing.
    void resizeWithoutGameboard()
    {
        // Both themes must be gone before the window is built, because its constructor already
        // tries to load one.
        QFile::remove(picsFolder() + QStringLiteral("default_theme.theme"));
        QFile::remove(picsFolder() + QStringLiteral("other.theme"));
        // Must exist before the window: the error is reported during construction, and its text is
        // checked right after it.
        ModalCatcher catcher;
        TopLevel window;
        auto playGround = playGroundOf(window);
        QCOMPARE(catcher.texts(), QStringList { u"Error while loading the playground."_s });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(700, 500);
        QCoreApplication::processEvents();
        // Scene and undo stack are null in this state and the theme name is empty, so code that
        // uses them has to allow for a view without a board.
        QVERIFY(!playGround->scene());
        QVERIFY(playGround->transform().isIdentity());
        QVERIFY(playGround->currentGameboard().isEmpty());
        QVERIFY(!playGround->undoStack());
    }
};

// Supplies main() with the application object that the widgets need. The moc output is included
// after it because a class with Q_OBJECT that is declared in a .cpp file has no header for moc to
// handle.
QTEST_MAIN(TestGameboard)
#include "tst_gameboard.moc"
