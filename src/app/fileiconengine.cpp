// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileiconengine.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

// Serves an icon from PNG files, one per size, named by the base name, a hyphen and the size. The
// constructor only notes which files exist; fileAt() loads each when it is first wanted. pixmap()
// picks a file, fits, mirrors and styles it as asked, and keeps the result for the next call;
// paint() goes through pixmap() too.
FileIconEngine::FileIconEngine(const QString &baseName, const QList<int> &sizes,
                               Direction direction)
    : m_baseName(baseName)
    , m_direction(direction)
{
    for (int size : sizes) {
        if (QFileInfo(m_baseName + QLatin1Char('-') + QString::number(size) + QLatin1String(".png"))
                .isFile())
            m_sizes.append(size);
    }
}

// The smallest file at least as large as asked for, else the largest.
int FileIconEngine::fileSizeFor(const QSize &size) const
{
    const int wanted = qMax(size.width(), size.height());
    int best = 0;
    for (int candidate : m_sizes) {
        // The order of m_sizes does not matter. With 16, 32 and 64, a wanted 24 takes 16, then 32,
        // and keeps it over 64; a wanted 100 ends at 64. With no files the result stays 0.
        if ((candidate >= wanted && (best < wanted || candidate < best))
            || (best < wanted && candidate > best))
            best = candidate;
    }
    return best;
}

QPixmap FileIconEngine::fileAt(int size)
{
    const auto it = m_files.constFind(size);
    if (it != m_files.constEnd())
        return it.value();
    QPixmap pixmap;
    // With the format named, the image plugins are not asked whether they can read it.
    pixmap.load(m_baseName + QLatin1Char('-') + QString::number(size) + QLatin1String(".png"),
                "PNG");
    // A file that failed to load is kept as a null pixmap, so it is not tried again.
    m_files.insert(size, pixmap);
    return pixmap;
}

QSize FileIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const int file = fileSizeFor(size);
    if (file == 0)
        return QSize();
    // Never larger than the file, so pictures are not scaled up: a 64 file asked for 100 by 100
    // gives 64 by 64.
    return QSize(file, file).boundedTo(size);
}

QPixmap FileIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const QSize actual = actualSize(size, mode, state);
    if (actual.isEmpty())
        return QPixmap();
    const bool mirrored
        = m_direction == Direction::OfText && QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // The state is left out because it does not change the picture; the mirroring is in, so a
    // change of layout direction does not bring back the wrong one.
    const QString key = QStringLiteral("%1 %2 %3 %4")
                            .arg(actual.width())
                            .arg(actual.height())
                            .arg(mode)
                            .arg(int(mirrored));
    const auto it = m_pixmaps.constFind(key);
    if (it != m_pixmaps.constEnd())
        return it.value();
    QPixmap pixmap = fileAt(fileSizeFor(size));
    if (pixmap.isNull())
        return pixmap;
    if (pixmap.size() != actual)
        pixmap = pixmap.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mirrored)
        pixmap = QPixmap::fromImage(pixmap.toImage().mirrored(true, false));
    if (mode != QIcon::Normal) {
        QStyleOption option;
        option.palette = QApplication::palette();
        pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    m_pixmaps.insert(key, pixmap);
    return pixmap;
}

void FileIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                           QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    // Asked for in device pixels, then shown at that ratio: a 24 wide rect at ratio 2 wants 48. If
    // the largest file is 32, it shows 16 wide, with 4 left on each side.
    QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    picture.setDevicePixelRatio(ratio);
    const QSizeF shown = QSizeF(picture.size()) / ratio;
    painter->drawPixmap(QPointF(rect.x() + (rect.width() - shown.width()) / 2,
                                rect.y() + (rect.height() - shown.height()) / 2),
                        picture);
}

QList<QSize> FileIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (int size : std::as_const(m_sizes))
        sizes.append(QSize(size, size));
    return sizes;
}

QIconEngine *FileIconEngine::clone() const
{
    return new FileIconEngine(*this);
}

QString FileIconEngine::key() const
{
    return QStringLiteral("FileIconEngine");
}

bool FileIconEngine::isNull()
{
    return m_sizes.isEmpty();
}
