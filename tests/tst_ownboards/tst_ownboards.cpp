// SPDX-License-Identifier: GPL-3.0-or-later
// "Make a Board..." and "Remove This Board...": a board of the user's own picture, written
// into the user's folder whole or not at all, shown at once, kept, and taken away again.
#include "boardmaker.h"
#include "boardset.h"
#include "drawingcheck.h"
#include "filetestsupport.h"
#include "gameboard.h"
#include "gameboardrenderer.h"
#include "makeboarddialog.h"
#include "playground.h"
#include "testsupport.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <thread>

using namespace TestSupport;
using namespace FileTestSupport;
using namespace Qt::StringLiterals;

namespace {

QByteArray imageBytes(const char *format, const QSize &size = QSize(800, 600))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QPainter(&image).fillRect(QRect(QPoint(0, 0), size / 2), Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

const QByteArray svgPicture
    = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\">"
      "<rect width=\"300\" height=\"200\" fill=\"#3366cc\"/>"
      "<circle cx=\"150\" cy=\"100\" r=\"80\" fill=\"#ffcc00\"/></svg>";

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffU;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

// A small PNG whose header says it is width x height: its decoder would make that many pixels.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = imageBytes("png", QSize(8, 8));
    char size[8];
    qToBigEndian(width, size);
    qToBigEndian(height, size + 4);
    png.replace(16, 8, QByteArray(size, 8));
    char crc[4];
    qToBigEndian(crc32(png.mid(12, 17)), crc);
    png.replace(29, 4, QByteArray(crc, 4));
    return png;
}

QStringList userFiles()
{
    return QDir(userPicsFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

struct Choice
{
    QString name = u"Our Garden"_s;
    int world = 0; // the combo's entry; -1: tick the pictures given below
    QStringList ticked;
};

// Runs "Make a Board..." with the picture and fills in the dialog as choice says; the dialog
// is cancelled when its accept leaves it open (a fault).
QStringList makeBoard(TopLevel &window, const QString &picture, const Choice &choice = {})
{
    ModalCatcher catcher;
    catcher.dialogHandler = [&choice](QWidget *modal) {
        auto dialog = qobject_cast<MakeBoardDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        if (dialog->property("filled").toBool())
            return;
        dialog->setProperty("filled", true);
        dialog->findChild<QLineEdit *>()->setText(choice.name);
        auto pictures = dialog->findChild<QListWidget *>();
        if (choice.world >= 0) {
            dialog->findChild<QComboBox *>()->setCurrentIndex(choice.world);
        } else {
            for (int i = 0; i < pictures->count(); ++i)
                pictures->item(i)->setCheckState(Qt::Unchecked);
            for (int i = 0; i < pictures->count(); ++i) {
                if (choice.ticked.contains(pictures->item(i)->text()))
                    pictures->item(i)->setCheckState(Qt::Checked);
            }
        }
        // From the dialog's own loop: a message it shows is then caught like any other.
        QTimer::singleShot(0, dialog, [dialog] {
            dialog->accept();
            if (dialog->isVisible())
                dialog->reject();
        });
    };
    window.makeBoard(picture);
    return catcher.texts();
}

QString writePicture(QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    writeFile(path, bytes);
    return path;
}

} // namespace

class TestOwnBoards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { isolateSettings(); }
    void init()
    {
        resetToFixtureGameboards();
        clearOwnFolders();
    }

    // A board made of a PNG, a JPEG or an SVG is written into the user's folder, shown at once
    // with the palette chosen, and needs nothing of the original file.
    void makesABoard_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("png") << u"photo.png"_s << imageBytes("png");
        QTest::newRow("jpeg") << u"photo.jpg"_s << imageBytes("jpeg");
        QTest::newRow("svg") << u"drawing.svg"_s << svgPicture;
        QTest::newRow("large jpeg") << u"big.jpg"_s << imageBytes("jpeg", QSize(4000, 3000));
    }
    void makesABoard()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString picture = writePicture(dir, file, bytes);
        {
            TopLevel window;
            QCOMPARE(makeBoard(window, picture), QStringList());
            QCOMPARE(playGroundOf(window)->currentGameboard(), u"Our Garden.theme"_s);
            QAction *entry = gameboardAction(&window, u"Our Garden.theme"_s);
            QVERIFY(entry && entry->isChecked());
            QCOMPARE(entry->text(), u"Our Garden"_s);
            QCOMPARE(playGroundOf(window)->palette().keys(),
                     (QStringList { u"blue"_s, u"red"_s, u"ring"_s, u"wide"_s }));
            // Put on the board, a picture has the size it has on its own board.
            const PaletteObject ring = playGroundOf(window)->palette().value(u"ring"_s);
            QCOMPARE(ring.sound, u"Ring"_s);
            QVERIFY(actionNamed(window, u"&Remove This Board..."_s)->isEnabled());
            // A picture put on it is kept like on any board.
            playGroundOf(window)->boards()->addItem(u"red"_s, QPointF(100, 100));
            window.close(); // writes the kept boards
        }
        QCOMPARE(userFiles(), (QStringList { u"Our Garden.svg"_s, u"Our Garden.theme"_s }));
        QByteArray drawing;
        QString why;
        QVERIFY2(DrawingCheck::readDrawing(userPicsFolder(), u"Our Garden.svg"_s, drawing, &why),
                 qPrintable(why));
        QVERIFY(drawing.size() < 3 * 1024 * 1024);
        QVERIFY(QFile::remove(picture));
        TopLevel again;
        QCOMPARE(playGroundOf(again)->currentGameboard(), u"Our Garden.theme"_s);
        QCOMPARE(playGroundOf(again)->boards()->placedItems().size(), 1);
    }

    // Two games making a board of one name at once: whichever wins, its files are whole.
    void twoGamesAtOnce()
    {
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray drawing;
        QVERIFY(DrawingCheck::readDrawing(picsFolder(), u"fixture.svg"_s, drawing));
        QSvgRenderer renderer(drawing);
        QList<BoardMaker::Picture> pictures;
        for (const char *id : { "red", "ring" })
            pictures.append({ picsFolder(), u"default_theme.theme"_s, QString::fromLatin1(id),
                              renderer.boundsOnElement(QString::fromLatin1(id)) });
        for (int round = 0; round < 10; ++round) {
            clearOwnFolders();
            std::thread other(
                [&] { BoardMaker::make(userPicsFolder(), u"Same"_s, picture, pictures); });
            BoardMaker::make(userPicsFolder(), u"Same"_s, picture, pictures);
            other.join();
            QVERIFY(Gameboard::read(userPicsFolder(), u"Same.theme"_s).has_value());
            QCOMPARE(userFiles(), (QStringList { u"Same.svg"_s, u"Same.theme"_s }));
        }
    }

    // A mix of pictures: only those ticked, each once, with their own scale.
    void mixOfPictures()
    {
        QTemporaryDir dir;
        const QString picture = writePicture(dir, u"p.png"_s, imageBytes("png"));
        TopLevel window;
        Choice choice;
        choice.world = -1;
        choice.ticked = QStringList { u"ring"_s, u"wide"_s };
        QCOMPARE(makeBoard(window, picture, choice), QStringList());
        const auto palette = playGroundOf(window)->palette();
        QCOMPARE(palette.keys(), (QStringList { u"ring"_s, u"wide"_s }));
        // The ring is 40 units wide and placed at scale 2 on its board: 80 units on this one.
        PlayGround *view = playGroundOf(window);
        const QRectF box = view->boards()->renderer()->boundsOnElement(u"ring"_s);
        QVERIFY(qAbs(box.width() * palette.value(u"ring"_s).scale - 80) < 0.5);
    }

    // What cannot become a board gets a message and leaves the user's folder as it was.
    void faultsWriteNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("world");
        QTest::addColumn<QString>("message");

        const QByteArray png = imageBytes("png");
        QTest::newRow("not an image") << u"notes.png"_s << QByteArray("just some words\n") << u"A"_s
                                      << 0 << u"not a picture"_s;
        QTest::newRow("corrupt") << u"broken.png"_s << png.left(png.size() / 2) << u"A"_s << 0
                                 << u"damaged"_s;
        QTest::newRow("over 50 megapixels")
            << u"huge.png"_s << pngClaiming(8000, 7000) << u"A"_s << 0 << u"too large"_s;
        QTest::newRow("hostile svg")
            << u"outside.svg"_s
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\">"
                          "<image href=\"/etc/passwd\" width=\"9\" height=\"9\"/></svg>")
            << u"A"_s << 0 << u"damaged"_s;
        for (const char *name :
             { "a/b", "..", "../up", "tab\there", "line\nbreak", "   ", "", ".hidden" })
            QTest::newRow(qPrintable(u"name \"%1\""_s.arg(QString::fromUtf8(name))))
                << u"p.png"_s << png << QString::fromUtf8(name) << 0 << u"without \"/\""_s;
        QTest::newRow("no picture ticked")
            << u"p.png"_s << png << u"A"_s << -1 << u"at least one picture"_s;
    }
    void faultsWriteNothing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(int, world);
        QFETCH(QString, message);
        QTemporaryDir dir;
        TopLevel window;
        Choice choice;
        choice.name = name;
        choice.world = world;
        const QStringList messages = makeBoard(window, writePicture(dir, file, bytes), choice);
        // A picture refused is said first; the dialog then still lacks one.
        QVERIFY(!messages.isEmpty());
        QVERIFY2(messages.first().contains(message), qPrintable(messages.first()));
        QCOMPARE(playGroundOf(window)->currentGameboard(), u"default_theme.theme"_s);
        QCOMPARE(userFiles(), QStringList());
        QCOMPARE(gameboardAction(&window, name.trimmed() + u".theme"_s), nullptr);
    }

    // A name taken by a board of the user's own is refused; the board stays as it was.
    void nameTaken()
    {
        QTemporaryDir dir;
        const QString picture = writePicture(dir, u"p.png"_s, imageBytes("png"));
        TopLevel window;
        QCOMPARE(makeBoard(window, picture), QStringList());
        const QByteArray before = readAll(userPicsFolder() + u"Our Garden.svg"_s);
        Choice other;
        other.world = 1;
        const QStringList messages
            = makeBoard(window, writePicture(dir, u"q.jpg"_s, imageBytes("jpeg")), other);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(u"with that name already"_s));
        QCOMPARE(readAll(userPicsFolder() + u"Our Garden.svg"_s), before);
    }

    // A full disk: a message, and neither the drawing nor the theme nor a temporary file.
    void fullDisk()
    {
        QTemporaryDir dir;
        const QString picture = writePicture(dir, u"p.png"_s, imageBytes("png"));
        QDir().mkpath(userPicsFolder());
        TopLevel window;
        QStringList messages;
        {
            FileSizeLimit limit(2048);
            QVERIFY(limit.isActive());
            messages = makeBoard(window, picture);
        }
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(u"could not be written"_s),
                 qPrintable(messages.first()));
        QCOMPARE(userFiles(), QStringList());
        QCOMPARE(playGroundOf(window)->currentGameboard(), u"default_theme.theme"_s);
    }

    // Remove This Board asks, then takes the board's files away and shows the first board;
    // a shipped board cannot be removed, and one of the user's own of a shipped board's name
    // gives it back.
    void removesOnlyOwnBoards()
    {
        QTemporaryDir dir;
        const QString picture = writePicture(dir, u"p.png"_s, imageBytes("png"));
        TopLevel window;
        QAction *remove = actionNamed(window, u"&Remove This Board..."_s);
        QVERIFY(!remove->isEnabled());
        Choice choice;
        choice.name = u"other"_s;
        QCOMPARE(makeBoard(window, picture, choice), QStringList());
        QCOMPARE(gameboardAction(&window, u"other.theme"_s)->text(), u"other"_s);
        QVERIFY(remove->isEnabled());
        ModalCatcher catcher;
        remove->trigger();
        QCOMPARE(catcher.messages.size(), 1);
        QVERIFY(catcher.messages.first().text.contains(u"\"other\""_s));
        QCOMPARE(userFiles(), QStringList());
        QCOMPARE(playGroundOf(window)->currentGameboard(), u"default_theme.theme"_s);
        QCOMPARE(gameboardAction(&window, u"other.theme"_s)->text(), u"&Other"_s);
        QVERIFY(!remove->isEnabled());
        gameboardAction(&window, u"other.theme"_s)->trigger();
        QVERIFY(!remove->isEnabled());
    }
};

QTEST_MAIN(TestOwnBoards)
#include "tst_ownboards.moc"
