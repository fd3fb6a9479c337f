// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>

class QSvgRenderer;
struct PictureLook;

// Draws one element of a drawing stretched over size, on a new, transparent image of that
// size rounded up, with exactly the given render hints. A null image when it cannot be made.
// Mirrored and turned as look says (its size step aside): the turned picture's bounding box
// fills size.
QImage renderElement(QSvgRenderer &renderer, const QString &elementId, const QSizeF &size,
                     QPainter::RenderHints hints, const PictureLook &look);
QImage renderElement(QSvgRenderer &renderer, const QString &elementId, const QSizeF &size,
                     QPainter::RenderHints hints);

// Draws the element as look mirrors and turns it, its bounding box filling target.
void drawElement(QPainter *painter, QSvgRenderer &renderer, const QString &elementId,
                 const PictureLook &look, const QRectF &target);
// The element with its aspect ratio kept, centred on a transparent square of side pixels (a
// tile of a dialog).
QImage renderElementInSquare(QSvgRenderer &renderer, const QString &elementId, int side);
