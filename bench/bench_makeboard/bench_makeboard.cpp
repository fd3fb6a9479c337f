// SPDX-License-Identifier: GPL-3.0-or-later
// Making a board of a 12-megapixel photo: from the file to the board on screen (the picture
// read at the board's size, the board written, read again and drawn), against the floor of
// decoding the same photo whole, as any picture viewer does. Goal: under a second.
#include "benchsupport.h"
#include "boardmaker.h"
#include "datafolders.h"
#include "gameboard.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A photo-like picture: gradients and noise, which JPEG cannot compress to nothing.
QString writePhoto(const QTemporaryDir &dir)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int noise = int(random.bounded(40));
            line[x] = qRgb((x / 16 + noise) & 255, (y / 12 + noise) & 255, (x + y) / 28 & 255);
        }
    }
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    photo.save(path, "JPEG", 90);
    return path;
}

QList<BoardMaker::Picture> gardenPictures()
{
    QList<BoardMaker::Picture> pictures;
    const std::optional<Gameboard> garden
        = Gameboard::read(DataFolders::pics(), QStringLiteral("default_theme.theme"));
    QSvgRenderer renderer(garden->drawing);
    for (const PaletteObject &object : garden->objects)
        pictures.append({ DataFolders::pics(), QStringLiteral("default_theme.theme"),
                          object.elementId, renderer.boundsOnElement(object.elementId) });
    return pictures;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Bench::isolateSettings();
    QTemporaryDir dir;
    const QString photo = writePhoto(dir);
    const QList<BoardMaker::Picture> pictures = gardenPictures();
    const QString folder = dir.filePath(QStringLiteral("pics/"));
    int made = 0;
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);

    const Bench::Stats floor = Bench::sample([] {}, [&] { QImageReader(photo).read(); }, [] {});
    const Bench::Stats make
        = Bench::sample([] {},
                        [&] {
                            QImage picture;
                            BoardMaker::readPicture(photo, picture);
                            QString theme;
                            BoardMaker::make(folder, QStringLiteral("Board %1").arg(++made),
                                             picture, pictures, &theme);
                            const std::optional<Gameboard> board = Gameboard::read(folder, theme);
                            QSvgRenderer renderer(board->drawing);
                            QPainter painter(&screen);
                            renderer.render(&painter);
                        },
                        [&] { QDir(folder).removeRecursively(); });
    Bench::report(QStringLiteral("decode-12mp-photo-floor"), 1, floor);
    Bench::report(QStringLiteral("make-board-12mp-photo"), 1, make);
    std::printf(
        "BENCH ratio  make a board of a 12-megapixel photo: %.0f ms median (goal < 1000 ms), "
        "%.2f x decoding it whole\n",
        make.median, make.median / floor.median);
    return 0;
}
