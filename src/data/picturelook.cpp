// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturelook.h"

#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <cmath>

// Works out a picture's transform from its size step, mirroring and turn, while resized(),
// flipped() and turned() return changed copies and leave the object as it is.
double PictureLook::factor() const
{
    static constexpr double factors[] = { 0.5, 0.6299605249474366, 0.7937005259840998,
                                          1.0, 1.2599210498948732, 1.5874010519681994,
                                          2.0 };
    return factors[std::clamp(sizeStep, smallestStep, largestStep) - smallestStep];
}

PictureLook PictureLook::resized(int steps) const
{
    PictureLook look = *this;
    look.sizeStep = std::clamp(sizeStep + steps, smallestStep, largestStep);
    return look;
}

PictureLook PictureLook::flipped() const
{
    PictureLook look = *this;
    look.mirrored = !mirrored;
    return look;
}

PictureLook PictureLook::turned(int steps) const
{
    PictureLook look = *this;
    // % keeps the sign, so turns is added: one step back from 0 gives -1, then 7.
    look.turn = ((turn + steps) % turns + turns) % turns;
    return look;
}

QTransform PictureLook::transform(const QSizeF &size, double scale) const
{
    const double k = scale * factor();
    if (!mirrored && turn == 0)
        return QTransform::fromScale(k, k);
    // Applied left to right: centring first makes the mirror and the turn work about the middle,
    // and mirroring before turning keeps the turn clockwise.
    QTransform look = QTransform::fromTranslate(-size.width() / 2, -size.height() / 2)
        * QTransform::fromScale(mirrored ? -1 : 1, 1) * QTransform().rotate(angle())
        * QTransform::fromScale(k, k);
    // With k 1, a 100 by 50 picture turned by 90 degrees starts at (-25, -50), so it is shifted by
    // (25, 50).
    const QRectF placed = look.mapRect(QRectF(QPointF(0, 0), size));
    return look * QTransform::fromTranslate(-placed.left(), -placed.top());
}
