// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the board chooser and the gallery on the shipped boards: opening the chooser
// with its ten boards, opening a gallery of 200 entries, and how long one click to keep a board
// holds up the window (the files are written on the keeper's thread).
//
// Each figure prints a BENCH line (median, 99th percentile, first sample, maximum); the first
// sample of an open is its cold one. Each has a floor in the same run: plain Qt doing the least
// the figure must (see docs/performance.md).
#include "benchsupport.h"
#include "boardkeeper.h"
#include "gallery.h"
#include "picturegrid.h"
#include "playground.h"
#include "savedgame.h"
#include "toplevel.h"

#include <QAction>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace Bench;

namespace {

const QSize fullHd(1920, 1080);

PictureGrid *shownGrid(TopLevel &window)
{
    const auto grids = window.findChildren<PictureGrid *>();
    for (PictureGrid *grid : grids) {
        if (grid->isVisible())
            return grid;
    }
    return nullptr;
}

// Opens a grid through its action and returns once it is painted with its names and the first
// turn's pictures (firstFrame), or once every picture in sight is drawn and painted.
void openAndPaint(TopLevel &window, QAction *action, bool firstFrame = false)
{
    action->trigger();
    PictureGrid *grid = shownGrid(window);
    if (!grid)
        qFatal("no grid");
    QCoreApplication::processEvents();
    while (!firstFrame && grid->isDrawing())
        QCoreApplication::processEvents();
    grid->repaint();
}

void closeGrid(TopLevel &window)
{
    if (PictureGrid *grid = shownGrid(window))
        grid->close();
    flushEvents();
}

// Plain Qt showing n pictures already in memory on buttons over the window: the floor of an
// open, without reading or drawing any picture.
void floorGrid(QWidget *window, const QList<QPixmap> &pictures)
{
    QWidget grid(window);
    grid.setGeometry(window->rect());
    int i = 0;
    for (const QPixmap &picture : pictures) {
        auto button = new QToolButton(&grid);
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.size());
        button->setGeometry((i % 5) * 340, (i / 5) * 300, 330, 290);
        ++i;
    }
    grid.show();
    grid.repaint();
}

} // namespace

class BenchPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { isolateSettings(false); }

    // The chooser with the shipped boards: cold, every board but the current one is drawn
    // from its drawing; later opens take the pictures kept.
    void chooser()
    {
        TopLevel window;
        showWithViewSize(window, fullHd);
        QAction *action = window.findChild<QAction *>(QStringLiteral("boardChooserAction"));
        int boards = 0;
        const Stats open = sample([] {}, [&] { openAndPaint(window, action); },
                                  [&] {
                                      boards = int(shownGrid(window)->tiles().size());
                                      closeGrid(window);
                                  });
        report(QStringLiteral("chooser-open"), boards, open);
        QList<QPixmap> pictures;
        for (int i = 0; i < 10; ++i) {
            QPixmap picture(320, 240);
            picture.fill(Qt::green);
            pictures.append(picture);
        }
        report(QStringLiteral("chooser-floor"), 10,
               sample([] {}, [&] { floorGrid(&window, pictures); }, [] { flushEvents(); }));
    }

    // A gallery of 200 entries: the folder listed, the thumbnails in sight read.
    void gallery()
    {
        const int entries = 200;
        TopLevel window;
        showWithViewSize(window, fullHd);
        PlayGround *view = playGround(window);
        const QString folder = Gallery::defaultFolder();
        QDir(folder).removeRecursively();
        const SavedGame game = view->boards()->savedGame(view->currentGameboard());
        const QImage thumbnail
            = view->boards()->picture(view->boards()->pictureSize(Gallery::thumbnailSide));
        const QDateTime start = QDateTime::currentDateTime();
        for (int i = 0; i < entries; ++i) {
            if (Gallery::write(folder, game, thumbnail, start.addSecs(i))
                != Gallery::WriteResult::Written)
                qFatal("cannot fill the gallery");
        }
        QAction *action = window.findChild<QAction *>(QStringLiteral("galleryAction"));
        report(
            QStringLiteral("gallery-open-first-frame"), entries,
            sample([] {}, [&] { openAndPaint(window, action, true); }, [&] { closeGrid(window); }));
        report(QStringLiteral("gallery-open"), entries,
               sample([] {}, [&] { openAndPaint(window, action); }, [&] { closeGrid(window); }));
        // The floor: the folder listed and one screen of thumbnails read.
        const int inSight = 15;
        report(QStringLiteral("gallery-floor"), entries,
               sample([] {},
                      [&] {
                          const QStringList names = QDir(folder).entryList(QDir::Files);
                          QList<QPixmap> pictures;
                          for (int i = 0; i < inSight; ++i) {
                              QImageReader reader(folder + QLatin1Char('/') + names.at(2 * i));
                              reader.setScaledSize(QSize(320, 240));
                              pictures.append(QPixmap::fromImage(reader.read()));
                          }
                          floorGrid(&window, pictures);
                      },
                      [] { flushEvents(); }));
        QDir(folder).removeRecursively();
    }

    // One click on the keep button, on the window's thread only; the write is waited for
    // afterwards, untimed. The floor: drawing the same thumbnail alone.
    void keep()
    {
        TopLevel window;
        showWithViewSize(window, fullHd);
        PlayGround *view = playGround(window);
        // A board of thirty pictures.
        const QPoint centre = view->mapFromScene(view->backgroundRect().center());
        for (int i = 0; i < 30; ++i) {
            leftPress(view, viewCentreOf(view, view->palette().keys().at(i % 8)));
            leftPress(view, centre + QPoint(i * 13 % 400 - 200, i * 7 % 300 - 150));
        }
        flushEvents();
        QAction *action = window.findChild<QAction *>(QStringLiteral("keepInGalleryAction"));
        auto keeper = window.findChild<BoardKeeper *>();
        report(QStringLiteral("keep-click"), int(view->boards()->placedItems().size()),
               sample([] {}, [&] { action->trigger(); },
                      [&] {
                          keeper->waitForGallery();
                          flushEvents();
                      }));
        report(QStringLiteral("keep-floor"), int(view->boards()->placedItems().size()),
               sample([] {},
                      [&] {
                          if (view->boards()
                                  ->picture(view->boards()->pictureSize(Gallery::thumbnailSide))
                                  .isNull())
                              qFatal("no picture");
                      },
                      [] {}));
        QDir(Gallery::defaultFolder()).removeRecursively();
    }
};

QTEST_MAIN(BenchPictures)
#include "bench_pictures.moc"
