// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementrender.h"

#include "picturelook.h"

#include <QSvgRenderer>
#include <QtMath>

void drawElement(QPainter *painter, QSvgRenderer &renderer, const QString &elementId,
                 const PictureLook &look, const QRectF &target)
{
    if (!look.mirrored && look.turn == 0) {
        renderer.render(painter, elementId, target);
        return;
    }
    const QSizeF size = renderer.boundsOnElement(elementId).size();
    // The size step is set to 0, since target alone decides how large the element gets.
    const PictureLook turned { 0, look.mirrored, look.turn };
    const QTransform toBox = turned.transform(size, 1.0);
    const QRectF box = toBox.mapRect(QRectF(QPointF(0, 0), size));
    // An element without an area would lead to a division by zero below.
    if (box.isEmpty())
        return;
    painter->save();
    // Applied left to right: turn into the box, stretch to target's size, move to its corner. A 50
    // x 100 box in a 100 x 100 target is scaled by 2 and 1. This relies on toBox putting the box's
    // corner at the origin. The final true adds it to the painter's own transform instead of
    // replacing that.
    painter->setTransform(
        toBox * QTransform::fromScale(target.width() / box.width(), target.height() / box.height())
            * QTransform::fromTranslate(target.left(), target.top()),
        true);
    renderer.render(painter, elementId, QRectF(QPointF(0, 0), size));
    painter->restore();
}

QImage renderElement(QSvgRenderer &renderer, const QString &elementId, const QSizeF &size,
                     QPainter::RenderHints hints, const PictureLook &look)
{
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(size.width() > 0 && size.height() > 0))
        return QImage();
    QImage image(qCeil(size.width()), qCeil(size.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A new painter has some hints on by default; all are cleared so that only the given ones
    // count.
    painter.setRenderHints(~QPainter::RenderHints(), false);
    painter.setRenderHints(hints);
    // The target is the exact size, not the image's: at 40.2 wide, the 41st column is covered only
    // in part.
    drawElement(&painter, renderer, elementId, look, QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}

QImage renderElement(QSvgRenderer &renderer, const QString &elementId, const QSizeF &size,
                     QPainter::RenderHints hints)
{
    return renderElement(renderer, elementId, size, hints, PictureLook());
}

QImage renderElementInSquare(QSvgRenderer &renderer, const QString &elementId, int side)
{
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QSizeF size = renderer.boundsOnElement(elementId).size();
    // A 200 x 100 element in a square of 64 becomes 64 x 32 and is drawn at (0, 16).
    size.scale(side, side, Qt::KeepAspectRatio);
    const QImage element = renderElement(renderer, elementId, size,
                                         QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The temporary painter ends with this statement, before the image it paints on is returned.
    QPainter(&square).drawImage(
        QPointF((side - element.width()) / 2.0, (side - element.height()) / 2.0), element);
    return square;
}
