// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QByteArray;
class QString;

// The checks a gameboard's drawing passes before the SVG renderer sees it.
namespace DrawingCheck {

// The largest drawing read. The shipped drawings have tens of kilobytes, and a detailed board
// of thirty pictures a few hundred; a drawing far larger took seconds and most of a gigabyte
// to start (docs/performance.md).
constexpr qint64 sizeLimit = qint64(8) * 1024 * 1024;

// Reads drawingFile, named relative to picsFolder, and checks it: it must be a file inside the
// folder (a theme may use sub-folders, but must not reach out of the folder or name a
// directory) of at most sizeLimit bytes, and safe to render (below). errorString, when given,
// says why a drawing was refused, naming it ("names the drawing x.svg, which is missing").
bool readDrawing(const QString &picsFolder, const QString &drawingFile, QByteArray &data,
                 QString *errorString = nullptr);

// Whether the renderer can be given the drawing: not compressed, no entity that expands it
// without bound, no outside file it would read (images and style sheets), and no <use>
// references that multiply without bound. errorString as above, without the drawing's name.
bool isSafe(const QByteArray &data, QString *errorString = nullptr);

} // namespace DrawingCheck
