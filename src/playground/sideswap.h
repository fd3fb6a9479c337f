// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QRegion>

#include <array>

class QTransform;

// In a right-to-left window the drawing's two sides, the background area and the palette
// beside it, change places on the screen, as the boxes of a right-to-left layout do. Each side
// is only moved, never mirrored, and the scene keeps its coordinates: saved games, pictures and
// prints are the same in either direction. Maps between the view as QGraphicsView and the board
// layer have it (left to right) and the screen; without a swap the two are the same.
class SideSwap
{
public:
    // A side of the drawing: its view x from left to right, shown shifted by shift pixels.
    struct Side
    {
        double left = 0;
        double right = 0;
        double shift = 0;
    };

    SideSwap() = default;
    // drawing, area and palette (the rectangle around the palette's pictures) in the scene;
    // viewTransform a scale and a shift, as the view has it; ratio the device pixel ratio. The
    // sides swap at the area's edge that faces the palette, only when the palette lies wholly
    // on one side of the area.
    static SideSwap between(const QRectF &drawing, const QRectF &area, const QRectF &palette,
                            const QTransform &viewTransform, qreal ratio);

    bool swaps() const { return m_swaps; }
    // The two sides as the screen shows them, from the left; meaningful while swaps().
    const std::array<Side, 2> &sides() const { return m_sides; }
    // The view point a screen point shows; nowhere() beside the drawing while swapping.
    QPointF toView(const QPointF &screen) const;
    // Where a view rectangle is shown: moved with the side its centre lies on.
    QRectF toScreen(const QRectF &view) const;
    // Where each part of a view area is shown.
    QRegion toScreen(const QRegion &view) const;
    // Where a view rectangle of the background area's side is shown (a placed picture, whose
    // middle may lie past the area's edge where it is cut).
    QRectF areaToScreen(const QRectF &view) const;
    // The view point moved onto the area's side, if it is not there.
    QPointF ontoArea(const QPointF &view) const;
    // Whether a screen point shows the side of the background area.
    bool onAreaSide(const QPointF &screen) const;
    // Far from any drawing: nothing is found there, and a picture put down there is off the board.
    static QPointF nowhere() { return { -1e9, -1e9 }; }

private:
    // The side shown at a screen x, or -1 beside the drawing.
    int sideAtScreen(double x) const;
    int sideAtView(double x) const;

    bool m_swaps = false;
    std::array<Side, 2> m_sides;
    int m_areaSide = 0; // which of m_sides holds the background area
};
