// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "soundeffect.h"

#include <QMap>
#include <QString>

// What the play area asks of the window it lives in.
class PlayGroundHost
{
public:
    virtual ~PlayGroundHost() = default;

    // Speaks the name of a picture.
    virtual void playSound(const QString &soundName) = 0;
    // Plays the sound of a change of the board (a put-down, an undo, ...).
    virtual void playEffect(SoundEffect effect) = 0;
    // The name of a picture in the language spoken, as a label; empty when there is none.
    virtual QString pictureName(const QString &soundName) const = 0;
    // Offers a gameboard found in the pics folder for choosing: its name (with its mnemonic),
    // which names it in a language that localNames (BCP 47 tag -> name) lacks.
    virtual void registerGameboard(const QString &menuText, const QString &fileName,
                                   const QMap<QString, QString> &localNames)
        = 0;
    // Shows a gameboard as if the user had chosen it (a saved game names its own).
    virtual void selectGameboard(const QString &fileName) = 0;
};
