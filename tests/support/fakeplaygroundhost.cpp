// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeplaygroundhost.h"

#include "playground.h"

namespace TestSupport {

// Notes requests in the order they come, for a test to look at afterwards, and answers picture
// names from a table the test fills.
void FakePlayGroundHost::playSound(const QString &soundName)
{
    playedSounds.append(soundName);
}

QString FakePlayGroundHost::pictureName(const QString &soundName) const
{
    // Empty for a sound that has no entry.
    return pictureNames.value(soundName);
}

void FakePlayGroundHost::registerGameboard(const QString &menuText, const QString &fileName,
                                           const QMap<QString, QString> &localNames)
{
    registeredGameboards.append({ menuText, fileName, localNames });
}

void FakePlayGroundHost::selectGameboard(const QString &fileName)
{
    // Noted even when no playGround is set.
    selectedGameboards.append(fileName);
    if (playGround)
        playGround->loadGameboard(fileName);
}

} // namespace TestSupport
