// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// What the speech player asks of the window it speaks for.
class SpeechHost
{
public:
    virtual ~SpeechHost() = default;

    // Whether the user wants to hear the names at all.
    virtual bool soundEnabled() const = 0;
    // Whether the user wants to hear the sounds of play (whatever soundEnabled says).
    virtual bool effectsEnabled() const = 0;
    // Offers a language found in the sounds folder for choosing; a language without its
    // folder of sounds is shown but cannot be chosen.
    virtual void registerLanguage(const QString &menuText, const QString &fileName, bool enabled)
        = 0;
};
