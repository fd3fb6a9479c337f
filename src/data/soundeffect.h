// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The sounds of play: a short sound for each kind of change of a board.
enum class SoundEffect { PutDown, TakeOff, Undo, Redo, New, Bigger, Smaller, Mirror, Turn };

namespace SoundEffects {

// The effect's file, relative to the sounds folder (made by tools/effects/make_effects.py).
inline QString fileName(SoundEffect effect)
{
    static const char *const names[]
        = { "putdown", "takeoff", "undo", "redo", "new", "bigger", "smaller", "mirror", "turn" };
    return QStringLiteral("effects/%1.wav").arg(QLatin1String(names[int(effect)]));
}

} // namespace SoundEffects
