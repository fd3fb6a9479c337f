// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>

class QSvgRenderer;

// Draws one element of a drawing stretched over size, on a new, transparent image of that
// size rounded up, with exactly the given render hints. A null image when it cannot be made.
QImage renderElement(QSvgRenderer &renderer, const QString &elementId, const QSizeF &size,
                     QPainter::RenderHints hints);

// The element with its aspect ratio kept, centred on a transparent square of side pixels (a
// tile of a dialog).
QImage renderElementInSquare(QSvgRenderer &renderer, const QString &elementId, int side);
