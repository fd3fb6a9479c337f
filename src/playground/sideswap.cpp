// SPDX-License-Identifier: GPL-3.0-or-later
#include "sideswap.h"

#include <QTransform>

#include <cmath>

namespace {

// Whole device pixels, so that a side is copied from the layer as sharp as it is there.
double onPixel(double x, qreal ratio)
{
    return std::round(x * ratio) / ratio;
}

} // namespace

SideSwap SideSwap::between(const QRectF &drawing, const QRectF &area, const QRectF &palette,
                           const QTransform &viewTransform, qreal ratio)
{
    SideSwap swap;
    const bool paletteRight = palette.left() >= area.right();
    const bool paletteLeft = palette.right() <= area.left();
    if (drawing.isEmpty() || area.isEmpty() || palette.isEmpty() || paletteRight == paletteLeft
        || viewTransform.type() > QTransform::TxScale || ratio <= 0)
        return swap;
    const double left = onPixel(viewTransform.map(drawing.topLeft()).x(), ratio);
    const double right = onPixel(viewTransform.map(drawing.bottomRight()).x(), ratio);
    const double seam = onPixel(
        viewTransform.map(QPointF(paletteRight ? area.right() : area.left(), 0)).x(), ratio);
    if (!(left < seam && seam < right))
        return swap;
    // The right one first: it is shown on the left.
    swap.m_sides = { Side { seam, right, left - seam }, Side { left, seam, right - seam } };
    swap.m_areaSide = paletteRight ? 1 : 0;
    swap.m_swaps = true;
    return swap;
}

int SideSwap::sideAtScreen(double x) const
{
    for (int i = 0; i < 2; ++i) {
        const Side &side = m_sides.at(i);
        if (x >= side.left + side.shift && x < side.right + side.shift)
            return i;
    }
    return -1;
}

int SideSwap::sideAtView(double x) const
{
    for (int i = 0; i < 2; ++i) {
        if (x >= m_sides.at(i).left && x < m_sides.at(i).right)
            return i;
    }
    return -1;
}

QPointF SideSwap::toView(const QPointF &screen) const
{
    if (!m_swaps)
        return screen;
    const int side = sideAtScreen(screen.x());
    if (side < 0)
        return nowhere();
    return screen - QPointF(m_sides.at(side).shift, 0);
}

QRectF SideSwap::toScreen(const QRectF &view) const
{
    if (!m_swaps)
        return view;
    const int side = sideAtView(view.center().x());
    return side < 0 ? view : view.translated(m_sides.at(side).shift, 0);
}

QRegion SideSwap::toScreen(const QRegion &view) const
{
    if (!m_swaps)
        return view;
    QRegion rest = view;
    QRegion moved;
    for (const Side &side : m_sides) {
        const QRect strip(QPoint(int(std::floor(side.left)), -(1 << 24)),
                          QPoint(int(std::ceil(side.right)), 1 << 24));
        const QRegion part = view.intersected(strip);
        rest -= part;
        // At a fractional device pixel ratio a shift may end in half a pixel: both are repainted.
        moved += part.translated(int(std::floor(side.shift)), 0);
        moved += part.translated(int(std::ceil(side.shift)), 0);
    }
    return rest + moved;
}

QRectF SideSwap::areaToScreen(const QRectF &view) const
{
    return m_swaps ? view.translated(m_sides.at(m_areaSide).shift, 0) : view;
}

QPointF SideSwap::ontoArea(const QPointF &view) const
{
    if (!m_swaps)
        return view;
    const Side &side = m_sides.at(m_areaSide);
    // A pixel inside, so that the rectangle around it, in whole pixels, is on that side too.
    return QPointF(qBound(side.left, view.x(), side.right - 1), view.y());
}

bool SideSwap::onAreaSide(const QPointF &screen) const
{
    return !m_swaps || sideAtScreen(screen.x()) == m_areaSide;
}
