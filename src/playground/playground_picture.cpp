// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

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

QImage PlayGround::exportPicture() const
{
    const QSizeF area = backgroundRect().size();
    if (!scene() || area.isEmpty())
        return QImage();
    // Big enough to print or keep, and never smaller than the screen shows it.
    const QSize screen = mapFromScene(backgroundRect()).boundingRect().size();
    const double longer
        = std::max({ double(exportLongerSide), double(screen.width()), double(screen.height()) });
    const QSize size = area.scaled(longer, longer, Qt::KeepAspectRatio).toSize();
    return m_boards.picture(size);
}

bool PlayGround::printPicture(QPrinter *printer)
{
    const QRectF area = backgroundRect();
    if (!scene() || area.isEmpty())
        return false;
    printer->setPageOrientation(area.width() > area.height() ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    // The scene's items draw their vectors when no widget is painted (ToDraw::paint), so the
    // page gets the printer's resolution, fitted and centred in the printable area.
    const QRectF page(0, 0, printer->width(), printer->height());
    const QSizeF fitted = area.size().scaled(page.size(), Qt::KeepAspectRatio);
    const QRectF target(page.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
    scene()->render(&painter, target, area, Qt::KeepAspectRatio);
    return painter.end();
}
