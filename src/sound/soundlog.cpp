// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundlog.h"

// Debug and info messages stay off unless logging rules enable them.
Q_LOGGING_CATEGORY(lcSound, "blipbuddy.sound", QtWarningMsg)
