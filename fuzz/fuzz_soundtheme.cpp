// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"
#include "fuzzsupport.h"
#include "soundtheme.h"

// Puts the input in a file, since both the catalogue scan and the theme reader work from disk.
// Results are dropped, so a failure shows only as a crash, a hang or the like.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    writeInput(fuzzFolder() + QStringLiteral("fuzz.soundtheme"),
               QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    Catalogue::scan(fuzzFolder(), QStringLiteral(".soundtheme"));
    const std::optional<SoundTheme> theme
        = SoundTheme::read(fuzzFolder() + QStringLiteral("fuzz.soundtheme"));
    if (theme) {
        theme->fileFor(QStringLiteral("Red"));
        theme->textFor(QStringLiteral("Red"));
    }
    return 0;
}
