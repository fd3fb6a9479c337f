// SPDX-License-Identifier: GPL-3.0-or-later
#include "childlockring.h"

#include <QPainter>
#include <QPen>

namespace {

// Shows a progress value as a yellow arc over a dark ring in the middle of the parent.
// setProgress() keeps the value and shows or hides the widget; paintEvent() draws from the kept
// value alone.
const int side = 160;
const int penWidth = 18;

} // namespace

ChildLockRing::ChildLockRing(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(side, side);
    hide();
}

void ChildLockRing::setProgress(double progress)
{
    m_progress = qBound(0.0, progress, 1.0);
    if (m_progress <= 0) {
        hide();
        return;
    }
    move((parentWidget()->width() - side) / 2, (parentWidget()->height() - side) / 2);
    raise();
    show();
    update();
}

void ChildLockRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen reaches half its width past the path, so the inset keeps the ring inside: 160 less
    // 18 twice leaves a path 124 wide, painted 142 wide.
    const QRectF ring = QRectF(rect()).adjusted(penWidth, penWidth, -penWidth, -penWidth);
    painter.setPen(QPen(QColor(0, 0, 0, 90), penWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(255, 221, 0), penWidth, Qt::SolidLine, Qt::FlatCap));
    // From the top, clockwise, in sixteenths of a degree.
    painter.drawArc(ring, 90 * 16, -qRound(m_progress * 360 * 16));
}
