// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardkeeper.h"
#include "filetestsupport.h"
#include "gallery.h"
#include "keptboards.h"
#include "picturegrid.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

using namespace TestSupport;
using namespace FileTestSupport;
using namespace Qt::StringLiterals;

namespace {

const QStringList boardNames { u"Apple"_s, u"Barn"_s, u"Cloud"_s, u"Dune"_s, u"Elm"_s };

QString themeOf(int i)
{
    return boardNames.at(i).toLower() + u".theme"_s;
}

// Whether the picture has a pixel of about this colour.
bool shows(const QImage &picture, const QColor &colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && qAbs(c.red() - colour.red()) < 30
                && qAbs(c.green() - colour.green()) < 30 && qAbs(c.blue() - colour.blue()) < 30)
                return true;
        }
    }
    return false;
}

QImage iconOf(QToolButton *tile)
{
    return tile->icon().pixmap(tile->iconSize()).toImage();
}

// A small file system of its own, to be filled up; needs root (mount) and is skipped otherwise.
class SmallDisk
{
public:
    SmallDisk()
    {
        m_active = QProcess::execute(
                       u"mount"_s,
                       { u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=256k"_s, u"tmpfs"_s, m_dir.path() })
            == 0;
    }
    ~SmallDisk()
    {
        if (m_active)
            QProcess::execute(u"umount"_s, { m_dir.path() });
    }
    bool isActive() const { return m_active; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_active = false;
};

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT

private:
    QString m_folder;

    static PictureGrid *openGrid(TopLevel &window, const QString &actionName)
    {
        auto action = window.findChild<QAction *>(actionName);
        if (!action)
            return nullptr;
        action->trigger();
        auto grid = window.findChild<PictureGrid *>();
        if (grid && !QTest::qWaitFor([grid] { return grid->picturesPending() == 0; }))
            return nullptr;
        return grid;
    }

    // The grid on screen (one closed may wait for its deletion).
    static PictureGrid *shownGrid(TopLevel &window)
    {
        const auto grids = window.findChildren<PictureGrid *>();
        for (PictureGrid *grid : grids) {
            if (grid->isVisible())
                return grid;
        }
        return nullptr;
    }

    // Shows the window and keeps its board with one picture twice.
    static bool keepTwo(TopLevel &window)
    {
        if (!showAt(window, QSize(900, 700)))
            return false;
        placeItem(playGroundOf(window), u"red"_s, QPointF(30, 30), 1);
        keep(window);
        keep(window);
        return Gallery::entries(Gallery::defaultFolder()).size() == 2;
    }

    static void keep(TopLevel &window)
    {
        window.findChild<QAction *>(u"keepInGalleryAction"_s)->trigger();
        window.findChild<BoardKeeper *>()->waitForGallery();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        isolateSettings();
        m_folder = Gallery::defaultFolder();
        QVERIFY(m_folder.endsWith(u"/blipbuddy/gallery"_s));
        QVERIFY(m_folder.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    }

    void init()
    {
        clearSettings();
        resetDataFolders();
        QDir(m_folder).removeRecursively();
        QDir(QFileInfo(KeptBoards::defaultFolder()).path()).removeRecursively();
        writeFixtureGameboard(u"default_theme.theme"_s, u"&Default"_s);
        for (int i = 0; i < boardNames.size(); ++i)
            writeFixtureGameboard(themeOf(i), boardNames.at(i));
    }

    // A board's name as the chooser shows it: without its key letter, also one written after
    // it in brackets as Chinese and Hindi menus do, and a name too wide for its tile on two
    // lines that each fit (the style would cut it in the middle), read whole by assistive tools.
    void chooserNamesFitTheirTiles()
    {
        const QString longName = u"The Deep Blue Sea Far Away"_s;
        writeFixtureGameboard(themeOf(0), u"花园(&G)"_s);
        writeFixtureGameboard(themeOf(1), u"The &Deep Blue Sea Far Away"_s);
        TopLevel window;
        QVERIFY(showAt(window, QSize(640, 480)));
        PictureGrid *grid = openGrid(window, u"boardChooserAction"_s);
        QVERIFY(grid);
        const QList<QToolButton *> tiles = grid->tiles();
        QStringList names;
        for (QToolButton *tile : tiles)
            names.append(QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Name));
        QVERIFY2(names.contains(u"花园"_s), qPrintable(names.join(u", "_s)));
        QToolButton *wide = tiles.at(names.indexOf(longName));
        QVERIFY(wide->fontMetrics().horizontalAdvance(longName) > wide->iconSize().width());
        const QStringList lines = wide->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.join(QLatin1Char(' ')), longName);
        QCOMPARE(lines.size(), 2);
        for (const QString &line : lines)
            QVERIFY2(wide->fontMetrics().horizontalAdvance(line) <= wide->iconSize().width(),
                     qPrintable(line));
        QCOMPARE(gameboardAction(&window, themeOf(0))->iconText(), u"花园"_s);
    }

    // The chooser: every gameboard in the menu's order, named for the eye and for assistive
    // tools, each drawn with its board; the current one has the focus; a click on the third
    // switches to it and closes the grid.
    void chooserShowsAndSwitches()
    {
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, QSize(1000, 750)));
        placeItem(playGround, u"ring"_s, QPointF(100, 100), 1);
        window.selectGameboard(themeOf(1));
        placeItem(playGround, u"blue"_s, QPointF(100, 100), 2);

        PictureGrid *grid = openGrid(window, u"boardChooserAction"_s);
        QVERIFY(grid);
        QCOMPARE(grid->geometry(), window.rect());
        const QList<QToolButton *> tiles = grid->tiles();
        QStringList names;
        for (QToolButton *tile : tiles) {
            names.append(tile->text());
            QCOMPARE(QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Name),
                     tile->text());
            QVERIFY(tile->isVisible());
        }
        // The Game Board menu's order.
        QCOMPARE(
            names,
            QStringList({ u"Default"_s, u"Apple"_s, u"Barn"_s, u"Cloud"_s, u"Dune"_s, u"Elm"_s }));
        QCOMPARE(QApplication::focusWidget(), tiles.at(2));
        QVERIFY(tiles.at(2)->isChecked());
        // The current board drawn now, the one left as it was left, an unseen one empty.
        QVERIFY(shows(iconOf(tiles.at(2)), Qt::blue));
        QVERIFY(shows(iconOf(tiles.at(0)), QColor(0x00, 0xaa, 0x00)));
        QVERIFY(!shows(iconOf(tiles.at(0)), Qt::blue));
        QVERIFY(shows(iconOf(tiles.at(1)), QColor(0xff, 0xff, 0xcc)));
        QVERIFY(!shows(iconOf(tiles.at(1)), QColor(0x00, 0xaa, 0x00)));

        QTest::mouseClick(tiles.at(3), Qt::LeftButton);
        QCOMPARE(playGround->currentGameboard(), themeOf(2));
        QVERIFY(gameboardAction(&window, themeOf(2))->isChecked());
        QTRY_VERIFY(!window.findChild<PictureGrid *>());
        QCOMPARE(QApplication::focusWidget(), playGround);
    }

    // After a new start the chooser draws each board as it was kept, before it is shown; a
    // kept board that is no board any more loses its picture with it.
    void chooserAfterNewStart()
    {
        {
            TopLevel window;
            PlayGround *playGround = playGroundOf(window);
            QVERIFY(showAt(window, QSize(1000, 750)));
            window.selectGameboard(themeOf(1));
            placeItem(playGround, u"blue"_s, QPointF(100, 100), 2);
            window.selectGameboard(themeOf(2));
            placeItem(playGround, u"ring"_s, QPointF(100, 100), 3);
            window.close();
        }
        auto kept = [](int i) {
            return QFileInfo(KeptBoards::defaultFolder()).path() + u"/board-pictures/"_s
                + boardNames.at(i).toLower() + u".png"_s;
        };
        QVERIFY(QFile::exists(kept(1)));
        writeFile(KeptBoards::filePath(KeptBoards::defaultFolder(), themeOf(2)), "damaged");
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, QSize(1000, 750)));
        QCOMPARE(playGround->currentGameboard(), themeOf(2)); // its damaged board moved aside
        QVERIFY(!QFile::exists(kept(2)));
        PictureGrid *grid = openGrid(window, u"boardChooserAction"_s);
        QVERIFY(grid);
        QVERIFY(shows(iconOf(grid->tiles().at(2)), Qt::blue)); // Barn, not shown in this run
        QVERIFY(!shows(iconOf(grid->tiles().at(3)), QColor(0x00, 0xaa, 0x00)));
    }

    // Arrows move by rows and columns, Enter chooses; Esc and a tap beside the pictures
    // close without a change.
    void chooserKeysAndClosing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << u"esc"_s;
        QTest::newRow("tap beside") << u"beside"_s;
        QTest::newRow("arrows and Enter") << u"keys"_s;
    }

    void chooserKeysAndClosing()
    {
        QFETCH(QString, how);
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, QSize(800, 750)));
        PictureGrid *grid = openGrid(window, u"boardChooserAction"_s);
        QVERIFY(grid);
        const QList<QToolButton *> tiles = grid->tiles();
        const int columns = grid->columns();
        QVERIFY2(columns > 1 && columns < tiles.size(), qPrintable(QString::number(columns)));
        QCOMPARE(QApplication::focusWidget(), tiles.at(0)); // Default
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), tiles.at(3));
        if (how == u"esc"_s) {
            QTest::keyClick(tiles.at(3), Qt::Key_Escape);
        } else if (how == u"beside"_s) {
            QTest::mouseClick(grid->findChild<QScrollArea *>()->widget(), Qt::LeftButton, {},
                              QPoint(2, 2));
        } else {
            // From the fourth: left, up a row (or stay in the top row), down again, right.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            QCOMPARE(QApplication::focusWidget(), tiles.at(2));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            const int up = 2 - columns >= 0 ? 2 - columns : 2;
            QCOMPARE(QApplication::focusWidget(), tiles.at(up));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), tiles.at(up + columns));
            tiles.at(3)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // or stays, in the last row
            QCOMPARE(QApplication::focusWidget(),
                     tiles.at(3 + columns < tiles.size() ? 3 + columns : 3));
            if (3 + columns < tiles.size())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QTRY_VERIFY(!window.findChild<PictureGrid *>());
        QCOMPARE(playGround->currentGameboard(),
                 how == u"keys"_s ? themeOf(2) : u"default_theme.theme"_s);
        QCOMPARE(QApplication::focusWidget(), playGround);
    }

    // One click keeps the board with its thumbnail; the gallery shows them newest first and
    // opens the first kept onto its gameboard as one step that Undo takes back.
    void keepAndOpen()
    {
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, QSize(900, 700)));
        placeItem(playGround, u"red"_s, QPointF(30, 30), 1);
        keep(window);
        const QList<ItemState> first = itemStates(playGround->scene());
        placeItem(playGround, u"blue"_s, QPointF(120, 90), 2);
        keep(window);
        const QList<Gallery::Entry> entries = Gallery::entries(m_folder);
        QCOMPARE(entries.size(), 2);
        QVERIFY(entries.at(0).gamePath > entries.at(1).gamePath);
        for (const Gallery::Entry &entry : entries) {
            QVERIFY(entry.kept.isValid());
            QCOMPARE(QImage(entry.thumbnailPath).size(),
                     playGround->boards()->pictureSize(Gallery::thumbnailSide));
        }
        QVERIFY(shows(QImage(entries.at(0).thumbnailPath), Qt::blue));
        QVERIFY(!shows(QImage(entries.at(1).thumbnailPath), Qt::blue));
        SavedGame game;
        QCOMPARE(SavedGameCodec::read(entries.at(1).gamePath, game), LoadResult::Ok);
        QCOMPARE(game.gameboard, u"default_theme.theme"_s);

        window.selectGameboard(themeOf(0));
        placeItem(playGround, u"wide"_s, QPointF(50, 50), 3);
        window.selectGameboard(u"default_theme.theme"_s);
        const QList<ItemState> before = itemStates(playGround->scene());
        const int steps = playGround->undoStack()->count();
        window.selectGameboard(themeOf(0));

        PictureGrid *grid = openGrid(window, u"galleryAction"_s);
        QVERIFY(grid);
        QCOMPARE(grid->tiles().size(), 2);
        QCOMPARE(grid->tiles().at(0)->accessibleName(),
                 QLocale().toString(entries.at(0).kept, QLocale::ShortFormat));
        QVERIFY(shows(iconOf(grid->tiles().at(0)), Qt::blue));
        QTest::mouseClick(grid->tiles().at(1), Qt::LeftButton);
        QCOMPARE(playGround->currentGameboard(), u"default_theme.theme"_s);
        QCOMPARE(itemStates(playGround->scene()), first);
        QCOMPARE(playGround->undoStack()->count(), steps + 1);
        playGround->undoStack()->undo();
        QCOMPARE(itemStates(playGround->scene()), before);
        playGround->undoStack()->redo();
        QCOMPARE(itemStates(playGround->scene()), first);
    }

    // Delete asks with a picture and a big "yes" and "no"; only yes removes both files.
    void deleteAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("yes") << u"yes"_s;
        QTest::newRow("no") << u"no"_s;
    }

    void deleteAsks()
    {
        QFETCH(QString, answer);
        TopLevel window;
        QVERIFY(keepTwo(window));
        const QList<Gallery::Entry> entries = Gallery::entries(m_folder);
        QCOMPARE(entries.size(), 2);

        ModalCatcher catcher;
        bool hadPicture = false;
        QStringList buttons;
        catcher.dialogHandler = [&](QWidget *widget) {
            auto dialog = qobject_cast<QDialog *>(widget);
            if (!dialog)
                return;
            const auto labels = dialog->findChildren<QLabel *>();
            for (QLabel *label : labels)
                hadPicture = hadPicture || !label->pixmap().isNull();
            const auto pushButtons = dialog->findChildren<QPushButton *>();
            for (QPushButton *button : pushButtons) {
                buttons.append(button->text());
                QVERIFY(button->height() >= 64);
            }
            for (QPushButton *button : pushButtons) {
                if (button->text() == answer) {
                    button->click();
                    return;
                }
            }
        };
        PictureGrid *grid = openGrid(window, u"galleryAction"_s);
        QVERIFY(grid);
        QCOMPARE(grid->secondaryButtons().size(), 2);
        QTest::mouseClick(grid->secondaryButtons().at(0), Qt::LeftButton);
        QVERIFY(hadPicture);
        QCOMPARE(buttons, QStringList({ u"yes"_s, u"no"_s }));
        const QList<Gallery::Entry> after = Gallery::entries(m_folder);
        if (answer == u"yes"_s) {
            QCOMPARE(after.size(), 1);
            QCOMPARE(after.first().gamePath, entries.at(1).gamePath);
            QVERIFY(!QFile::exists(entries.at(0).thumbnailPath));
            QTRY_COMPARE(window.findChild<PictureGrid *>()->tiles().size(), 1);
        } else {
            QCOMPARE(after.size(), 2);
            QCOMPARE(window.findChild<PictureGrid *>()->tiles().size(), 2);
        }
        QVERIFY(catcher.messages.isEmpty());
    }

    // A thumbnail that cannot be read is shown as missing and moved aside; a saved game that
    // cannot be read is moved aside with its thumbnail when opened, and the board is as it was.
    void damagedEntries()
    {
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(keepTwo(window));
        const QList<Gallery::Entry> entries = Gallery::entries(m_folder);
        writeFile(entries.at(0).thumbnailPath, "not a picture");
        writeFile(entries.at(1).gamePath, "not a saved game");
        const QList<ItemState> before = itemStates(playGround->scene());

        PictureGrid *grid = openGrid(window, u"galleryAction"_s);
        QVERIFY(grid);
        QVERIFY(shows(iconOf(grid->tiles().at(0)), QColor(0xd0, 0xd0, 0xd0)));
        QVERIFY(QFile::exists(entries.at(0).thumbnailPath + u".damaged"_s));
        QVERIFY(!QFile::exists(entries.at(0).thumbnailPath));

        QTest::mouseClick(grid->tiles().at(1), Qt::LeftButton);
        QVERIFY(QFile::exists(entries.at(1).gamePath + u".damaged"_s));
        QVERIFY(QFile::exists(entries.at(1).thumbnailPath + u".damaged"_s));
        QCOMPARE(itemStates(playGround->scene()), before);
        QTRY_COMPARE(shownGrid(window) ? shownGrid(window)->tiles().size() : 0, 1);
        QTRY_COMPARE(shownGrid(window)->picturesPending(), 0);
        QVERIFY(shows(iconOf(shownGrid(window)->tiles().at(0)), QColor(0xd0, 0xd0, 0xd0)));
        QVERIFY(QFile::exists(entries.at(0).gamePath));
    }

    // A write that fails (a file size limit; a real full disk where one can be mounted) gives
    // a clear message and leaves nothing half-written beside the entries kept before.
    void failedKeep_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("write fails") << false;
        QTest::newRow("disk full") << true;
    }

    void failedKeep()
    {
        QFETCH(bool, fullDisk);
        SmallDisk disk;
        if (fullDisk && !disk.isActive())
            QSKIP("cannot mount a small file system here (needs root)");
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        if (fullDisk)
            qputenv("XDG_DATA_HOME", QFile::encodeName(disk.path()));
        const auto restore = qScopeGuard([dataHome] { qputenv("XDG_DATA_HOME", dataHome); });
        const QString folder = Gallery::defaultFolder();
        ModalCatcher catcher;
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, QSize(900, 700)));
        placeItem(playGround, u"ring"_s, QPointF(30, 30), 1);
        keep(window);
        QCOMPARE(Gallery::entries(folder).size(), 1);
        const QStringList listing = folderListing(folder);
        if (fullDisk) {
            QFile filler(disk.path() + u"/filler"_s);
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'x');
            while (filler.write(block) == block.size() && filler.flush()) { }
            filler.close();
            keep(window);
        } else {
            FileSizeLimit limit(200);
            QVERIFY(limit.isActive());
            keep(window);
        }
        QCOMPARE(folderListing(folder), listing);
        QCOMPARE(catcher.texts(),
                 QStringList { fullDisk ? u"The disk is full: the picture could not be kept in "
                                          u"the gallery. Everything kept before is still there."_s
                                        : u"The picture could not be kept in the gallery."_s });
    }
};

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
