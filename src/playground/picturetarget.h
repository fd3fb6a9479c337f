// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ToDraw;

// A picture that keyboard play and assistive tools reach: a palette picture (no item), a
// placed one, or the one held (held is set; item is null for a palette picture held).
struct PictureTarget
{
    QString elementId;
    ToDraw *item = nullptr;
    bool held = false;

    bool operator==(const PictureTarget &other) const
    {
        return item == other.item && held == other.held && elementId == other.elementId;
    }
};
