// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturegrid.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Covers its parent with a scrolling grid of picture buttons and reports the key of the one
// chosen. placeTiles() works out the columns and picture size from the viewport, marks the
// pictures undrawn if that size changed, and starts m_drawer. The timer then runs drawPictures(),
// which asks m_source for the pictures in sight, a few in each turn of the event loop, until none
// is left. m_entries, m_tiles, m_drawn and, once added, m_secondary go by the same index. Choosing
// a picture, pressing beside them or Escape all end in close(), after which the grid deletes
// itself.
constexpr int spacing = 16;
constexpr int maximumPicture = 480;
constexpr double pictureAspect = 4.0 / 3.0;
constexpr int tilePadding = 12; // around the picture, inside its button
constexpr int drawBudgetMs = 8; // per event loop turn, so that the grid answers meanwhile

// A name too wide for its tile goes on two lines, broken at the space that makes the longer
// line shortest: the tile has room for two, and the style would cut a long name in the middle.
QString fittedName(const QString &name, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(name) <= width)
        return name;
    // Tries each space in turn. If every character were 10 wide, "Big Red Fire Truck" in a width
    // of 110 would give longer lines of 140, 100 and 120 for its three spaces, so it breaks after
    // "Big Red". A space at the very start is not tried, and of equal breaks the first is kept.
    int bestBreak = -1;
    int bestWidth = 0;
    for (int i = name.indexOf(QLatin1Char(' ')); i > 0; i = name.indexOf(QLatin1Char(' '), i + 1)) {
        const int longer = std::max(metrics.horizontalAdvance(name.left(i)),
                                    metrics.horizontalAdvance(name.mid(i + 1)));
        if (bestBreak < 0 || longer < bestWidth) {
            bestBreak = i;
            bestWidth = longer;
        }
    }
    // A name without a space to break at is returned whole, though it is too wide.
    return bestBreak < 0 ? name
                         : name.left(bestBreak) + QLatin1Char('\n') + name.mid(bestBreak + 1);
}

} // namespace

PictureGrid::PictureGrid(const QList<Entry> &entries, const QString &current, PictureSource source,
                         QWidget *parent)
    : QWidget(parent)
    , m_entries(entries)
    , m_source(std::move(source))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(false);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_content = new QWidget;
    m_scroll->setWidget(m_content);
    m_content->setAutoFillBackground(false); // setWidget turned it on: the grid paints its ground
    // Once for every tile, which inherit it: a font of each their own cost a resolve each.
    QFont font = m_content->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    m_content->setFont(font);
    m_content->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    // The focus goes to the current entry's tile or, if no entry has that key, to the first.
    QToolButton *focused = nullptr;
    for (const Entry &entry : entries) {
        QToolButton *tile = makeTile(entry, entry.key == current);
        if (entry.key == current || !focused)
            focused = tile;
        m_tiles.append(tile);
        m_drawn.append(false);
    }
    // With no interval the timer fires on each turn of the event loop, so drawing goes on between
    // the user's events. Scrolling starts it again for the tiles that come into sight.
    m_drawer.setInterval(0);
    connect(&m_drawer, &QTimer::timeout, this, &PictureGrid::drawPictures);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, &m_drawer,
            qOverload<>(&QTimer::start));
    // The grid is in no layout: it follows its parent's size through this filter. The parent must
    // not be null.
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    raise();
    show();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

QToolButton *PictureGrid::makeTile(const Entry &entry, bool isCurrent)
{
    auto tile = new QToolButton(m_content);
    tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tile->setAutoRaise(true);
    tile->setFocusPolicy(Qt::StrongFocus);
    // Only the current tile can be checked, so it alone looks pressed in.
    tile->setCheckable(isCurrent);
    tile->setChecked(isCurrent);
    tile->setText(entry.name);
    // Keeps the name whole for a screen reader, as placeTiles() may put a line break into the
    // shown text.
    tile->setAccessibleName(entry.name);
    tile->installEventFilter(this);
    const QString key = entry.key;
    // The key is captured by value, as the lambda outlives the entry passed in. chosen() is
    // emitted before close(), so listeners hear of the choice before closed().
    connect(tile, &QToolButton::clicked, this, [this, key] {
        emit chosen(key);
        close();
    });
    return tile;
}

// Call once, as placeTiles() pairs the buttons with the tiles by index. Unlike a tile, such a
// button leaves the grid open when clicked.
void PictureGrid::addSecondaryButtons(const QIcon &icon, const QString &name)
{
    for (int i = 0; i < m_tiles.size(); ++i) {
        auto button = new QToolButton(m_content);
        button->setIcon(icon);
        button->setIconSize(QSize(32, 32));
        button->setAccessibleName(name + QLatin1Char(' ') + m_entries.at(i).name);
        button->setToolTip(name);
        button->setFocusPolicy(Qt::NoFocus); // the keys choose pictures; a delete is a tap
        const QString key = m_entries.at(i).key;
        connect(button, &QToolButton::clicked, this, [this, key] { emit secondary(key); });
        m_secondary.append(button);
        // A child made after its parent is shown stays hidden until told otherwise.
        button->show();
    }
    placeTiles();
}

void PictureGrid::setMinimumPictureWidth(int width)
{
    m_minimumPicture = width;
    placeTiles();
}

// Counts the tiles out of sight too, so it need not reach zero without scrolling.
int PictureGrid::picturesPending() const
{
    return int(std::count(m_drawn.cbegin(), m_drawn.cend(), false));
}

void PictureGrid::close()
{
    // closed() goes out once, even if a listener calls close() again.
    if (m_closing)
        return;
    m_closing = true;
    emit closed();
    QWidget::close();
}

// As many columns as give the largest pictures that fit the window without scrolling, within
// the bounds; more entries than fit at the smallest size scroll.
void PictureGrid::placeTiles()
{
    // At least one, so that an empty grid does not divide by zero rows or columns below.
    const int count = std::max(1, int(m_tiles.size()));
    const QSize area = m_scroll->viewport()->size() - QSize(spacing, spacing);
    const int textHeight = m_tiles.isEmpty() ? 0 : m_tiles.first()->fontMetrics().height() * 2;
    int bestWidth = 0;
    // Tries every number of columns. With six tiles, an area of 1000 by 600 and 40 for the text,
    // two columns allow a width of 192 (three rows limit the height), three allow 305 and four
    // 222, so three win. On a tie the fewer columns stay.
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const int cellWidth = area.width() / columns - spacing - tilePadding;
        const int cellHeight = area.height() / rows - spacing - textHeight;
        const int width = std::min(cellWidth, int(cellHeight * pictureAspect));
        if (width > bestWidth) {
            bestWidth = width;
            m_columns = columns;
        }
    }
    // Too small to be of use: take the smallest size and as many columns as fit across, and let
    // the rows run on below. With a minimum of 160, a width of 1000 gives 1000 / 188 = 5 columns.
    if (bestWidth < m_minimumPicture) {
        bestWidth = m_minimumPicture;
        m_columns = std::max(1, area.width() / (m_minimumPicture + spacing + tilePadding));
    }
    bestWidth = std::min(bestWidth, maximumPicture);
    const QSize icon(bestWidth, int(bestWidth / pictureAspect));
    // Pictures are drawn for one size, so a new size makes them all stale; at the same size those
    // already drawn are kept.
    if (icon != m_iconSize) {
        m_iconSize = icon;
        std::fill(m_drawn.begin(), m_drawn.end(), false);
    }
    const QSize tile(icon.width() + tilePadding, icon.height() + textHeight + tilePadding);
    const int rows = (count + m_columns - 1) / m_columns;
    const int left = std::max(0, (area.width() - m_columns * (tile.width() + spacing)) / 2);
    const int height = rows * (tile.height() + spacing) + spacing;
    // Centres the rows when they are shorter than the viewport; when they are taller it is 0 and
    // the area scrolls.
    const int top = std::max(0, (area.height() + spacing - height) / 2);
    m_content->resize(m_scroll->viewport()->width(), std::max(height, area.height()));
    for (int i = 0; i < m_tiles.size(); ++i) {
        // Filled row by row: with three columns, tile 7 lies in column 1 of row 2, counting from
        // 0.
        const QPoint at(left + spacing + (i % m_columns) * (tile.width() + spacing),
                        top + spacing + (i / m_columns) * (tile.height() + spacing));
        QToolButton *shown = m_tiles.at(i);
        shown->setIconSize(icon);
        shown->setGeometry(QRect(at, tile));
        // Fitted afresh from the entry's name, not from the tile's text, which may hold a break
        // made for another width.
        shown->setText(fittedName(m_entries.at(i).name, shown->fontMetrics(), icon.width()));
        if (i < m_secondary.size()) {
            QToolButton *button = m_secondary.at(i);
            button->adjustSize();
            // In the tile's top right corner, and raised so that the tile beneath does not take
            // its clicks.
            button->move(at + QPoint(tile.width() - button->width(), 0));
            button->raise();
        }
    }
    m_drawer.start();
}

// The tiles in sight first, then none: those out of sight wait for a scroll.
void PictureGrid::drawPictures()
{
    QElapsedTimer timer;
    timer.start();
    // The part of the content in sight, in the coordinates of the tiles' geometry: the scroll
    // bar's value is its top edge.
    const QRect shown(QPoint(0, m_scroll->verticalScrollBar()->value()),
                      m_scroll->viewport()->size());
    for (int i = 0; i < m_tiles.size() && timer.elapsed() < drawBudgetMs; ++i) {
        if (m_drawn.at(i) || !m_tiles.at(i)->geometry().intersects(shown))
            continue;
        QPixmap picture(m_iconSize);
        picture.fill(Qt::transparent);
        const QImage drawn = m_source(m_entries.at(i).key, m_iconSize);
        // Where the source gives no image the tile stays blank, yet counts as drawn, so it is not
        // asked for again on each turn.
        if (!drawn.isNull())
            picture = QPixmap::fromImage(drawn);
        m_tiles.at(i)->setIcon(QIcon(picture));
        m_drawn[i] = true;
    }
    // Time left over means the loop reached the last tile, so nothing in sight is waiting.
    // Otherwise the timer keeps running and the next turn skips what is drawn.
    if (timer.elapsed() < drawBudgetMs)
        m_drawer.stop();
}

// Returns whether the key is used up. An arrow that would leave the grid is, though the focus
// stays put; other keys go on to the tile. With three columns, Up from tile 4 goes to 1 and Down
// to 7, and Right from 2 goes on to 3 in the next row.
bool PictureGrid::moveFocus(QToolButton *from, int key)
{
    const int index = int(m_tiles.indexOf(from));
    if (index < 0)
        return false;
    int next = index;
    switch (key) {
    case Qt::Key_Left:
        next = index - 1;
        break;
    case Qt::Key_Right:
        next = index + 1;
        break;
    case Qt::Key_Up:
        next = index - m_columns;
        break;
    case Qt::Key_Down:
        next = index + m_columns;
        break;
    default:
        return false;
    }
    if (next >= 0 && next < m_tiles.size()) {
        m_tiles.at(next)->setFocus(Qt::TabFocusReason);
        m_scroll->ensureWidgetVisible(m_tiles.at(next), spacing, spacing);
    }
    return true;
}

bool PictureGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        // Only looks on: the parent still handles its own events.
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress
        && (watched == m_content || watched == m_scroll->viewport())) {
        close(); // beside the pictures
        return true;
    }
    auto tile = qobject_cast<QToolButton *>(watched);
    if (tile && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // click() takes the same path as a tap, so the choice and the closing stay in one
            // place.
            tile->click();
            return true;
        }
        return moveFocus(tile, key);
    }
    return false;
}

void PictureGrid::keyPressEvent(QKeyEvent *event)
{
    // A tile's Escape rises to here, as neither the event filter nor the tile uses it up.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void PictureGrid::mousePressEvent(QMouseEvent *)
{
    close();
}

// A plain light ground: the pictures stand alone, and nothing of the board shows through.
void PictureGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(250, 250, 245));
}

void PictureGrid::resizeEvent(QResizeEvent *)
{
    // The scroll area must have its new size first, since placeTiles() measures its viewport.
    m_scroll->setGeometry(rect());
    placeTiles();
}

void PictureGrid::showEvent(QShowEvent *)
{
    placeTiles();
}
