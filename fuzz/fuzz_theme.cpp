// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafiles.h"
#include "fuzzsupport.h"

// An input is a theme file, optionally followed by a line "==SVG==" and the drawing that the
// theme may name as "fuzz.svg".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PlayGround *playGround = fuzzPlayGround();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf("\n==SVG==\n");
    const QByteArray theme = split < 0 ? input : input.left(split);
    const QByteArray drawing = split < 0 ? QByteArray() : input.mid(split + 9);
    writeInput(TestSupport::picsFolder() + QStringLiteral("fuzz.theme"),
               reinterpret_cast<const uint8_t *>(theme.constData()), size_t(theme.size()));
    writeInput(TestSupport::picsFolder() + QStringLiteral("fuzz.svg"),
               reinterpret_cast<const uint8_t *>(drawing.constData()), size_t(drawing.size()));

    DataFiles::scanCatalogue(TestSupport::picsFolder(), QStringLiteral("*.theme"));
    if (playGround->loadGameboard(QStringLiteral("fuzz.theme"))) {
        playGround->backgroundRect();
        playGround->loadGameboard(QStringLiteral("default_theme.theme"));
    }
    return 0;
}
