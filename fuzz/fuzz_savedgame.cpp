// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzsupport.h"
#include "savedgame.h"

// An input is a saved game; what reads is written back and must read the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    const QString path = fuzzFolder() + QStringLiteral("input.stickface");
    writeInput(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    SavedGame game;
    if (SavedGameCodec::read(path, game) != LoadResult::Ok)
        return 0;
    const QString copy = fuzzFolder() + QStringLiteral("copy.stickface");
    SavedGame again;
    if (!SavedGameCodec::write(copy, game) || SavedGameCodec::read(copy, again) != LoadResult::Ok
        || again.gameboard != game.gameboard || again.items != game.items)
        qFatal("a saved game read back differently");
    return 0;
}
