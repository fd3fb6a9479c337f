// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// blipbuddy.playground: what a gameboard's drawing lacks. Silent by default, as the other
// blipbuddy categories are (see HACKING.md).
Q_DECLARE_LOGGING_CATEGORY(lcPlayground)
