// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechplayer.h"

#include "datafiles.h"
#include "toplevel.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QUrl>

SpeechPlayer::SpeechPlayer(TopLevel *parent)
    : m_topLevel(parent)
{
    m_mediaObject = new QMediaPlayer(parent);
    m_mediaObject->setAudioOutput(new QAudioOutput(m_mediaObject));
}

SpeechPlayer::~SpeechPlayer() = default;

void SpeechPlayer::play(const QString &soundName)
{
    if (!m_topLevel->soundEnabled())
        return;
    const int index = m_soundNames.indexOf(soundName);
    if (index < 0 || index >= m_soundCount)
        return;
    const QString path = DataFiles::soundsFolder() + m_soundFiles.at(index);
    if (!QFile::exists(path))
        return;
    m_mediaObject->setSource(QUrl::fromLocalFile(path));
    m_mediaObject->play();
}

QString SpeechPlayer::currentLanguage() const
{
    return m_languageFile;
}

void SpeechPlayer::registerLanguages()
{
    const QString folder = DataFiles::soundsFolder();
    const auto entries = DataFiles::scanCatalogue(folder, QStringLiteral("*.soundtheme"));
    for (const DataFiles::CatalogueEntry &entry : entries) {
        const bool enabled = QFile::exists(folder + entry.displayName + QLatin1Char('/'));
        m_topLevel->registerLanguage(entry.displayName, entry.fileName, enabled);
    }
}
