// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationaccessible.h"
#include "datafolders.h"
#include "firstframewatcher.h"
#include "ignorecontextmenueventfilter.h"
#include "keptboards.h"
#include "playground.h"
#include "testsupport.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointingDevice>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include <memory>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// An odd available size, so that halving it must round (801 / 2 = 400.5, 571 / 2 = 285.5).
const int screenWidth = 801;
const int screenHeight = 571;

// The position in this list feeds the red part of each fixture colour, so two names never share a
// colour. The eight names give reds from 20 to 195. An eleventh name, at index 10, would give 20 +
// 25 * 10 = 270, which QColor rejects as out of range.
const QStringList iconNames
    = { u"document-new"_s,     u"document-save"_s, u"document-open"_s, u"document-print"_s,
        u"application-exit"_s, u"edit-undo"_s,     u"edit-redo"_s,     u"view-fullscreen"_s };
// Listed smallest first, whereas the icon tests expect availableSizes() largest first.
const int iconSizes[] = { 16, 24, 32 };

// Every fixture icon file has a colour of its own, so a test can tell which file an icon shows.
QColor iconColour(const QString &baseName, int size)
{
    // Example: "document-open" has index 2, so its 24-pixel file gets QColor(70, 96, 99). A name
    // that is not in the list has index -1 and a red of -5, which makes an invalid colour, so pass
    // listed names only.
    return QColor(20 + 25 * int(iconNames.indexOf(baseName)), size * 4, 99);
}

// Writes one PNG for each name and size, 8 * 3 = 24 files such as "edit-undo-16.png", each a plain
// square of its iconColour(). init() calls it before every test, so a test may delete icon files
// without harming the next one.
void writeFixtureIcons()
{
    for (const QString &name : iconNames) {
        for (int size : iconSizes) {
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(iconColour(name, size));
            const QString path = iconsFolder() + name + QLatin1Char('-') + QString::number(size)
                + QLatin1String(".png");
            // A QVERIFY here would return from this helper but not from its caller. Ending the run
            // at once keeps a failed write from showing up later as a puzzling icon mismatch.
            if (!image.save(path))
                qFatal("cannot write %s", qPrintable(path));
        }
    }
}

// Writes a language with a single sound and the wave file it names; the sound's path is relative
// to the sounds folder. The tests look this language up in the Speech menu as "&Fixture".
void writeFixtureLanguage()
{
    writeFile(
        soundsFolder() + QStringLiteral("fixture.soundtheme"),
        R"(<soundtheme name="Fixture"><sound name="Red" file="Fixture/red.wav"/></soundtheme>)");
    writeFile(soundsFolder() + QStringLiteral("Fixture/red.wav"), wavBytes());
}

// Gives the window's toolbar, or null when there is not exactly one. A second toolbar therefore
// fails the callers instead of leaving them to check an arbitrary one.
QToolBar *toolBar(TopLevel &window)
{
    const auto bars = window.findChildren<QToolBar *>();
    return bars.size() == 1 ? bars.first() : nullptr;
}

// A left click at a point of the drawing, through the play area's viewport.
void clickScene(PlayGround *view, const QPointF &scenePoint)
{
    // mapFromScene() answers in viewport coordinates, so the click has to go to the viewport and
    // not to the view itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(scenePoint));
}

// Picks up the red palette square and puts it down in the background area.
void placeRed(PlayGround *view)
{
    // The first click picks the square up from the palette and the second puts it down. Together
    // they make one step in the undo history and one more item in the scene, which the tests below
    // count. The callers show their window first.
    clickScene(view, QPointF(300, 40));
    clickScene(view, QPointF(100, 100));
}

// Counts the context-menu events that reach the object it watches.
class ContextMenuSpy : public QObject
{
public:
    // Read directly by the test once the event has been sent.
    int count = 0;

protected:
    // Installed on the window, this sees a context-menu event only if the widget below neither
    // consumed it nor had it filtered away.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu)
            ++count;
        // Returning false lets the event carry on, so watching does not change what the window
        // does with it.
        return false;
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, so namesKeepThePaths() has to
// stay last. initTestCase() runs once at the start, and init() runs before every test function and
// again before every row of its table. A slot named with the suffix _data fills the table for the
// slot it is named after. Each test builds its own TopLevel, mostly after preparing the files and
// stored settings that the window reads while it is being built.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before all other slots. The settings are isolated before any window exists, and the
    // size check proves that the platform took the screen described in main(). windowSize() relies
    // on that odd size for its rounding.
    void initTestCase()
    {
        isolateSettings();
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(),
                 QSize(screenWidth, screenHeight));
    }

    // Called once, from the event loop, once the window is shown and exposed; never for a
    // window that goes first.
    void callAfterFirstFrame()
    {
        // Shared by both blocks: the first leaves it at 1, and the second expects it still to be
        // 1.
        int calls = 0;
        {
            QWidget window;
            window.resize(200, 100);
            window.show();
            FirstFrameWatcher::callAfterFirstFrame(&window, [&] { ++calls; });
            // The callback must not run inside the call that registers it, even though the window
            // has already been shown.
            QCOMPARE(calls, 0);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_COMPARE(calls, 1);
            // A second show and exposure must not bring a second call.
            window.hide();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Gives a wrongly repeated call time to arrive; comparing at once could pass before
            // the event loop had delivered it.
            QTest::qWait(20);
            QCOMPARE(calls, 1);
        }
        {
            // Held by pointer so that the window can be destroyed before the event loop runs
            // again, while its callback is still pending.
            auto window = std::make_unique<QWidget>();
            window->show();
            FirstFrameWatcher::callAfterFirstFrame(window.get(), [&] { ++calls; });
            window.reset();
            // A callback that outlived its window would fire during this wait and raise the count
            // to 2.
            QTest::qWait(20);
            QCOMPARE(calls, 1);
        }
    }

    // Rebuilds the boards, the icons and the language on disk. Tests that delete or overwrite such
    // files, for example default_theme.theme, depend on this to leave no trace for the next test
    // or the next data row.
    void init()
    {
        resetToFixtureGameboards();
        writeFixtureIcons();
        writeFixtureLanguage();
    }

    void windowParts()
    {
        TopLevel window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Blip Buddy"));
        QCOMPARE(window.centralWidget(), playGroundOf(window));
        QVERIFY(!window.parent());
        // Game Board entries and Speech entries (with No Sound) each in an exclusive group.
        const auto groups = window.findChildren<QActionGroup *>(Qt::FindDirectChildrenOnly);
        // The search covers direct children only, so a group owned by some widget inside the
        // window does not count here.
        QCOMPARE(groups.size(), 2);
        QAction *noSound = menuEntry(window, u"&Speech"_s, u"&No Sound"_s);
        QAction *language = menuEntry(window, u"&Speech"_s, u"&Fixture"_s);
        QAction *board = menuEntry(window, u"Game &Board"_s, u"&Default"_s);
        QVERIFY(noSound && language && board);
        // The first half rules out null. Without it, two actions that belong to no group at all
        // would compare equal and pass.
        QVERIFY(noSound->actionGroup() && noSound->actionGroup() == language->actionGroup());
        QVERIFY(board->actionGroup() && board->actionGroup() != noSound->actionGroup());
        for (QActionGroup *group : groups)
            QCOMPARE(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    }

    void menuBarOrder()
    {
        TopLevel window;
        QStringList titles;
        const auto actions = window.menuBar()->actions();
        for (QAction *action : actions) {
            // Every entry of the bar must open a menu; a plain action placed there would fail
            // here.
            QVERIFY(action->menu());
            titles.append(action->text());
        }
        QCOMPARE(
            titles,
            QStringList({ u"&Game"_s, u"&Edit"_s, u"Game &Board"_s, u"&Speech"_s, u"&Help"_s }));
        // Each menu has an Alt key of its own.
        QSet<QString> mnemonics;
        // mnemonic() turns "&Game" into Alt+G and "Game &Board" into Alt+B. The set drops repeats,
        // so its size equals the number of titles only when no two menus share a key. A title
        // without an ampersand gives an empty string, which also counts as one entry.
        for (const QString &title : std::as_const(titles))
            mnemonics.insert(QKeySequence::mnemonic(title).toString());
        QCOMPARE(mnemonics.size(), titles.size());

        // Nothing beyond the table below; the catalogue fills Game Board and follows No Sound.
        QCOMPARE(menuTitled(window, u"&Game"_s)->actions().size(), 13);
        // Together with the table in menuEntries_data() these counts pin the menus down: the table
        // finds a changed or missing entry, the count finds an added one.
        QCOMPARE(menuTitled(window, u"&Edit"_s)->actions().size(), 2);
        QCOMPARE(menuTitled(window, u"Game &Board"_s)->actions().size(), 2);
        const auto speech = menuTitled(window, u"&Speech"_s)->actions();
        // In order: No Sound, the fixture language, Sound Effects, a separator and Record Names.
        // Another installed language would move the entries after it, so the positions used here
        // hold for the one fixture language.
        QCOMPARE(speech.size(), 5);
        QCOMPARE(speech.at(1)->text(), QStringLiteral("&Fixture")); // no separator between
        QCOMPARE(speech.at(2)->text(), QStringLiteral("&Sound Effects")); // a letter left free
        QVERIFY(speech.at(2)->isCheckable() && speech.at(2)->isChecked());
        QVERIFY(speech.at(3)->isSeparator()); // the languages stand above Record Names
        QCOMPARE(menuTitled(window, u"&Help"_s)->actions().size(), 1);
    }

    void menuEntries_data()
    {
        // One row for each fixed entry, with its menu and its index there. The index counts
        // separators too, so adding an entry in the middle of a menu shifts the rows after it.
        // Game Board entries and languages come from the fixture files and have no rows.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text"); // empty for a separator
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("checkable");

        QTest::newRow("New") << "&Game" << 0 << "&New"
                             << "Ctrl+N"
                             << "document-new" << false;
        QTest::newRow("Load") << "&Game" << 1 << "&Load..."
                              << "Ctrl+O"
                              << "document-open" << false;
        QTest::newRow("separator 1") << "&Game" << 2 << ""
                                     << ""
                                     << "" << false;
        QTest::newRow("Save") << "&Game" << 3 << "&Save..."
                              << "Ctrl+S"
                              << "document-save" << false;
        QTest::newRow("Picture") << "&Game" << 4 << "Save &as Picture..."
                                 << ""
                                 << "" << false;
        QTest::newRow("separator 2") << "&Game" << 5 << ""
                                     << ""
                                     << "" << false;
        QTest::newRow("Print") << "&Game" << 6 << "&Print..."
                               << "Ctrl+P"
                               << "document-print" << false;
        QTest::newRow("separator 3") << "&Game" << 7 << ""
                                     << ""
                                     << "" << false;
        QTest::newRow("Make a Board") << "&Game" << 8 << "&Make a Board..."
                                      << ""
                                      << "" << false;
        QTest::newRow("Remove This Board") << "&Game" << 9 << "&Remove This Board..."
                                           << ""
                                           << "" << false;
        QTest::newRow("Child Lock") << "&Game" << 10 << "&Child Lock"
                                    << ""
                                    << "" << false;
        QTest::newRow("separator 4") << "&Game" << 11 << ""
                                     << ""
                                     << "" << false;
        QTest::newRow("Quit") << "&Game" << 12 << "&Quit"
                              << "Ctrl+Q"
                              << "application-exit" << false;
        QTest::newRow("Undo") << "&Edit" << 0 << "&Undo"
                              << "Ctrl+Z"
                              << "edit-undo" << false;
        QTest::newRow("Redo") << "&Edit" << 1 << "&Redo"
                              << "Ctrl+Shift+Z"
                              << "edit-redo" << false;
        // The Speech rows skip positions 1 and 3, which hold the fixture language and the
        // separator; menuBarOrder() checks those two.
        QTest::newRow("No Sound") << "&Speech" << 0 << "&No Sound"
                                  << ""
                                  << "" << true;
        QTest::newRow("Sound Effects") << "&Speech" << 2 << "&Sound Effects"
                                       << ""
                                       << "" << true;
        QTest::newRow("Record Names") << "&Speech" << 4 << "&Record Names..."
                                      << ""
                                      << "" << false;
        QTest::newRow("About") << "&Help" << 0 << "&About"
                               << ""
                               << "" << false;
    }

    void menuEntries()
    {
        QFETCH(QString, menu);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, icon);
        QFETCH(bool, checkable);

        TopLevel window;
        QMenu *m = menuTitled(window, menu);
        QVERIFY(m);
        // QList::at() must not be given an index past the end, so a menu that is too short fails
        // here instead of crashing on the next line.
        QVERIFY(position < m->actions().size());
        QAction *action = m->actions().at(position);
        // An empty text marks a separator row. The other columns mean nothing for a separator, so
        // the test ends here.
        if (text.isEmpty()) {
            QVERIFY(action->isSeparator());
            return;
        }
        QVERIFY(!action->isSeparator());
        QCOMPARE(action->text(), text);
        // PortableText reads "Ctrl+N" the same way on every platform and in every language. For an
        // empty shortcut this is an empty key sequence, which equals that of an action without a
        // key.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut, QKeySequence::PortableText));
        // Quit and Redo also take the platform's keys for them, after their own.
        const QHash<QString, QKeySequence::StandardKey> standard {
            { QStringLiteral("&Quit"), QKeySequence::Quit },
            { QStringLiteral("&Redo"), QKeySequence::Redo },
        };
        // Builds the expected key list in order: the table's own shortcut first, then the
        // platform's keys that are not in the list yet. For "&Redo" it starts with Ctrl+Shift+Z,
        // and if the platform also names Ctrl+Shift+Z that key is not added twice. The order
        // matters because shortcut() reports the first key of the list.
        QList<QKeySequence> keys;
        if (!shortcut.isEmpty())
            keys.append(QKeySequence(shortcut, QKeySequence::PortableText));
        // Texts other than Quit and Redo fall back to UnknownKey, which has no bindings. For
        // "&Save..." the expected list is therefore just Ctrl+S.
        const auto platform
            = QKeySequence::keyBindings(standard.value(text, QKeySequence::UnknownKey));
        for (const QKeySequence &key : platform) {
            if (!keys.contains(key))
                keys.append(key);
        }
        QCOMPARE(action->shortcuts(), keys);
        QCOMPARE(action->isCheckable(), checkable);
        // Undo and Redo wait for a change, Remove This Board for a board of the user's own.
        QVERIFY(action->isEnabled() || text == u"&Undo"_s || text == u"&Redo"_s
                || text == u"&Remove This Board..."_s);
        // A row without an icon name demands a null icon, so a stray picture on such an entry
        // fails as well.
        if (icon.isEmpty()) {
            QVERIFY(action->icon().isNull());
            return;
        }
        // All three files, added largest first, each shown at its own size.
        QCOMPARE(action->icon().availableSizes(),
                 QList<QSize>({ QSize(32, 32), QSize(24, 24), QSize(16, 16) }));
        for (int size : iconSizes) {
            // The screen set up in main() has a pixel ratio of 1, so a pixmap asked for at 24 by
            // 24 has exactly 24 by 24 pixels.
            const QImage image = action->icon().pixmap(QSize(size, size)).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // The centre pixel identifies the file. For "document-print" at size 32 it must be
            // QColor(95, 128, 99); a scaled copy of the 16-pixel file would show 64 as its green
            // and fail.
            QCOMPARE(image.pixelColor(size / 2, size / 2), iconColour(icon, size));
        }
    }

    // Each entry reaches its own command: the dialog it opens tells which one ran.
    void entriesRunTheirCommands_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("text");
        // What the command is expected to open: the kind of dialog, followed by a file pattern or
        // a message title. Empty means that no dialog may appear at all.
        QTest::addColumn<QString>("seen");
        QTest::newRow("Load") << "&Game"
                              << "&Load..."
                              << "open *.stickface";
        QTest::newRow("Save") << "&Game"
                              << "&Save..."
                              << "save *.stickface";
        QTest::newRow("Picture") << "&Game"
                                 << "Save &as Picture..."
                                 << "save *.png";
        QTest::newRow("Print") << "&Game"
                               << "&Print..."
                               << "print";
        QTest::newRow("About") << "&Help"
                               << "&About"
                               << "message Blip Buddy";
        QTest::newRow("New") << "&Game"
                             << "&New"
                             << "";
    }

    void entriesRunTheirCommands()
    {
        QFETCH(QString, menu);
        QFETCH(QString, text);
        QFETCH(QString, seen);

        TopLevel window;
        window.show();
        // The clicks of placeRed() need a window that is really on screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGroundOf(window);
        placeRed(view);
        // The drawing itself counts as one item and the placed square as the second.
        QCOMPARE(view->scene()->items().size(), 2);

        QStringList dialogs;
        ModalCatcher catcher;
        // Turns each dialog into a short text for comparing with the "seen" column, then cancels
        // it, so no file is written and nothing is printed.
        catcher.dialogHandler = [&dialogs](QWidget *modal) {
            if (auto files = qobject_cast<QFileDialog *>(modal)) {
                const bool open = files->acceptMode() == QFileDialog::AcceptOpen;
                QString filter = files->nameFilters().join(QLatin1Char(' '));
                // Keeps only the first pattern of the name filters: "Some text (*.png)" becomes
                // "*.png". The wording of the filter can then change without touching the table.
                filter = QRegularExpression(QStringLiteral("\\*\\.\\w+")).match(filter).captured();
                dialogs.append((open ? QStringLiteral("open ") : QStringLiteral("save ")) + filter);
            } else if (qobject_cast<QPrintDialog *>(modal)) {
                dialogs.append(QStringLiteral("print"));
            } else {
                // A dialog of an unexpected kind is recorded by its class name, so the failed
                // comparison says what turned up.
                dialogs.append(QString::fromLatin1(modal->metaObject()->className()));
            }
            // The cast is unchecked, so it holds only while everything that reaches this handler
            // is a QDialog.
            static_cast<QDialog *>(modal)->reject();
        };
        QAction *action = menuEntry(window, menu, text);
        QVERIFY(action);
        action->trigger();
        // Message boxes are read from the catcher's own list and not in the handler, so they are
        // added after any dialogs. The checks directly after trigger() count on the command having
        // finished by then.
        for (const ModalCatcher::Message &message : std::as_const(catcher.messages))
            dialogs.append(QStringLiteral("message ") + message.title);
        // An empty "seen" must become an empty list; a list holding one empty string would not
        // equal it.
        QCOMPARE(dialogs, seen.isEmpty() ? QStringList() : QStringList { seen });
        // Only New clears the board; a cancelled dialog leaves it alone.
        QCOMPARE(view->scene()->items().size(), text == u"&New"_s ? 1 : 2);
    }

    void missingIconFilesAreNotReported()
    {
        for (int size : iconSizes)
            QFile::remove(iconsFolder() + QStringLiteral("edit-undo-%1.png").arg(size));
        // Only the middle size goes, so the icon has to keep the files on both sides of the gap.
        QFile::remove(iconsFolder() + QStringLiteral("document-new-24.png"));
        // Created before the window, because a complaint about missing files would come while the
        // window is being built.
        ModalCatcher catcher;
        TopLevel window;
        QCOMPARE(catcher.messages.size(), 0);
        // All three gone: no picture at all.
        QIcon undo = menuEntry(window, u"&Edit"_s, u"&Undo"_s)->icon();
        QVERIFY(undo.availableSizes().isEmpty());
        QVERIFY(undo.pixmap(QSize(16, 16)).isNull());
        QVERIFY(undo.pixmap(QSize(32, 32)).isNull());
        // One gone: the icon lacks only that size.
        QCOMPARE(menuEntry(window, u"&Game"_s, u"&New"_s)->icon().availableSizes(),
                 QList<QSize>({ QSize(32, 32), QSize(16, 16) }));
    }

    void toolBarContents()
    {
        TopLevel window;
        QToolBar *bar = toolBar(window);
        QVERIFY(bar);
        QVERIFY(!bar->isMovable());
        QVERIFY(bar->windowTitle().isEmpty());

        const auto actions = bar->actions();
        // Sixteen includes the four separators at 1, 6, 9 and 14. The indices below, and the 15
        // used in fullScreenToggle(), depend on this layout.
        QCOMPARE(actions.size(), 16);
        QCOMPARE(actions.at(0)->objectName(), u"boardChooserAction"_s);
        QCOMPARE(actions.at(0)->toolTip(), u"Choose a Board"_s);
        // The size is read as a property, so the test need not know the class of the button.
        QCOMPARE(bar->widgetForAction(actions.at(0))->property("iconSize").toSize(), QSize(48, 48));
        QVERIFY(actions.at(1)->isSeparator());
        // The comparison is of pointers: toolbar and menu must share one QAction, so that enabling
        // or disabling it shows in both places.
        QCOMPARE(actions.at(2), menuEntry(window, u"&Game"_s, u"&New"_s));
        QCOMPARE(actions.at(3)->objectName(), u"keepInGalleryAction"_s);
        QCOMPARE(actions.at(4)->objectName(), u"galleryAction"_s);
        QCOMPARE(actions.at(5), menuEntry(window, u"&Game"_s, u"&Print..."_s));
        QVERIFY(actions.at(6)->isSeparator());
        QCOMPARE(actions.at(7), menuEntry(window, u"&Edit"_s, u"&Undo"_s));
        QCOMPARE(actions.at(8), menuEntry(window, u"&Edit"_s, u"&Redo"_s));
        QVERIFY(actions.at(9)->isSeparator());
        QVERIFY(actions.at(2) && actions.at(5) && actions.at(7) && actions.at(8));

        // Bigger, Smaller, Mirror, Turn: grey while there is nothing to change.
        QStringList looks;
        // Indices 10 to 13 are the four buttons that change a picture. No picture is selected in a
        // window just opened, so all four must be disabled.
        for (int i = 10; i < 14; ++i) {
            looks.append(actions.at(i)->text());
            QVERIFY(!actions.at(i)->isEnabled());
        }
        QCOMPARE(looks, QStringList({ u"Bigger"_s, u"Smaller"_s, u"Mirror"_s, u"Turn"_s }));
        QVERIFY(actions.at(14)->isSeparator());

        QAction *fullScreen = actions.at(15);
        QCOMPARE(fullScreen->text(), QStringLiteral("Show Full Screen"));
        QVERIFY(fullScreen->isCheckable());
        QVERIFY(!fullScreen->isChecked());
        QCOMPARE(fullScreen->shortcut(), QKeySequence(Qt::Key_F11));
        QCOMPARE(fullScreen->icon().pixmap(QSize(24, 24)).toImage().pixelColor(12, 12),
                 iconColour(u"view-fullscreen"_s, 24));
        // In no menu.
        const auto menus = window.findChildren<QMenu *>();
        // As the action is in no menu, the toolbar and F11 are the ways to it that this test pins
        // down.
        for (QMenu *menu : menus)
            QVERIFY(!menu->actions().contains(fullScreen));
    }

    void undoRedoBeforeAnyGameboard()
    {
        // A parseable default theme whose drawing is missing: no gameboard loads at start.
        writeFile(
            picsFolder() + QStringLiteral("default_theme.theme"),
            R"(<gameboard name="&amp;Default" gameboard="late.svg"><object name="red" sound="Red" scale="1"/></gameboard>)");
        ModalCatcher catcher;
        TopLevel window;
        // The drawing is missing, so the window reports this one error but still gets built.
        QCOMPARE(catcher.texts(), QStringList({ u"Error while loading the playground."_s }));
        PlayGround *view = playGroundOf(window);
        QVERIFY(view->currentGameboard().isEmpty());
        QAction *undo = menuEntry(window, u"&Edit"_s, u"&Undo"_s);
        QAction *redo = menuEntry(window, u"&Edit"_s, u"&Redo"_s);
        // With no gameboard there is no history to follow yet, and both actions keep the enabled
        // state they were created with.
        QVERIFY(undo->isEnabled());
        QVERIFY(redo->isEnabled());
        // Must be harmless although the actions are enabled: neither call may crash or change the
        // enabled state.
        undo->trigger(); // nothing to undo: no active stack
        redo->trigger();
        QVERIFY(undo->isEnabled());
        QVERIFY(redo->isEnabled());

        // The first gameboard, with an empty history, disables both.
        writeFile(picsFolder() + QStringLiteral("late.svg"), fixtureDrawing());
        // The drawing exists by now, so the very theme that failed at the start loads, and its
        // empty history takes over both actions.
        window.selectGameboard(QStringLiteral("default_theme.theme"));
        QCOMPARE(view->currentGameboard(), QStringLiteral("default_theme.theme"));
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QToolBar *bar = toolBar(window);
        // The toolbar buttons must follow the actions and not keep a state of their own.
        QVERIFY(!bar->widgetForAction(undo)->isEnabled());
        QVERIFY(!bar->widgetForAction(redo)->isEnabled());
    }

    void undoRedoFollowTheHistory()
    {
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGroundOf(window);
        QAction *undo = menuEntry(window, u"&Edit"_s, u"&Undo"_s);
        QAction *redo = menuEntry(window, u"&Edit"_s, u"&Redo"_s);
        QToolBar *bar = toolBar(window);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        placeRed(view);
        // Picking up and putting down count as a single step, not two.
        QCOMPARE(view->undoStack()->count(), 1);
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QVERIFY(bar->widgetForAction(undo)->isEnabled());

        undo->trigger();
        // Undo moves the index back but keeps the step, which is why Redo becomes available.
        QCOMPARE(view->undoStack()->index(), 0);
        QCOMPARE(view->scene()->items().size(), 1); // only the drawing
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        QVERIFY(bar->widgetForAction(redo)->isEnabled());

        redo->trigger();
        QCOMPARE(view->undoStack()->index(), 1);
        QCOMPARE(view->scene()->items().size(), 2);
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        // Each gameboard has a history of its own.
        window.selectGameboard(QStringLiteral("other.theme"));
        // The other board has no steps yet, so both actions go grey although the first board still
        // has one.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        // Coming back restores the first board's state: switching boards must neither clear nor
        // merge the histories.
        window.selectGameboard(QStringLiteral("default_theme.theme"));
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
    }

    void undoRedoShortcuts()
    {
        TopLevel window;
        window.show();
        // Key shortcuts work only in the active window, so the test activates the window and waits
        // before it sends any keys.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        PlayGround *view = playGroundOf(window);
        placeRed(view);
        placeRed(view);
        // Two steps leave room to go back twice and forward once, and to end between the two.
        QCOMPARE(view->undoStack()->index(), 2);

        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(view->undoStack()->index(), 1);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(view->undoStack()->index(), 0);
        QCOMPARE(view->scene()->items().size(), 1);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(view->undoStack()->index(), 1);
        QCOMPARE(view->scene()->items().size(), 2);
        // Shift alone is not Redo's key, nor does plain Z do anything.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ShiftModifier);
        // The index is 1 out of 2 here, so both an undo and a redo are possible and a stray
        // reaction to either key would move it.
        QTest::keyClick(&window, Qt::Key_Z);
        QCOMPARE(view->undoStack()->index(), 1);
    }

    void contextMenuFilter_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("rightClick"); // a real click through the window, or the event
        QTest::addColumn<bool>("consumed");
        // Four targets, each tried in two ways, give eight rows.
        for (bool rightClick : { false, true }) {
            const char *how = rightClick ? "right click" : "event";
            QTest::addRow("toolbar, %s", how) << "toolbar" << rightClick << true;
            QTest::addRow("toolbar button, %s", how) << "toolbar button" << rightClick << true;
            QTest::addRow("play area, %s", how) << "play area" << rightClick << false;
            QTest::addRow("menu bar, %s", how) << "menu bar" << rightClick << false;
        }
    }

    void contextMenuFilter()
    {
        QFETCH(QString, target);
        QFETCH(bool, rightClick);
        QFETCH(bool, consumed);

        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolBar *bar = toolBar(window);
        // Turns the name from the table into a widget; any name not matched before the last branch
        // ends up as the menu bar.
        QWidget *widget = target == u"toolbar"_s ? static_cast<QWidget *>(bar)
            : target == u"toolbar button"_s
            ? bar->widgetForAction(menuEntry(window, u"&Game"_s, u"&Print..."_s))
            : target == u"play area"_s ? static_cast<QWidget *>(playGroundOf(window))
                                       : static_cast<QWidget *>(window.menuBar());
        QVERIFY(widget);
        // An event that the filter lets through goes on up to the window, which opens its
        // toolbar menu for the toolbar or the menu bar.
        ContextMenuSpy windowSpy;
        // The spy sits on the window and not on the target, so it counts the events that travelled
        // all the way up.
        window.installEventFilter(&windowSpy);

        // Three pixels from the right edge, halfway down, is bare toolbar; its centre could lie on
        // a button, which is a separate row.
        const QPoint pos = target == u"toolbar"_s ? QPoint(bar->width() - 3, bar->height() / 2)
                                                  : widget->rect().center();
        if (rightClick) {
            // Sent to the native window, so Qt itself finds the widget under the point and creates
            // the context-menu event, as it does for a real mouse. The position must therefore be
            // in window coordinates.
            QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                              widget->mapTo(&window, pos));
        } else {
            // The other way skips the mouse and hands the finished event straight to the widget.
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
            QApplication::sendEvent(widget, &event);
        }
        QCOMPARE(windowSpy.count, consumed ? 0 : 1);
        QWidget *popup = QApplication::activePopupWidget();
        // Only the menu bar row ends with a popup. The toolbar's events are stopped before the
        // window, and an event from the play area reaches the window but opens nothing there.
        QCOMPARE(popup != nullptr, target == u"menu bar"_s);
        // An open popup would grab the input of the rows that follow.
        if (popup)
            popup->close();
    }

    void noSoundWhileChecked_data()
    {
        QTest::addColumn<bool>("languageLoaded");
        QTest::newRow("no language (first run)") << false;
        QTest::newRow("language loaded") << true;
    }

    void noSoundWhileChecked()
    {
        QFETCH(bool, languageLoaded);
        // Stored before the window is built, because the window takes its sound state from the
        // settings at the start.
        if (languageLoaded) {
            putStored(QStringLiteral("Sound"), QStringLiteral("on"));
            putStored(QStringLiteral("Language"), QStringLiteral("fixture.soundtheme"));
        }
        TopLevel window;
        QAction *noSound = menuEntry(window, u"&Speech"_s, u"&No Sound"_s);
        QAction *language = menuEntry(window, u"&Speech"_s, u"&Fixture"_s);
        QVERIFY(noSound && language);
        // With nothing stored, No Sound starts checked and sound is off; with a stored language it
        // is the other way round.
        QCOMPARE(noSound->isChecked(), !languageLoaded);
        QCOMPARE(window.soundEnabled(), languageLoaded);
        if (languageLoaded) {
            QVERIFY(language->isChecked());
            noSound->trigger();
            QVERIFY(noSound->isChecked());
            QVERIFY(!language->isChecked());
            QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("off"));
        }

        // Triggered again while checked: stays checked and the slot still writes.
        putStored(QStringLiteral("Sound"), QStringLiteral("marker"));
        // Triggering an exclusive action that is already checked emits triggered() but not
        // toggled(). The "marker" text is neither "on" nor "off", so finding "off" afterwards
        // proves that this trigger wrote it.
        noSound->trigger();
        QVERIFY(noSound->isChecked());
        QVERIFY(!window.soundEnabled());
        QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("off"));
        // Switching the sound off must leave the chosen language stored; on a first run none has
        // been chosen and the value stays empty.
        QCOMPARE(stored(QStringLiteral("Language")),
                 languageLoaded ? QStringLiteral("fixture.soundtheme") : QString());
    }

    // The first start is maximized, for small hands; left, the window has half the screen.
    void windowSize()
    {
        TopLevel window;
        const QRect available = window.screen()->availableGeometry();
        // Dividing by 2.0 keeps the halves, so 400.5 becomes 401 and 285.5 becomes 286. Integer
        // division would give 400 and 285.
        const QSize half(qRound(available.width() / 2.0), qRound(available.height() / 2.0));
        QCOMPARE(half, QSize(401, 286)); // halves round up
        // The state is already set before the window is shown.
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isMaximized());
        window.showNormal();
        // The new size arrives through the event loop, so the check is repeated until it holds or
        // times out.
        QTRY_COMPARE(window.size(), half);
    }

    void fullScreenToggle_data()
    {
        QTest::addColumn<bool>("maximisedBefore");
        QTest::newRow("from normal") << false;
        QTest::newRow("from maximised") << true;
    }

    void fullScreenToggle()
    {
        QFETCH(bool, maximisedBefore);
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (maximisedBefore) {
            window.showMaximized();
            QVERIFY(window.isMaximized());
        } else {
            // Needed because the first start is maximized; without it both rows would test the
            // same case.
            window.showNormal();
        }
        // Index 15 is the full-screen action, as toolBarContents() checks. value() gives null for
        // a shorter toolbar, which the next line catches, where at() would not be allowed.
        QAction *fullScreen = toolBar(window)->actions().value(15);
        QVERIFY(fullScreen);

        fullScreen->trigger();
        QVERIFY(fullScreen->isChecked());
        QVERIFY(window.isFullScreen());
        // Full screen covers the whole screen, hence geometry() here and not availableGeometry()
        // as in windowSize().
        QTRY_COMPARE(window.size(), window.screen()->geometry().size());

        fullScreen->trigger();
        QVERIFY(!fullScreen->isChecked());
        QVERIFY(!window.isFullScreen());
        // Back as it was: a maximized window maximized again.
        QCOMPARE(window.windowState(), maximisedBefore ? Qt::WindowMaximized : Qt::WindowNoState);
        QVERIFY(window.isVisible());
    }

    // Child Lock: full screen, no menu bar, only Undo and Redo of the actions at hand (their
    // keys too), remembered; a short Esc, a long one released in time, a long touch away from
    // the corners leave nothing; Esc held two seconds or a touch held in a corner leave it.
    void childLock_data()
    {
        QTest::addColumn<bool>("byTouch");
        QTest::newRow("Esc held") << false;
        QTest::newRow("a finger held in a corner") << true;
    }

    void childLock()
    {
        QFETCH(bool, byTouch);
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGroundOf(window);
        menuEntry(window, u"&Game"_s, u"&Child Lock"_s)->trigger();
        QVERIFY(window.isFullScreen());
        // isHidden() tells that the menu bar was hidden on purpose, not merely that it is not on
        // screen at the moment.
        QVERIFY(window.menuBar()->isHidden());
        QStringList atHand;
        // Searches at every depth and keeps what the user could reach: visible, not a separator,
        // and with a text.
        for (QAction *action : window.findChildren<QAction *>()) {
            if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty())
                atHand.append(action->text());
        }
        // Several actions may carry the same text, and the order of the children is of no
        // interest. Sorting puts the texts with an ampersand first, which is the order of the
        // expected list.
        atHand.removeDuplicates();
        atHand.sort();
        // Undo, Redo, the board chooser and the buttons that change a picture: play, nothing
        // that leaves it.
        QCOMPARE(atHand,
                 (QStringList { u"&Redo"_s, u"&Undo"_s, u"Bigger"_s, u"Choose a Board"_s,
                                u"Mirror"_s, u"Smaller"_s, u"Turn"_s }));
        QCOMPARE(stored(u"ChildLock"_s), u"on"_s);
        // F11 normally toggles full screen, so it would be an easy way out if its key still
        // worked.
        QTest::keyClick(view, Qt::Key_F11);
        QVERIFY(window.isFullScreen());

        QTest::keyPress(view, Qt::Key_Escape);
        // Released after 1.5 seconds, short of the two seconds needed. The further second of
        // waiting passes the 2.5 second mark since the press, so a countdown that the release had
        // failed to stop would have ended the lock by then.
        QTest::qWait(1500);
        QTest::keyRelease(view, Qt::Key_Escape);
        QTest::qWait(1000);
        QVERIFY(window.isFullScreen());
        const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        const QPoint middle = view->rect().center();
        // Longer than two seconds, but in the middle of the play area, so only the place of the
        // touch keeps the lock on.
        QTest::touchEvent(view->viewport(), finger.get()).press(0, middle);
        QTest::qWait(2300);
        QTest::touchEvent(view->viewport(), finger.get()).release(0, middle);
        QVERIFY(window.isFullScreen());

        if (byTouch) {
            // Five pixels in from the window's lower right corner, converted to viewport
            // coordinates because the touch is sent to the viewport.
            const QPoint corner = view->viewport()->mapFrom(
                &window, QPoint(window.width() - 5, window.height() - 5));
            QTest::touchEvent(view->viewport(), finger.get()).press(0, corner);
            // The finger stays down while this waits. Four seconds leave ample time beyond the
            // two-second hold.
            QTRY_VERIFY_WITH_TIMEOUT(!window.isFullScreen(), 4000);
            // Lifts the finger again, so that no touch point stays pressed when the test ends.
            QTest::touchEvent(view->viewport(), finger.get()).release(0, corner);
        } else {
            QTest::keyPress(view, Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!window.isFullScreen(), 4000);
            QTest::keyRelease(view, Qt::Key_Escape);
        }
        QVERIFY(window.menuBar()->isVisible());
        QVERIFY(menuEntry(window, u"&Game"_s, u"&New"_s)->isVisible());
        // The end of the lock must be stored as well as its start.
        QCOMPARE(stored(u"ChildLock"_s), u"off"_s);
    }

    void aboutBox()
    {
        TopLevel window;
        ModalCatcher catcher;
        QAction *about = menuEntry(window, u"&Help"_s, u"&About"_s);
        QVERIFY(about);
        about->trigger();
        QCOMPARE(catcher.messages.size(), 1);
        QCOMPARE(catcher.messages.at(0).title, QStringLiteral("Blip Buddy"));
        const QStringList lines = catcher.messages.at(0).text.split(QStringLiteral("<br>"));
        // Counts the pieces between line breaks, so an added or removed line has to be matched
        // here and in the indices below.
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines.at(0).contains(QStringLiteral("Blip Buddy")));
        QVERIFY(lines.at(2).contains(QStringLiteral("icon"), Qt::CaseInsensitive));
        QVERIFY(lines.at(3).contains(QStringLiteral("libvorbis")));
        QVERIFY(lines.at(4).contains(QStringLiteral("CLDR")));
    }

    void opensWithoutAnyGameboard()
    {
        // Both fixture boards go, which leaves the catalogue empty.
        QFile::remove(picsFolder() + QStringLiteral("default_theme.theme"));
        QFile::remove(picsFolder() + QStringLiteral("other.theme"));
        ModalCatcher catcher;
        TopLevel window;
        // The message came while the window was being built, before it was shown.
        QCOMPARE(catcher.messages.size(), 1);
        QCOMPARE(catcher.messages.at(0).title, QStringLiteral("Blip Buddy"));
        QCOMPARE(catcher.messages.at(0).text,
                 QStringLiteral("Error while loading the playground."));
        // The message must not depend on the window being on screen.
        QVERIFY(!window.isVisible());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGroundOf(window);
        QVERIFY(view->currentGameboard().isEmpty());
        QVERIFY(window.isMaximized());
        // This is the spot where placeRed() would pick up the red square.
        clickScene(view, QPointF(300, 40)); // nothing to pick up, nothing happens
        QVERIFY(view->pickedObject().isNull());
        // Still the one message from the start: neither showing the window nor clicking may repeat
        // it.
        QCOMPARE(catcher.messages.size(), 1);
    }

    void quitEndsTheEventLoop()
    {
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Closing windows must not be what ends the loop: Quit asks the application itself.
        QApplication::setQuitOnLastWindowClosed(false);
        // Also runs when a failed check returns early, so later tests get the usual setting back.
        auto restore = qScopeGuard([] { QApplication::setQuitOnLastWindowClosed(true); });
        // A second open window, so that closing the main one alone would not amount to the end of
        // the program.
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        putStored(QStringLiteral("Sound"), QStringLiteral("marker"));
        ModalCatcher catcher;
        QAction *quit = menuEntry(window, u"&Game"_s, u"&Quit"_s);
        QVERIFY(quit);

        // Without this timer a Quit that does nothing would hang the run. After five seconds it
        // ends the loop with 99, which the comparison with 0 then reports as a failure.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        // Waits for the loop to be running: a quit requested before exec() starts would have no
        // effect on it.
        QTimer::singleShot(0, quit, &QAction::trigger);
        const int result = QCoreApplication::exec();
        guard.stop();
        QCOMPARE(result, 0);
        QCOMPARE(catcher.messages.size(), 0); // no question
        QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("marker")); // nothing written
    }

    // Last, as it names the application for the rest of the run. Assistive tools read the
    // display name; the settings file, the kept boards' folder and the data folders keep the
    // paths they had under the application name "qstickface", byte for byte.
    void namesKeepThePaths()
    {
        // This changes the running application itself, and nothing here changes it back.
        ApplicationAccessible::nameApplication();
        QCOMPARE(QCoreApplication::applicationName(), u"qstickface"_s);
        QCOMPARE(QCoreApplication::organizationName(), QString());
        // Asks the way an assistive tool does, through the accessible interface of the application
        // object.
        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(application);
        QCOMPARE(application->text(QAccessible::Name), u"Blip Buddy"_s);
        QCOMPARE(KeptBoards::defaultFolder(),
                 QFile::decodeName(qgetenv("XDG_DATA_HOME")) + u"/qstickface/boards"_s);
        QCOMPARE(DataFolders::pics(), QCoreApplication::applicationDirPath() + u"/pics/"_s);
        QCOMPARE(DataFolders::sounds(), QCoreApplication::applicationDirPath() + u"/sounds/"_s);

        // Builds the path from the fixed organization and application names, so it does not depend
        // on what nameApplication() has set.
        const QString settingsFile = QSettings(u"zemvolt"_s, u"qblipbuddy"_s).fileName();
        QVERIFY2(settingsFile.endsWith(u"/zemvolt/qblipbuddy.conf"_s), qPrintable(settingsFile));
        // Removed first, so that finding the file again at the end proves that opening the window
        // wrote it.
        QFile::remove(settingsFile);
        TopLevel window;
        QCOMPARE(window.windowTitle(), u"Blip Buddy"_s);
        QVERIFY(QFile::exists(settingsFile)); // the start stores the gameboard shown
    }
};

// The offscreen platform gets a screen with an odd available size before the application
// object exists.
int main(int argc, char **argv)
{
    // Lives until main() returns, so the file is there for the platform plugin to read; the folder
    // is removed afterwards.
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // Describes a single screen of 801 by 571. The pixel ratio of 1 is what lets the icon tests
    // compare exact pixel sizes.
    file.write(QStringLiteral(R"({"screens": [{"name": "odd", "x": 0, "y": 0, "width": %1,
        "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(screenWidth)
                   .arg(screenHeight)
                   .toUtf8());
    // Closing writes out the buffered text; the platform plugin would otherwise find an empty or
    // incomplete file.
    file.close();
    // Has to come before QApplication is created, because its constructor picks and loads the
    // platform plugin from this variable.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));

    QApplication application(argc, argv);
    TestMainWindow test;
    // Gives the number of failed tests as the exit code, so zero means that everything passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
