// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;
using namespace FileTestSupport;

namespace {

const QString defaultTheme = QStringLiteral("default_theme.theme");
const QString saveFailedText = QStringLiteral("Could not save file.");
const QColor areaColour(0xff, 0xff, 0xcc); // the fixture's background element

// Inside the background area (20, 20, 260, 220) only the left half is painted; the right
// half of the area is transparent in the drawing.
const QByteArray holesDrawing
    = QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='400' height='300'>\n"
                 "  <rect id='background' x='20' y='20' width='240' height='200' fill='none'/>\n"
                 "  <rect id='left' x='20' y='20' width='120' height='200' fill='#00ff00'/>\n"
                 "  <rect id='red' x='280' y='20' width='40' height='40' fill='#ff0000'/>\n"
                 "</svg>\n");
const QByteArray holesTheme
    = QByteArray("<gameboard name='Holes' gameboard='holes.svg' bgcolor='#336699'>\n"
                 "  <object name='red' sound='Red' scale='1'/>\n"
                 "</gameboard>\n");

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The picture pixel that shows a scene point: the area's top-left corner is pixel (0, 0)
    // and the scene is scaled by the smaller of the two ratios.
    static QPoint pixelOf(const QImage &picture, const QRectF &area, const QPointF &scenePoint)
    {
        const double scale = qMin(picture.width() / area.width(), picture.height() / area.height());
        const QPointF p = (scenePoint - area.topLeft()) * scale;
        return QPoint(int(p.x()), int(p.y()));
    }
    static QColor colourAt(const QImage &picture, const QRectF &area, const QPointF &scenePoint)
    {
        return picture.pixelColor(pixelOf(picture, area, scenePoint));
    }

private slots:
    void initTestCase()
    {
        isolateSettings();
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        clearSettings();
        resetDataFolders();
        writeFixtureGameboard(defaultTheme, QStringLiteral("&Default"));
        writeFile(picsFolder() + QStringLiteral("holes.svg"), holesDrawing);
        writeFile(picsFolder() + QStringLiteral("holes.theme"), holesTheme);
    }

    // The picture has the size that the background area has in the window, so a larger
    // window gives more pixels; its aspect ratio is the area's.
    void sizeFollowsWindow_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("default size") << QSize();
        QTest::newRow("larger") << QSize(1000, 800);
        QTest::newRow("much larger") << QSize(1900, 1400);
        QTest::newRow("wide") << QSize(1600, 500);
        QTest::newRow("tall") << QSize(500, 1400);
    }

    void sizeFollowsWindow()
    {
        QFETCH(QSize, windowSize);
        TopLevel window;
        window.setWindowState(Qt::WindowNoState); // the half-screen window, not the first start's
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, QSize()));
        const QSize defaultPicture = playGround->getPicture().size();
        QVERIFY(showAt(window, windowSize));

        const QPixmap picture = playGround->getPicture();
        const QRectF area = playGround->backgroundRect();
        QCOMPARE(area, QRectF(20, 20, 240, 200));
        // The view's own scale: the whole 400 x 300 drawing fitted into the play area.
        const double scale = playGround->transform().m11();
        QVERIFY(scale > 0);
        QCOMPARE(playGround->transform().m22(), scale);
        QVERIFY(qAbs(400 * scale - playGround->viewport()->width()) < 6
                || qAbs(300 * scale - playGround->viewport()->height()) < 6);
        // Its size is that of the area's whole-pixel bounds in the view: one more than the
        // scaled size, give or take the rounding of each edge.
        QVERIFY2(qAbs(picture.width() - (240 * scale + 1)) <= 1.0,
                 qPrintable(QStringLiteral("%1 for %2").arg(picture.width()).arg(240 * scale)));
        QVERIFY2(qAbs(picture.height() - (200 * scale + 1)) <= 1.0,
                 qPrintable(QStringLiteral("%1 for %2").arg(picture.height()).arg(200 * scale)));
        QCOMPARE(picture.size(), playGround->mapFromScene(area).boundingRect().size());
        // Aspect ratio 240 : 200 within the rounding of one pixel each way.
        QVERIFY(qAbs((picture.width() - 1) * 200.0 - (picture.height() - 1) * 240.0) <= 240 + 200);
        if (windowSize.isValid()) {
            QVERIFY(picture.width() > defaultPicture.width());
            QVERIFY(picture.height() > defaultPicture.height());
        }

        // The drawing fills it from the top-left corner.
        const QImage image = picture.toImage();
        QCOMPARE(image.pixelColor(0, 0), areaColour);
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), areaColour);
        QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), areaColour);
    }

    // Pieces across the edges of the area appear with their inside part only: the picture
    // is the area and nothing else.
    void pieceAcrossEdge()
    {
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, QSize(900, 700)));
        const QSize plain = playGround->getPicture().size();
        // red 40 x 40 across the right edge (x = 260); wide 80 x 20 across the top-left corner.
        placeItem(playGround, QStringLiteral("red"), QPointF(240, 100), 1);
        placeItem(playGround, QStringLiteral("wide"), QPointF(0, 10), 2);
        const QImage picture = playGround->getPicture().toImage();
        QCOMPARE(picture.size(), plain);
        const QRectF area = playGround->backgroundRect();

        QCOMPARE(colourAt(picture, area, QPointF(250, 120)), QColor(Qt::red));
        QCOMPARE(colourAt(picture, area, QPointF(258, 138)), QColor(Qt::red));
        QCOMPARE(colourAt(picture, area, QPointF(235, 120)), areaColour);
        QCOMPARE(colourAt(picture, area, QPointF(250, 145)), areaColour);
        QCOMPARE(picture.pixelColor(picture.width() - 1, pixelOf(picture, area, { 0, 120 }).y()),
                 QColor(Qt::red));
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::magenta));
        QCOMPARE(colourAt(picture, area, QPointF(75, 25)), QColor(Qt::magenta));
        QCOMPARE(colourAt(picture, area, QPointF(85, 25)), areaColour);
        QCOMPARE(colourAt(picture, area, QPointF(50, 35)), areaColour);
        // Nothing of the view's colour (#336699): every painted pixel is red, magenta, the
        // area's yellow or a blend of them at an edge, all with a full red channel.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.alpha() == 255)
                    QCOMPARE(c.red(), 255);
            }
        }
    }

    // Where the drawing leaves the area transparent the picture is transparent: not the
    // view's background colour, not whatever memory held.
    void unpaintedPixelsAreTransparent()
    {
        putStored(QStringLiteral("Gameboard"), QStringLiteral("holes.theme"));
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QCOMPARE(playGround->currentGameboard(), QStringLiteral("holes.theme"));
        QVERIFY(showAt(window, QSize(900, 700)));
        for (int round = 0; round < 3; ++round) {
            const QImage picture = playGround->getPicture().toImage();
            QVERIFY(picture.hasAlphaChannel());
            const QRectF area = playGround->backgroundRect();
            const QPoint middle = pixelOf(picture, area, QPointF(140, 120));
            // Away from the edges of the painted half, which are blended.
            const int bottom = pixelOf(picture, area, QPointF(140, 218)).y();
            for (int y = 0; y < bottom; ++y) {
                for (int x = middle.x() + 2; x < picture.width(); ++x)
                    QCOMPARE(qAlpha(picture.pixel(x, y)), 0);
                for (int x = 0; x < middle.x() - 2; ++x)
                    QCOMPARE(picture.pixelColor(x, y), QColor(Qt::green));
            }
            for (int y = bottom; y < picture.height(); ++y)
                QCOMPARE(qAlpha(picture.pixel(picture.width() - 1, y)), 0);
        }
    }

    // Save as Picture asks through Qt's file dialog for a PNG name and writes a PNG under
    // exactly the name given, whatever its extension.
    void filePictureWritesPng_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name"); // of the file written: with the ending it lacked
        QTest::newRow("no extension") << u"board"_s << u"board.png"_s;
        QTest::newRow("a space, no extension") << u"Emma garden"_s << u"Emma garden.png"_s;
        QTest::newRow(".png") << u"board.png"_s << u"board.png"_s;
        QTest::newRow(".PNG") << u"board.PNG"_s << u"board.PNG"_s;
        QTest::newRow(".jpg") << u"board.jpg"_s << u"board.jpg.png"_s;
        QTest::newRow(".stickface") << u"board.stickface"_s << u"board.stickface.png"_s;
    }

    void filePictureWritesPng()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QTemporaryDir dir;
        ModalCatcher catcher;
        TopLevel window;
        FileDialogDriver driver(catcher, &window);
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, QSize(700, 600)));
        placeItem(playGround, QStringLiteral("ring"), QPointF(100, 80), 1);
        driver.answer = dir.filePath(typed);

        QVERIFY(QMetaObject::invokeMethod(&window, "filePicture"));
        QCOMPARE(driver.seen.size(), 1);
        QCOMPARE(driver.refused, 0);
        QCOMPARE(driver.seen.first().title, QStringLiteral("Blip Buddy"));
        QCOMPARE(driver.seen.first().nameFilters,
                 QStringList { QStringLiteral("PNG Images (*.png)") });
        QCOMPARE(driver.seen.first().acceptMode, QFileDialog::AcceptSave);
        QVERIFY(driver.seen.first().modal);
        QVERIFY(driver.seen.first().parentIsWindow);
        QVERIFY(catcher.messages.isEmpty());

        QCOMPARE(folderListing(dir.path()), QStringList { name });
        const QByteArray bytes = readAll(dir.filePath(name));
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        QImageReader reader(dir.filePath(name));
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage written = reader.read();
        QVERIFY(!written.isNull());
        QCOMPARE(written.convertToFormat(QImage::Format_ARGB32),
                 playGround->exportPicture().convertToFormat(QImage::Format_ARGB32));
    }

    // The exported picture is 2,048 pixels on its longer side, or the screen's size when
    // that is larger, and shows what the screen shows: scaled down to the screen's picture it
    // differs from it only by the blending of edges.
    void exportMatchesScreen_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QString>("theme");
        QTest::newRow("default size") << QSize() << defaultTheme;
        QTest::newRow("large window") << QSize(1900, 1400) << defaultTheme;
        QTest::newRow("larger than 2048") << QSize(3400, 2600) << defaultTheme;
        QTest::newRow("holes, transparent") << QSize(900, 700) << QStringLiteral("holes.theme");
    }

    void exportMatchesScreen()
    {
        QFETCH(QSize, windowSize);
        QFETCH(QString, theme);
        putStored(QStringLiteral("Gameboard"), theme);
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, windowSize));
        placeItem(playGround, QStringLiteral("ring"), QPointF(100, 80), 1);
        placeItem(playGround, QStringLiteral("red"), QPointF(240, 100), 2);
        const QImage screen
            = playGround->getPicture().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage exported = playGround->exportPicture();
        const int longer = qMax(exported.width(), exported.height());
        const int screenLonger = qMax(screen.width(), screen.height());
        QCOMPARE(longer, qMax(PlayGround::exportLongerSide, screenLonger - 1));
        const QRectF area = playGround->backgroundRect();
        QVERIFY(qAbs(exported.width() * area.height() - exported.height() * area.width())
                <= area.width() + area.height());

        const QImage scaled
            = exported.convertToFormat(QImage::Format_ARGB32)
                  .scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qint64 difference = 0;
        int far = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                const QRgb a = screen.pixel(x, y);
                const QRgb b = scaled.pixel(x, y);
                const int d = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                   qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
                difference += d;
                far += d > 96 ? 1 : 0;
            }
        }
        const double pixels = double(screen.width()) * screen.height();
        QVERIFY2(difference / pixels < 4.0 && far / pixels < 0.01,
                 qPrintable(QStringLiteral("mean difference %1, %2 pixels far off of %3")
                                .arg(difference / pixels)
                                .arg(far)
                                .arg(pixels)));
    }

    // A picture that cannot be written gives "Could not save file." and leaves an earlier
    // file, and the folder, as they were. Root ignores permission bits, so the read-only
    // folder gets the immutable attribute when run as root; the file size limit stands for a
    // full disk.
    void unwritableTarget_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder does not exist") << QStringLiteral("no-folder");
        QTest::newRow("parent is a regular file") << QStringLiteral("parent-file");
        QTest::newRow("read-only folder") << QStringLiteral("locked");
        QTest::newRow("disk full") << QStringLiteral("full");
    }

    void unwritableTarget()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray earlier = "an earlier picture";
        writeFile(folder + QStringLiteral("/board.png"), earlier);
        writeFile(folder + QStringLiteral("/plain"), "plain");
        QString file = folder + QStringLiteral("/board.png");
        if (kind == QLatin1String("no-folder"))
            file = folder + QStringLiteral("/missing/board.png");
        else if (kind == QLatin1String("parent-file"))
            file = folder + QStringLiteral("/plain/board.png");
        const QStringList listing = folderListing(folder);

        ModalCatcher catcher;
        TopLevel window;
        FileDialogDriver driver(catcher, &window);
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, QSize(700, 600)));
        placeItem(playGround, QStringLiteral("ring"), QPointF(100, 80), 1);
        driver.answer = file;

        if (kind == QLatin1String("locked")) {
            LockedFolder locked(folder);
            if (!locked.isLocked())
                QSKIP(qPrintable(
                    QStringLiteral("cannot make a read-only folder here (%1)").arg(locked.how)));
            QVERIFY(QMetaObject::invokeMethod(&window, "filePicture"));
        } else if (kind == QLatin1String("full")) {
            FileSizeLimit limit(64);
            QVERIFY(limit.isActive());
            QVERIFY(QMetaObject::invokeMethod(&window, "filePicture"));
        } else {
            QVERIFY(QMetaObject::invokeMethod(&window, "filePicture"));
        }

        QCOMPARE(driver.seen.size(), 1);
        QCOMPARE(driver.refused, 0);
        const QStringList texts = [&] {
            QStringList result;
            for (const ModalCatcher::Message &message : catcher.messages) {
                // The dialog's own question before replacing a file, answered Yes.
                if (!message.text.contains(QLatin1String("already exists")))
                    result.append(message.text);
            }
            return result;
        }();
        QCOMPARE(texts, QStringList { saveFailedText });
        QCOMPARE(catcher.messages.last().title, QStringLiteral("Blip Buddy"));
        QCOMPARE(catcher.messages.last().icon, int(QMessageBox::Warning));
        QCOMPARE(readAll(folder + QStringLiteral("/board.png")), earlier);
        QCOMPARE(folderListing(folder), listing);
    }

    void cancelDoesNothing()
    {
        QTemporaryDir dir;
        const QString start = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ModalCatcher catcher;
        {
            TopLevel window;
            FileDialogDriver driver(catcher, &window);
            QVERIFY(QMetaObject::invokeMethod(&window, "filePicture"));
            QCOMPARE(driver.seen.size(), 1);
        }
        QDir::setCurrent(start);
        QVERIFY(catcher.messages.isEmpty());
        QVERIFY(folderListing(dir.path()).isEmpty());
    }

    // With no gameboard loaded there is no picture: "Could not save file.", nothing written.
    void noGameboardLoaded()
    {
        writeFile(
            picsFolder() + defaultTheme,
            "<gameboard name='Broken' gameboard='missing.svg'><object name='red'/></gameboard>");
        QTemporaryDir dir;
        ModalCatcher catcher;
        TopLevel window;
        FileDialogDriver driver(catcher, &window);
        PlayGround *playGround = playGroundOf(window);
        QCOMPARE(playGround->currentGameboard(), QString());
        QVERIFY(playGround->getPicture().isNull());
        catcher.messages.clear();
        driver.answer = dir.filePath(QStringLiteral("board.png"));
        QVERIFY(QMetaObject::invokeMethod(&window, "filePicture"));
        QCOMPARE(catcher.texts(), QStringList { saveFailedText });
        QCOMPARE(catcher.messages.first().title, QStringLiteral("Blip Buddy"));
        QVERIFY(folderListing(dir.path()).isEmpty());
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
