// SPDX-License-Identifier: GPL-3.0-or-later
#include "playgroundlog.h"

// Logged as information, below the default threshold.
Q_LOGGING_CATEGORY(lcPlayground, "blipbuddy.playground", QtWarningMsg)
