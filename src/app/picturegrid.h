// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

class QScrollArea;
class QToolButton;

// A grid of pictures with their names below, over the whole window, for children who cannot
// read: a click or tap on one chooses it, Esc or a tap beside the pictures closes it, the arrow
// keys move by rows and columns and Enter or Space chooses. Each picture is a button named for
// assistive tools. Pictures are asked for lazily, those in sight first, a few per event loop
// turn, so that the grid shows at once however many there are. Deletes itself when closed.
class PictureGrid : public QWidget
{
    Q_OBJECT

public:
    struct Entry
    {
        QString key;
        QString name;
    };
    // Draws an entry's picture fitted into the size; may return a null image (shown empty).
    using PictureSource = std::function<QImage(const QString &key, const QSize &size)>;

    // Covers parent, which it follows as it is resized. The tile of current has the focus.
    PictureGrid(const QList<Entry> &entries, const QString &current, PictureSource source,
                QWidget *parent);

    // Below this many pixels across the pictures are not made smaller: the grid scrolls.
    void setMinimumPictureWidth(int width);
    // A small button with this icon beside each picture, which emits secondary(key).
    void addSecondaryButtons(const QIcon &icon, const QString &name);
    // The pictures' buttons in the entries' order (owned by the grid).
    QList<QToolButton *> tiles() const { return m_tiles; }
    QList<QToolButton *> secondaryButtons() const { return m_secondary; }
    int columns() const { return m_columns; }
    // The pictures still to be drawn.
    int picturesPending() const;
    // Pictures in sight are still being drawn.
    bool isDrawing() const { return m_drawer.isActive(); }
    // Closes and deletes the grid.
    void close();

signals:
    void chosen(const QString &key);
    void secondary(const QString &key);
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *makeTile(const Entry &entry, bool isCurrent);
    void placeTiles();
    void drawPictures();
    bool moveFocus(QToolButton *from, int key);

    QList<Entry> m_entries;
    PictureSource m_source;
    QScrollArea *m_scroll = nullptr; // a child
    QWidget *m_content = nullptr; // the scroll area's, holding the tiles
    QList<QToolButton *> m_tiles; // children of m_content
    QList<QToolButton *> m_secondary; // children of m_content, one per tile, or none
    QList<bool> m_drawn; // per tile: its picture is drawn at the current icon size
    QSize m_iconSize;
    int m_columns = 1;
    int m_minimumPicture = 96; // below this a child's finger misses
    bool m_closing = false;
    QTimer m_drawer; // draws the pictures in sight, a few per turn
};
