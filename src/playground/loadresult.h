// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The outcome of loading a saved game.
enum LoadResult : int {
    LoadOk = 0,
    LoadOldVersion = 1,
    LoadFailed = 2,
};
