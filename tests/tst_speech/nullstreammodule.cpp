// SPDX-License-Identifier: GPL-3.0-or-later
// A speech module whose factory makes nothing, for the test of what the game says then.
#include <QtGlobal>

class WordStream;

extern "C" Q_DECL_EXPORT WordStream *blipbuddyCreateWordStream()
{
    return nullptr;
}
