// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QImage;

// Makes a gameboard of the user's own from a picture of theirs (a photo, a drawing, a scan)
// and palette pictures of other gameboards, and takes one away again. Everything is written
// into the given folder (the user's pics folder) whole or not at all.
namespace BoardMaker {

// The most pixels a picture may decode to: a 12-megapixel photo is common, a 50-megapixel
// one rare; beyond it the decode alone would take most of a gigabyte.
constexpr qint64 maxPixels = qint64(50) * 1000 * 1000;
// The largest picture file read.
constexpr qint64 maxFileSize = qint64(128) * 1024 * 1024;
// A board's palette holds at least one picture and at most this many.
constexpr int maxPictures = 48;

enum class Fault {
    None,
    BadName, // see OwnName::isAcceptable
    Exists, // the folder holds a board of that name
    NotAnImage, // not a PNG, JPEG or SVG file
    Corrupt, // a picture whose data cannot be decoded
    TooManyPixels, // more than maxPixels
    NoPictures, // no palette picture, or more than maxPictures
    CannotWrite, // the folder cannot be written (full, read-only)
    NotOwn, // removing a board that is not in the folder
};

// A picture of an existing gameboard's palette.
struct Picture
{
    QString folder; // the gameboard's pics folder, ending with '/'
    QString themeFile;
    QString elementId;
    QRectF bounds; // the element's bounds in its drawing (QSvgRenderer::boundsOnElement)
};

// Reads a PNG, JPEG or SVG file as the board's background, turned as its camera says and made
// at most twice the board area's size (an SVG is drawn at that size).
Fault readPicture(const QString &path, QImage &image);

// Writes name.theme and name.svg into folder: the picture (re-encoded inside the drawing) in
// the board area and the palette pictures beside it, each with its scale and sound as its
// gameboard has them. themeFile is set to the theme's file name.
Fault make(const QString &folder, const QString &name, const QImage &picture,
           const QList<Picture> &pictures, QString *themeFile = nullptr);

// Removes themeFile and the drawing it names from folder; nothing else.
Fault remove(const QString &folder, const QString &themeFile);

} // namespace BoardMaker
