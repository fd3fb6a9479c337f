// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playgroundhost.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class PlayGround;

namespace TestSupport {

// Stands in for the main window where a test needs a play area and nothing else. It records
// what the play area asks for; choosing a gameboard loads it into playGround, if one is set,
// as the window does.
class FakePlayGroundHost : public PlayGroundHost
{
public:
    struct Gameboard
    {
        QString menuText;
        QString fileName;
        QMap<QString, QString> localNames;
    };

    void playSound(const QString &soundName) override;
    void playEffect(SoundEffect effect) override { playedEffects.append(effect); }
    QString pictureName(const QString &soundName) const override;
    void registerGameboard(const QString &menuText, const QString &fileName,
                           const QMap<QString, QString> &localNames) override;
    void selectGameboard(const QString &fileName) override;

    QHash<QString, QString> pictureNames; // by sound name
    QStringList playedSounds;
    QList<SoundEffect> playedEffects;
    QList<Gameboard> registeredGameboards;
    QStringList selectedGameboards;
    PlayGround *playGround = nullptr; // not owned
};

} // namespace TestSupport
