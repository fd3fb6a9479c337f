// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of blipbuddy-wordstream.so, found by SoundModules.
#include "pulsewordstream.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT WordStream *blipbuddyCreateWordStream()
{
    return new PulseWordStream;
}
