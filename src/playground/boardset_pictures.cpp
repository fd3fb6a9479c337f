// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardset.h"

#include "datafolders.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Where a picture of aspect `from` sits fitted and centred in `into`.
QRect fittedRect(const QSizeF &from, const QSize &into)
{
    // A 400 x 300 picture fitted into 200 x 200 becomes 200 x 150 and sits at (0, 25).
    const QSize fitted = from.scaled(into, Qt::KeepAspectRatio).toSize();
    return QRect(QPoint((into.width() - fitted.width()) / 2, (into.height() - fitted.height()) / 2),
                 fitted);
}

} // namespace

// Keeps the background's aspect and makes its longer side longerSide: 800 x 600 asked for 400
// gives 400 x 300. A background of no area gives an empty size.
QSize BoardSet::pictureSize(int longerSide) const
{
    const QSizeF area = backgroundRect().size();
    if (area.isEmpty())
        return QSize();
    return area.scaled(longerSide, longerSide, Qt::KeepAspectRatio).toSize();
}

QImage BoardSet::boardPicture(const QString &themeFile, const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QImage drawn;
    if (m_board && themeFile == m_gameboardFile) {
        // The board on show is asked for anew, as its entry in m_pictures may be out of date. The
        // local variable hides the member function picture(), hence this->.
        drawn = this->picture(pictureSize(std::max(size.width(), size.height())));
    } else {
        auto found = m_pictures.constFind(themeFile);
        // The null picture of a drawing that cannot be read is kept too, so the file is not tried
        // again at each call; setBoardPicture can still replace it.
        if (found == m_pictures.constEnd())
            found = m_pictures.insert(themeFile, drawingPicture(themeFile));
        drawn = *found;
    }
    if (drawn.isNull())
        return QImage();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedRect(drawn.size(), size), drawn);
    painter.end();
    return picture;
}

void BoardSet::setBoardPicture(const QString &themeFile, const QImage &picture)
{
    if (!picture.isNull())
        m_pictures.insert(themeFile, picture);
}

// Unlike boardPicture, this reads no drawing: a gameboard with no kept picture gives a null image.
QImage BoardSet::boardPictureAsLeft(const QString &themeFile) const
{
    if (m_board && themeFile == m_gameboardFile)
        return picture(pictureSize(keptPictureSide));
    return m_pictures.value(themeFile);
}

// The picture is stored under m_gameboardFile, so this has to run while that still names the board
// on show.
void BoardSet::keepCurrentPicture()
{
    if (m_board)
        m_pictures.insert(m_gameboardFile, picture(pictureSize(keptPictureSide)));
}

// A gameboard not shown in this run: its drawing's background area, empty.
QImage BoardSet::drawingPicture(const QString &themeFile) const
{
    QByteArray drawing = m_loadedDrawings.value(themeFile);
    if (drawing.isEmpty()) {
        const std::optional<Gameboard> gameboard = Gameboard::read(DataFolders::pics(), themeFile);
        if (!gameboard)
            return QImage();
        drawing = gameboard->drawing;
    }
    QSvgRenderer renderer;
    if (!renderer.load(drawing))
        return QImage();
    const QRectF area = renderer.boundsOnElement(QStringLiteral("background"));
    if (area.isEmpty())
        return QImage();
    const QSize size
        = area.size().scaled(keptPictureSide, keptPictureSide, Qt::KeepAspectRatio).toSize();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // With the background as view box, that area alone fills the image; whatever the drawing has
    // outside it falls beyond the edges.
    renderer.setViewBox(area);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(size)));
    painter.end();
    return picture;
}
