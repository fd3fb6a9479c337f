// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"
#include "makeboarddialog.h"
#include "savedgame.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace TestSupport;
using namespace Qt::StringLiterals;
using namespace FileTestSupport;

namespace {

// The board a fresh window shows on the fixture gameboards. The saved games built below name the
// other board instead, so a load that went through shows as a change of the current gameboard, and
// a refused one leaves this name in place.
const QString defaultTheme = QStringLiteral("default_theme.theme");
const QString otherTheme = QStringLiteral("other.theme");
// The message texts are compared whole, so a change of wording in the program has to be made here
// as well.
const QString oldVersionText
    = QStringLiteral("The saved file is from an old version of Blip Buddy and unfortunately "
                     "cannot be opened with this version.");
const QString loadFailedText = QStringLiteral("Could not load file.");
const QString newerVersionText = QStringLiteral(
    "The saved file is from a newer version of Blip Buddy and cannot be opened with this version.");
const QString saveFailedText = QStringLiteral("Could not save file.");

// The file dialog's own question before it overwrites an existing file; the catcher answers
// it with Yes.
QStringList withoutOverwriteQuestions(const QList<ModalCatcher::Message> &messages)
{
    // The question is known by a part of its English text. The other texts keep their order,
    // because the callers compare them with an ordered list.
    QStringList texts;
    for (const ModalCatcher::Message &message : messages) {
        if (!message.text.contains(QLatin1String("already exists")))
            texts.append(message.text);
    }
    return texts;
}

} // namespace

// Drives Load, Save, New and file drops through a real window. A typical test creates a
// ModalCatcher, then the TopLevel, then a FileDialogDriver that answers the file dialog with the
// path in its answer, and calls the window's slot by name. The slot returns once its modal dialogs
// are closed, so board, undo stack, messages and files can be compared straight away with what was
// noted before. Drops are the exception: they take effect later and are waited for.
class TestFileCommands : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of this class and kept until its end, so a file saved by one test is
    // still there for the next. The tests that save here remove their target first.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Has to come before the first TopLevel is created, so that no window reads or writes the
        // user's own settings.
        isolateSettings();
        QVERIFY(m_dir.isValid());
    }

    // Runs before each test and each data row. It is needed because noGameboardLoaded() overwrites
    // the default theme with one that cannot load, and the other tests count on a working default
    // board.
    void init() { resetToFixtureGameboards(); }

    // Load and Save ask through Qt's file dialog, titled "Blip Buddy", for saved game files
    // only; cancelling does nothing and shows nothing.
    void cancelledDialogDoesNothing_data()
    {
        // The dialog's enum values travel as int, and the test casts what it saw to int as well,
        // so the enums need no registration as test data types.
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("acceptMode");
        QTest::addColumn<int>("fileMode");
        QTest::newRow("Load") << QByteArray("fileOpen") << int(QFileDialog::AcceptOpen)
                              << int(QFileDialog::ExistingFile);
        QTest::newRow("Save") << QByteArray("fileSave") << int(QFileDialog::AcceptSave)
                              << int(QFileDialog::AnyFile);
    }

    void cancelledDialogDoesNothing()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, acceptMode);
        QFETCH(int, fileMode);
        ModalCatcher catcher;
        TopLevel window;
        // The driver's answer stays empty here, which stands for cancelling the dialog.
        FileDialogDriver driver(catcher, &window);
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const QList<ItemState> items = itemStates(playGround->scene());

        // The window lives in this thread, so the call is direct and comes back after the dialog
        // has closed. It returns false when there is no invokable method of that name, so a
        // renamed slot fails here.
        QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
        QCOMPARE(driver.seen.size(), 1);
        const SeenDialog &dialog = driver.seen.first();
        QCOMPARE(dialog.title, QStringLiteral("Blip Buddy"));
        QCOMPARE(dialog.nameFilters,
                 QStringList { QStringLiteral("Blip Buddy files (*.stickface)") });
        QCOMPARE(int(dialog.acceptMode), acceptMode);
        QCOMPARE(int(dialog.fileMode), fileMode);
        QVERIFY(dialog.modal);
        QVERIFY(dialog.parentIsWindow);

        QVERIFY(catcher.messages.isEmpty());
        QVERIFY(driver.others.isEmpty());
        QCOMPARE(playGround->currentGameboard(), defaultTheme);
        QCOMPARE(itemStates(playGround->scene()), items);
        // The decorated board has three steps, one of them undone. Count alone would not show an
        // added step: a push at index 2 drops the undone step and adds its own, so the count is 3
        // again, but the index moves to 3.
        QCOMPARE(playGround->undoStack()->count(), 3);
        QCOMPARE(playGround->undoStack()->index(), 2);
    }

    // Each outcome of Load and Save and its message box: title "Blip Buddy", a warning, the
    // text of the outcome; a success shows nothing.
    void messages_data()
    {
        QTest::addColumn<QByteArray>("slot");
        // With "file" the bytes are written to the chosen path, with "new" nothing is there, and
        // with "missing folder" the path leads into a folder that is not created. "locked" and
        // "full" write the bytes first and then hinder the save, so the row can check that the old
        // file survives.
        QTest::addColumn<QString>("target"); // how the chosen file is prepared
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");

        // A whole file with one picture on the other gameboard. The damaged rows cut pieces off
        // it, so the cut is what makes them fail.
        const QByteArray good
            = savedGame(headerV4, otherTheme, record(40, 50, QStringLiteral("ring"), 6));
        // The old-version text is for a header that reads, of a format this one cannot read;
        // a file whose header does not read at all is damaged.
        QTest::newRow("load a PNG picture")
            << QByteArray("fileOpen") << QStringLiteral("file") << pngBytes(Qt::blue, QSize(8, 8))
            << QStringList { loadFailedText };
        QTest::newRow("load an empty file") << QByteArray("fileOpen") << QStringLiteral("file")
                                            << QByteArray() << QStringList { loadFailedText };
        QTest::newRow("load a file cut in its header's length")
            << QByteArray("fileOpen") << QStringLiteral("file") << good.left(3)
            << QStringList { loadFailedText };
        QTest::newRow("load a file cut in its header")
            << QByteArray("fileOpen") << QStringLiteral("file") << good.left(30)
            << QStringList { loadFailedText };
        QTest::newRow("load a version 1 file")
            << QByteArray("fileOpen") << QStringLiteral("file")
            << savedGame(QStringLiteral("StickafaceSaveGameV1"), otherTheme)
            << QStringList { oldVersionText };
        // Counted from the codec's newest version, so the row stays one version ahead when the
        // format is raised.
        QTest::newRow("load a file of a newer version")
            << QByteArray("fileOpen") << QStringLiteral("file")
            << savedGame(
                   QStringLiteral("StickafaceSaveGameV%1").arg(SavedGameCodec::newestVersion + 1),
                   otherTheme)
            << QStringList { newerVersionText };
        // One picture over the limit, made by repeating the bytes of one record. The expected text
        // spells out 10,000, so it has to change together with SavedGameCodec::maximumItems.
        QTest::newRow("load a file of too many pictures")
            << QByteArray("fileOpen") << QStringLiteral("file")
            << savedGame(headerV4, otherTheme,
                         record(1, 2, QStringLiteral("red"), 3)
                             .repeated(SavedGameCodec::maximumItems + 1))
            << QStringList { QStringLiteral("The saved file holds more than 10,000 pictures, more "
                                            "than Blip Buddy can show.") };
        // A version mark without the name in front of it is no header of a saved game, so this
        // counts as damaged and not as old.
        QTest::newRow("load a file headed V1")
            << QByteArray("fileOpen") << QStringLiteral("file")
            << savedGame(QStringLiteral("V1"), otherTheme) << QStringList { loadFailedText };
        // The file breaks off inside its last record. The load has to fail as a whole: the test
        // then finds the old board with its pictures unchanged.
        QTest::newRow("load a cut-off record")
            << QByteArray("fileOpen") << QStringLiteral("file") << good.left(good.size() - 3)
            << QStringList { loadFailedText };
        // The name "other.theme" has 11 characters, 22 bytes in UTF-16, so 9 bytes end inside it
        // while the header before it is whole.
        QTest::newRow("load a cut-off gameboard name")
            << QByteArray("fileOpen") << QStringLiteral("file")
            << utf16String(headerV4) + utf16String(otherTheme).left(9)
            << QStringList { loadFailedText };
        // Without a gameboard name the file is damaged. The empty board two rows further on has
        // the name and merely no records, and that loads.
        QTest::newRow("load a header only")
            << QByteArray("fileOpen") << QStringLiteral("file") << utf16String(headerV4)
            << QStringList { loadFailedText };
        QTest::newRow("load a good file")
            << QByteArray("fileOpen") << QStringLiteral("file") << good << QStringList();
        QTest::newRow("load a saved empty board")
            << QByteArray("fileOpen") << QStringLiteral("file") << savedGame(headerV4, otherTheme)
            << QStringList();
        QTest::newRow("save a new file")
            << QByteArray("fileSave") << QStringLiteral("new") << QByteArray() << QStringList();
        // The file exists already, so the dialog asks its overwrite question. The test leaves that
        // question out of the comparison with the expected texts.
        QTest::newRow("save over a file")
            << QByteArray("fileSave") << QStringLiteral("file") << good << QStringList();
        QTest::newRow("save into a missing folder")
            << QByteArray("fileSave") << QStringLiteral("missing folder") << QByteArray()
            << QStringList { saveFailedText };
        QTest::newRow("save into a read-only folder")
            << QByteArray("fileSave") << QStringLiteral("locked") << good
            << QStringList { saveFailedText };
        QTest::newRow("save on a full disk") << QByteArray("fileSave") << QStringLiteral("full")
                                             << good << QStringList { saveFailedText };
    }

    void messages()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, target);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        // The chosen file gets a folder of its own inside the temporary one, so that making it
        // read-only does not touch the place where the reference is written.
        const QString folder = dir.filePath(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(folder));
        QString file = folder + QStringLiteral("/chosen.stickface");
        if (target == QLatin1String("missing folder"))
            file = folder + QStringLiteral("/missing/chosen.stickface");
        else if (target != QLatin1String("new"))
            writeFile(file, bytes);

        ModalCatcher catcher;
        TopLevel window;
        FileDialogDriver driver(catcher, &window);
        driver.answer = file;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const QList<ItemState> items = itemStates(playGround->scene());
        QByteArray saved;
        // The same board saved directly, past the dialog, gives the bytes a successful Save must
        // produce. This is done before the folder is locked or the file size limited, since it has
        // to succeed in those rows too.
        if (slot == "fileSave") {
            const QString reference = dir.filePath(QStringLiteral("reference.stickface"));
            QVERIFY(playGround->boards()->saveBoard(reference));
            saved = readAll(reference);
        }

        if (target == QLatin1String("locked")) {
            // The lock, like the size limit below, lives just for its own branch, around the
            // slot's call. Where permissions do not hold, as for root, the row is skipped, because
            // the save would succeed.
            LockedFolder locked(folder);
            if (!locked.isLocked())
                QSKIP(qPrintable(
                    QStringLiteral("cannot make a read-only folder here (%1)").arg(locked.how)));
            QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
        } else if (target == QLatin1String("full")) {
            // Stands in for a full disk: writing stops at 64 bytes. Even an empty default board
            // needs more: a header of 20 characters takes 40 bytes in UTF-16 and
            // "default_theme.theme" another 38, together 78.
            FileSizeLimit limit(64);
            QVERIFY(limit.isActive());
            QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
        } else {
            QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
        }

        QCOMPARE(driver.seen.size(), 1);
        QCOMPARE(driver.refused, 0);
        QCOMPARE(withoutOverwriteQuestions(catcher.messages), expected);
        // Goes through the unfiltered list, so the dialog's overwrite question must carry the same
        // title and warning icon.
        for (const ModalCatcher::Message &message : catcher.messages) {
            QCOMPARE(message.title, QStringLiteral("Blip Buddy"));
            QCOMPARE(message.icon, int(QMessageBox::Warning));
        }

        // A successful Save is not counted as loaded: it falls into the branch that expects the
        // board and its steps unchanged.
        const bool loaded = slot == "fileOpen" && expected.isEmpty();
        if (loaded) {
            QCOMPARE(playGround->currentGameboard(), otherTheme);
            // undoStack() is now the stack of the other gameboard, which had no steps before the
            // load.
            QCOMPARE(playGround->undoStack()->count(), 1); // the load is one step
        } else {
            QCOMPARE(playGround->currentGameboard(), defaultTheme);
            QCOMPARE(itemStates(playGround->scene()), items);
            QCOMPARE(playGround->undoStack()->count(), 3);
        }
        // A save that fails must leave the earlier file byte for byte as it was, and one into a
        // missing folder must not create the file.
        if (slot == "fileSave") {
            if (expected.isEmpty())
                QCOMPARE(readAll(file), saved);
            else if (target != QLatin1String("missing folder"))
                QCOMPARE(readAll(file), bytes);
            else
                QVERIFY(!QFile::exists(file));
        }
    }

    // Save and Save as Picture open in the folder used last for them, remembered across
    // starts; the first time, and when that folder is gone, in the Documents or Pictures
    // folder of the desktop's user folders.
    void dialogsOpenInTheFolderUsedLast_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("firstFolder");
        QTest::newRow("Save") << QByteArray("fileSave") << QStringLiteral("board.stickface")
                              << QStringLiteral("Docs");
        QTest::newRow("Save as Picture")
            << QByteArray("filePicture") << QStringLiteral("board.png") << QStringLiteral("Pics");
    }

    void dialogsOpenInTheFolderUsedLast()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, fileName);
        QFETCH(QString, firstFolder);
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("chosen"));
        // The names differ from the usual Documents and Pictures, so the machine's own folders
        // cannot pass for these.
        for (const QString &folder : { QStringLiteral("Docs"), QStringLiteral("Pics") })
            QVERIFY(QDir().mkpath(dir.filePath(folder)));
        QVERIFY(QDir().mkpath(chosen));
        // The desktop's user folders are named in user-dirs.dirs, which is looked up under
        // XDG_CONFIG_HOME. The variable is therefore pointed at this copy before a window opens.
        writeFile(dir.filePath(QStringLiteral("config/user-dirs.dirs")),
                  QStringLiteral("XDG_DOCUMENTS_DIR=\"%1/Docs\"\nXDG_PICTURES_DIR=\"%1/Pics\"\n")
                      .arg(dir.path())
                      .toUtf8());
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        // The variable belongs to the whole process, and a failing check leaves the test early, so
        // a guard puts it back. An empty value is taken as not set and the variable is removed
        // again.
        const auto restore = qScopeGuard([configHome] {
            if (configHome.isEmpty())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", configHome);
        });

        QStringList opened; // the folder each dialog opened in
        // Each call makes a new window, as a new start of the program would, so the folder has to
        // be remembered outside the window.
        const auto openDialog = [&](const QString &answer) {
            ModalCatcher catcher;
            TopLevel window;
            FileDialogDriver driver(catcher, &window);
            // The driver has put its own handler into the catcher by now. It is copied here and
            // called at the end of the wrapper below, so this line must come after the driver is
            // created.
            const auto answerDialog = catcher.dialogHandler;
            bool recorded = false;
            catcher.dialogHandler = [&opened, &recorded, answerDialog](QWidget *widget) {
                auto dialog = qobject_cast<QFileDialog *>(widget);
                // The folder is read before the driver answers, since choosing a file can change
                // it. The flag keeps it to one entry per call, should the handler see the dialog
                // more than once.
                if (dialog && !recorded)
                    opened.append(dialog->directory().absolutePath());
                recorded = recorded || dialog;
                answerDialog(widget);
            };
            driver.answer = answer;
            QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
            QVERIFY(catcher.messages.isEmpty());
        };
        // For Save the three calls run like this: the first opens in Docs and saves into the
        // chosen folder, the second opens in the chosen folder and is cancelled, and the third,
        // with that folder removed, opens in Docs again.
        openDialog(chosen + QLatin1Char('/') + fileName);
        QVERIFY(QFile::exists(chosen + QLatin1Char('/') + fileName));
        openDialog(QString());
        QVERIFY(QDir(chosen).removeRecursively());
        openDialog(QString());
        QCOMPARE(opened,
                 (QStringList { dir.filePath(firstFolder), chosen, dir.filePath(firstFolder) }));
    }

    // Save, New and Load through the dialogs bring the board back.
    void saveNewLoad()
    {
        ModalCatcher catcher;
        TopLevel window;
        FileDialogDriver driver(catcher, &window);
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const QList<ItemState> items = itemStates(playGround->scene());
        driver.answer = m_dir.filePath(QStringLiteral("board.stickface"));
        // A file left there would bring up the overwrite question, and the check below that no
        // message appeared would fail.
        QFile::remove(driver.answer);

        QVERIFY(QMetaObject::invokeMethod(&window, "fileSave"));
        QVERIFY(QFile::exists(driver.answer));
        QVERIFY(QMetaObject::invokeMethod(&window, "fileNew"));
        QVERIFY(placedItems(playGround->scene()).isEmpty());
        QVERIFY(QMetaObject::invokeMethod(&window, "fileOpen"));
        QCOMPARE(itemStates(playGround->scene()), items);
        // Save and Load each open one dialog, both answered with the same path. New opens none.
        QCOMPARE(driver.seen.size(), 2);
        QVERIFY(catcher.messages.isEmpty());

        // The load is one step: Undo brings back the emptied board, Redo loads again.
        QAction *undo = actionNamed(window, QStringLiteral("&Undo"));
        QAction *redo = actionNamed(window, QStringLiteral("&Redo"));
        // A QUndoGroup passes undo and redo on to its active stack, so that must be the stack of
        // the board on screen for the menu's actions to reach the load.
        QCOMPARE(playGround->boards()->undoGroup()->activeStack(), playGround->undoStack());
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        undo->trigger();
        QVERIFY(placedItems(playGround->scene()).isEmpty());
        QVERIFY(redo->isEnabled());
        redo->trigger();
        QCOMPARE(itemStates(playGround->scene()), items);
    }

    // New empties the board on screen as one step: Undo brings every picture back where it
    // was, Redo empties it again; a picture held goes back first; other boards keep theirs.
    void newIsOneStep()
    {
        ModalCatcher catcher;
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        // Kept now, because undoStack() follows the current gameboard and gives another stack
        // after the switch below.
        QUndoStack *defaultStack = playGround->undoStack();
        const QList<ItemState> defaultItems = itemStates(playGround->scene());
        window.selectGameboard(otherTheme);
        decorateBoard(playGround);
        const QList<ItemState> otherItems = itemStates(playGround->scene());
        QAction *undo = actionNamed(window, QStringLiteral("&Undo"));
        QAction *redo = actionNamed(window, QStringLiteral("&Redo"));
        QVERIFY(undo && redo);
        const QList<ToDraw *> placed = placedItems(playGround->scene());
        // One picture is in the hand when New is triggered. The states were noted before this, so
        // Undo can match them only if the picture went back to its place before the board was
        // emptied.
        QVERIFY(playGround->hand()->pickUpPlaced(placed.first(), Hand::Input::Mouse,
                                                 placed.first()->pos()));

        actionNamed(window, QStringLiteral("&New"))->trigger();
        QVERIFY(!playGround->hand()->holding());
        QVERIFY(placedItems(playGround->scene()).isEmpty());
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        undo->trigger();
        QCOMPARE(itemStates(playGround->scene()), otherItems);
        redo->trigger();
        QVERIFY(placedItems(playGround->scene()).isEmpty());
        QCOMPARE(playGround->currentGameboard(), otherTheme);

        // New was used on the other board, so the default board's three steps must still be there,
        // along with its pictures.
        QCOMPARE(defaultStack->count(), 3);
        window.selectGameboard(defaultTheme);
        QCOMPARE(itemStates(playGround->scene()), defaultItems);
        QVERIFY(undo->isEnabled());
        QVERIFY(catcher.messages.isEmpty());
    }

    // Save gives a name typed without the saved game's ending that ending, so that Load's
    // filter lists the file; a name that ends right is kept.
    void saveAddsTheEnding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("no ending") << u"Emma garden"_s << u"Emma garden.stickface"_s;
        QTest::newRow("its ending") << u"board.stickface"_s << u"board.stickface"_s;
        // The ending is matched without regard to case, and the name keeps the capitals as typed.
        QTest::newRow("its ending in capitals") << u"board.STICKFACE"_s << u"board.STICKFACE"_s;
        // A foreign ending is not replaced, the right one goes after it: "board.v2" becomes
        // "board.v2.stickface".
        QTest::newRow("another ending") << u"board.v2"_s << u"board.v2.stickface"_s;
    }

    void saveAddsTheEnding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QTemporaryDir dir;
        ModalCatcher catcher;
        TopLevel window;
        FileDialogDriver driver(catcher, &window);
        decorateBoard(playGroundOf(window));
        driver.answer = dir.filePath(typed);
        QVERIFY(QMetaObject::invokeMethod(&window, "fileSave"));
        QVERIFY(catcher.messages.isEmpty());
        // The folder must hold exactly this one file, which also rules out a second one under the
        // name as typed. The direct save has to come after this check, as it adds a file of its
        // own.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { name });
        // saveBoard() writes to the path as given, without adding the ending, so the ending
        // belongs to the window's Save.
        QVERIFY(playGroundOf(window)->boards()->saveBoard(dir.filePath(u"direct"_s)));
        QCOMPARE(readAll(dir.filePath(name)), readAll(dir.filePath(u"direct"_s)));
    }

    // Files dragged from a file manager onto the board: a saved game is taken and opens as
    // Load opens it, with its messages; a picture file, any other file or a remote one is
    // refused while it is dragged and changes nothing when it lands.
    void droppedFiles_data()
    {
        QTest::addColumn<QStringList>("files"); // in the temporary folder; "http:" is remote
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("offered"); // the picture Make a Board opens with
        QTest::newRow("a saved game")
            << QStringList { u"good.stickface"_s } << true << QStringList() << QString();
        QTest::newRow("a saved game with its ending in capitals")
            << QStringList { u"GOOD.STICKFACE"_s } << true << QStringList() << QString();
        QTest::newRow("a damaged saved game") << QStringList { u"damaged.stickface"_s } << true
                                              << QStringList { loadFailedText } << QString();
        // A picture is taken as well, but it opens the Make a Board dialog instead of loading, so
        // the current board stays as it is.
        QTest::newRow("a picture file")
            << QStringList { u"picture.png"_s } << true << QStringList() << u"picture.png"_s;
        QTest::newRow("a picture file with its ending in capitals")
            << QStringList { u"PICTURE.PNG"_s } << true << QStringList() << u"PICTURE.PNG"_s;
        QTest::newRow("a text file")
            << QStringList { u"notes.txt"_s } << false << QStringList() << QString();
        // The ending decides, not the content: this file holds the bytes of a good saved game and
        // is still refused.
        QTest::newRow("a saved game in a file of another ending")
            << QStringList { u"good.txt"_s } << false << QStringList() << QString();
        QTest::newRow("a remote saved game")
            << QStringList { u"http:good.stickface"_s } << false << QStringList() << QString();
        QTest::newRow("a remote picture")
            << QStringList { u"http:picture.png"_s } << false << QStringList() << QString();
        // One file that can be opened is enough for the drop to be taken; the text file beside it
        // causes no message.
        QTest::newRow("a text file and a saved game")
            << QStringList { u"notes.txt"_s, u"good.stickface"_s } << true << QStringList()
            << QString();
    }

    void droppedFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, taken);
        QFETCH(QStringList, expected);
        QFETCH(QString, offered);
        QTemporaryDir dir;
        const QByteArray good
            = savedGame(headerV4, otherTheme, record(40, 50, QStringLiteral("ring"), 6));
        QList<QUrl> urls;
        for (const QString &file : std::as_const(files)) {
            // The mark is five characters long, so "http:good.stickface" leaves "good.stickface".
            // The file is written locally in this case too, but the URL handed over names a remote
            // host.
            const bool remote = file.startsWith(u"http:"_s);
            const QString name = remote ? file.mid(5) : file;
            // The name picks the content: 30 bytes of a saved game for "damaged", a small picture
            // for a .png in either case, and a whole saved game for the rest, the text file
            // included.
            writeFile(dir.filePath(name),
                      name.startsWith(u"damaged"_s) ? good.left(30)
                          : name.endsWith(u".png"_s, Qt::CaseInsensitive)
                          ? pngBytes(Qt::blue, QSize(8, 8))
                          : good);
            urls.append(remote ? QUrl(u"http://example.invalid/"_s + name)
                               : QUrl::fromLocalFile(dir.filePath(name)));
        }
        ModalCatcher catcher;
        QString offeredPicture;
        // Make a Board is modal and would wait for an answer. Its picture is noted first, then the
        // dialog is rejected so that no board is made.
        catcher.dialogHandler = [&offeredPicture](QWidget *modal) {
            if (auto dialog = qobject_cast<MakeBoardDialog *>(modal)) {
                offeredPicture = QFileInfo(dialog->picturePath()).fileName();
                dialog->reject();
            }
        };
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const QList<ItemState> items = itemStates(playGround->scene());
        // The drag events keep a pointer to this data and do not own it, so it has to outlive
        // them.
        QMimeData data;
        data.setUrls(urls);
        QWidget *board = playGround->viewport();
        const QPoint at = board->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &enter);
        // The scene takes every drag's entry; its moves say whether it may land.
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
        QCOMPARE(move.isAccepted(), taken);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &drop); // a refused one too: nothing may come of it
        if (taken)
            QVERIFY(drop.isAccepted());
        // The drop is acted on after its event has returned, so the outcome is polled. A row that
        // expects no message passes here at once.
        QTRY_COMPARE(catcher.texts(), expected);
        if (!offered.isEmpty())
            QTRY_COMPARE(offeredPicture, offered);
        if (taken && expected.isEmpty() && offered.isEmpty()) {
            QTRY_COMPARE(playGround->currentGameboard(), otherTheme);
            QCOMPARE(placedItems(playGround->scene()).size(), 1);
        } else {
            // For a refused drop the checks above have not waited for anything, so this pause
            // gives a late change the time to show.
            QTest::qWait(50); // a drop is taken after the drag's source has its answer
            QCOMPARE(playGround->currentGameboard(), defaultTheme);
            QCOMPARE(itemStates(playGround->scene()), items);
        }
    }

    // An empty path (a cancelled dialog) is no file to open.
    void openBoardFileWithEmptyPath()
    {
        ModalCatcher catcher;
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        window.openBoardFile(QString());
        QVERIFY(catcher.messages.isEmpty());
        QCOMPARE(playGround->undoStack()->count(), 3);
        // A path that is not empty but leads to no file is a failed load and does give the
        // message, unlike the empty path before it.
        window.openBoardFile(m_dir.filePath(QStringLiteral("no-such.stickface")));
        QCOMPARE(catcher.texts(), QStringList { loadFailedText });
    }

    // With no gameboard loaded: New does nothing, Save says "Could not save file.", Load
    // can make a gameboard current.
    void noGameboardLoaded()
    {
        // The theme names a picture that does not exist, so the gameboard cannot load. It must be
        // written before the window is created, which then starts with no current gameboard.
        writeFile(
            picsFolder() + defaultTheme,
            "<gameboard name='Broken' gameboard='missing.svg'><object name='red'/></gameboard>");
        const QString loadFile = m_dir.filePath(QStringLiteral("other.stickface"));
        writeFile(loadFile,
                  savedGame(headerV4, otherTheme, record(40, 50, QStringLiteral("ring"), 6)));
        ModalCatcher catcher;
        TopLevel window;
        FileDialogDriver driver(catcher, &window);
        PlayGround *playGround = playGroundOf(window);
        QCOMPARE(playGround->currentGameboard(), QString());
        // Drops whatever was reported while the window started with the broken gameboard, so the
        // checks below see just the messages of New, Save and Load.
        catcher.messages.clear();

        QVERIFY(QMetaObject::invokeMethod(&window, "fileNew"));
        QVERIFY(catcher.messages.isEmpty());

        driver.answer = m_dir.filePath(QStringLiteral("nothing.stickface"));
        QFile::remove(driver.answer);
        // The path itself could be written. The save fails because there is no board to save, and
        // it must not leave an empty file behind.
        QVERIFY(QMetaObject::invokeMethod(&window, "fileSave"));
        QCOMPARE(catcher.texts(), QStringList { saveFailedText });
        QCOMPARE(catcher.messages.first().title, QStringLiteral("Blip Buddy"));
        QVERIFY(!QFile::exists(driver.answer));
        catcher.messages.clear();

        driver.answer = loadFile;
        QVERIFY(QMetaObject::invokeMethod(&window, "fileOpen"));
        QVERIFY(catcher.messages.isEmpty());
        QCOMPARE(playGround->currentGameboard(), otherTheme);
        QVERIFY(gameboardAction(&window, otherTheme)->isChecked());
        // The record written above comes back value by value: 40 and 50 as the position, "ring" as
        // the picture and 6 as the last number.
        QCOMPARE(itemStates(playGround->scene()),
                 (QList<ItemState> { { QPointF(40, 50), QStringLiteral("ring"), 6 } }));
    }
};

// The tests open real windows and dialogs, so they need the main function that creates a
// QApplication. The moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
