// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementrender.h"

#include <QSvgRenderer>
#include <QtMath>

// Rasterises one SVG element, keeping a fractional size for the drawing: a width of 10.2 covers
// 10.2 of 11 pixel columns.
QImage renderElement(QSvgRenderer &renderer, const QString &elementId, const QSizeF &size,
                     QPainter::RenderHints hints)
{
    // Negated, the test also refuses NaN.
    if (!(size.width() > 0 && size.height() > 0))
        return QImage();
    QImage image(qCeil(size.width()), qCeil(size.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A new painter has text antialiasing on, so all hints are cleared first.
    painter.setRenderHints(~QPainter::RenderHints(), false);
    painter.setRenderHints(hints);
    renderer.render(&painter, elementId, QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}
