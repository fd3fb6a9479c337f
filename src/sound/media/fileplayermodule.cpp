// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of blipbuddy-fileplayer.so, found by SoundModules.
#include "mediafileplayer.h"

extern "C" Q_DECL_EXPORT FilePlayer *blipbuddyCreateFilePlayer()
{
    return new MediaFilePlayer;
}
