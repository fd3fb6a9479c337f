// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementrender.h"

#include <QSvgRenderer>
#include <QtMath>

QImage renderElement(QSvgRenderer &renderer, const QString &elementId, const QSizeF &size,
                     QPainter::RenderHints hints)
{
    if (!(size.width() > 0 && size.height() > 0))
        return QImage();
    QImage image(qCeil(size.width()), qCeil(size.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(~QPainter::RenderHints(), false);
    painter.setRenderHints(hints);
    renderer.render(&painter, elementId, QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}

QImage renderElementInSquare(QSvgRenderer &renderer, const QString &elementId, int side)
{
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QSizeF size = renderer.boundsOnElement(elementId).size();
    size.scale(side, side, Qt::KeepAspectRatio);
    const QImage element = renderElement(renderer, elementId, size,
                                         QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainter(&square).drawImage(
        QPointF((side - element.width()) / 2.0, (side - element.height()) / 2.0), element);
    return square;
}
