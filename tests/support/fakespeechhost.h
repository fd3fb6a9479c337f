// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechhost.h"

#include <QList>
#include <QString>

namespace TestSupport {

// Stands in for the main window where a test needs a speech player and nothing else: sound
// is on unless the test switches it off, and the languages offered are recorded.
class FakeSpeechHost : public SpeechHost
{
public:
    struct Language
    {
        QString menuText;
        QString fileName;
        bool enabled;
    };

    bool soundEnabled() const override { return soundOn; }
    bool effectsEnabled() const override { return effectsOn; }
    void registerLanguage(const QString &menuText, const QString &fileName, bool enabled) override
    {
        registeredLanguages.append({ menuText, fileName, enabled });
    }

    bool soundOn = true;
    bool effectsOn = true;
    QList<Language> registeredLanguages;
};

} // namespace TestSupport
