// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

class QSvgRenderer;

// What the placed items of one drawing share, at the sizes they are shown: the background
// area, hit masks and pictures. Belongs to the renderer and forgets everything whenever the
// renderer's drawing changes (a load, or an animation frame).
class DrawingCache : public QObject
{
    Q_OBJECT

public:
    static DrawingCache *of(QSvgRenderer *renderer);

    QRectF backgroundRect();
    // The element's alpha at that size, or a null image when it is too large to keep.
    QImage hitMask(const QString &elementId, int width, int height);
    // The element drawn into a pixmap of the size rounded up, or a null pixmap when it is
    // too large to keep.
    QPixmap picture(const QString &elementId, const QSizeF &size, QPainter::RenderHints hints);

private:
    explicit DrawingCache(QSvgRenderer *renderer);
    void clear();

    QSvgRenderer *m_renderer = nullptr;
    QRectF m_backgroundRect;
    bool m_backgroundKnown = false;
    QHash<QString, QImage> m_hitMasks;
    QHash<QString, QPixmap> m_pictures;
    qint64 m_hitMaskBytes = 0;
    qint64 m_pictureBytes = 0;
};
