// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechplayer.h"

#include "datafiles.h"

#include <QDomDocument>

// Reads a language's sound list from an XML file in the sounds folder into two parallel lists, in
// which one index gives a sound's name and its file.
bool SpeechPlayer::loadLanguage(const QString &fileName)
{
    QDomDocument document;
    if (!DataFiles::readXml(DataFiles::soundsFolder() + fileName, document))
        return false;
    const QDomNodeList sounds
        = document.documentElement().elementsByTagName(QStringLiteral("sound"));
    m_soundCount = sounds.count();
    if (m_soundCount < 1)
        return false;
    m_soundNames.clear();
    m_soundFiles.clear();
    for (int i = 0; i < m_soundCount; ++i) {
        const QDomElement sound = sounds.at(i).toElement();
        // A missing attribute is appended as an empty string, so both lists keep the same length.
        m_soundNames.append(sound.attribute(QStringLiteral("name")));
        m_soundFiles.append(sound.attribute(QStringLiteral("file")));
    }
    m_languageFile = fileName;
    return true;
}
