// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// blipbuddy.sound: why the speech is silent (a module refused or that made nothing). Its
// warnings show by default: without them a silent game would not say why.
Q_DECLARE_LOGGING_CATEGORY(lcSound)
