// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPrinter>

QPixmap PlayGround::getPicture()
{
    if (!scene())
        return QPixmap();
    const QRect viewRect = mapFromScene(backgroundRect()).boundingRect();
    QPixmap picture(viewRect.size());
    // Where the drawing is transparent the picture must be too, not whatever memory held.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    scene()->render(&painter, QRectF(), backgroundRect(), Qt::KeepAspectRatio);
    painter.end();
    return picture;
}

bool PlayGround::printPicture(QPrinter *printer)
{
    if (!scene())
        return false;
    QPainter painter;
    const QPixmap picture = getPicture();
    if (!painter.begin(printer))
        return false;
    painter.drawPixmap(QPointF(32.0, 32.0), picture);
    return painter.end();
}
