// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTransform>

class QSizeF;

// How a picture is changed from its theme's look: one of seven sizes from half to twice its
// theme scale, mirrored left to right or not, and turned in steps of 45 degrees clockwise.
struct PictureLook
{
    static constexpr int smallestStep = -3;
    static constexpr int largestStep = 3;
    static constexpr int turns = 8; // a whole turn in steps of 45 degrees

    int sizeStep = 0; // 0 is the theme's scale; each step is 2^(1/3) times the last
    bool mirrored = false;
    int turn = 0; // in steps of 45 degrees, 0 to turns - 1

    bool isPlain() const { return sizeStep == 0 && !mirrored && turn == 0; }
    double factor() const;
    double angle() const { return turn * 45.0; }

    // One more or one less size step; the same look at either end.
    PictureLook resized(int steps) const;
    PictureLook flipped() const;
    PictureLook turned(int steps) const;

    // From a picture's own coordinates (0, 0 to size) to its placed ones: scaled by scale
    // times factor(), mirrored and turned about its centre, and shifted so that the bounding
    // box of the result starts at (0, 0). A plain look gives a pure scale.
    QTransform transform(const QSizeF &size, double scale) const;

    bool operator==(const PictureLook &other) const
    {
        return sizeStep == other.sizeStep && mirrored == other.mirrored && turn == other.turn;
    }
    bool operator!=(const PictureLook &other) const { return !(*this == other); }
};
