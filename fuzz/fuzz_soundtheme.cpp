// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafiles.h"
#include "fuzzsupport.h"
#include "speechplayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static SpeechPlayer *player = new SpeechPlayer(fuzzWindow());
    writeInput(TestSupport::soundsFolder() + QStringLiteral("fuzz.soundtheme"), data, size);
    DataFiles::scanCatalogue(TestSupport::soundsFolder(), QStringLiteral("*.soundtheme"));
    if (player->loadLanguage(QStringLiteral("fuzz.soundtheme"))) {
        // Sound is off in the fixture window, so this walks the lookup without playing.
        player->play(QStringLiteral("Red"));
        player->currentLanguage();
    }
    return 0;
}
