// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points of blipbuddy-wordstream.so, found by SoundModules.
#include "pulsewordrecorder.h"
#include "pulsewordstream.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT WordStream *blipbuddyCreateWordStream()
{
    return new PulseWordStream;
}

extern "C" Q_DECL_EXPORT WordRecorder *blipbuddyCreateWordRecorder()
{
    return new PulseWordRecorder;
}
