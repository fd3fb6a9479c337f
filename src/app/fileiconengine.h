// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QIconEngine>
#include <QPixmap>

// An icon drawn from PNG files of a few sizes, each file read only when first shown.
class FileIconEngine : public QIconEngine
{
public:
    // Whether the picture points the way the text reads (Undo's arrow): drawn mirrored while
    // the application is laid out right to left.
    enum class Direction { Fixed, OfText };

    // The files are <baseName>-<size>.png; sizes that have no file are left out.
    FileIconEngine(const QString &baseName, const QList<int> &sizes,
                   Direction direction = Direction::Fixed);
    static QIcon icon(const QString &baseName, const QList<int> &sizes,
                      Direction direction = Direction::Fixed)
    {
        return QIcon(new FileIconEngine(baseName, sizes, direction));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    int fileSizeFor(const QSize &size) const;
    QPixmap fileAt(int size);

    QString m_baseName;
    Direction m_direction = Direction::Fixed;
    QList<int> m_sizes; // in the order given, those with a file
    QHash<int, QPixmap> m_files; // read so far, by size
    QHash<QString, QPixmap> m_pixmaps; // handed out, by size and mode
};
