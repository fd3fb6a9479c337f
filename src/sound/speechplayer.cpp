// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechplayer.h"

#include "catalogue.h"
#include "datafolders.h"
#include "fileplayer.h"
#include "languagematch.h"
#include "safefile.h"
#include "soundmodules.h"
#include "speechhost.h"
#include "wordstream.h"

#include <QFile>
#include <QLocale>

bool SpeechPlayer::s_createOnFirstSound = false;

SpeechPlayer::SpeechPlayer(SpeechHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
    if (!s_createOnFirstSound) {
        prepare();
        createFilePlayer();
    }
}

SpeechPlayer::~SpeechPlayer() = default;

void SpeechPlayer::createMediaObjectOnFirstSound()
{
    s_createOnFirstSound = true;
}

void SpeechPlayer::prepare()
{
    if (m_streamTried)
        return;
    m_streamTried = true;
    m_stream = SoundModules::createWordStream();
    warmUpDecoder();
}

void SpeechPlayer::createFilePlayer()
{
    if (m_filePlayerTried)
        return;
    m_filePlayerTried = true;
    m_filePlayer = SoundModules::createFilePlayer();
}

// Done for one word of the language, so that no pick-up pays for the decoder's set-up.
void SpeechPlayer::warmUpDecoder() const
{
    if (!m_stream || m_soundTheme.sounds.isEmpty())
        return;
    QByteArray data;
    const QString path = DataFolders::sounds() + m_soundTheme.sounds.first().file;
    if (SafeFile::readRegularFile(path, data, maxDecodedFileSize))
        m_stream->warmUp(data);
}

QMediaPlayer *SpeechPlayer::mediaObject() const
{
    return m_filePlayer ? m_filePlayer->mediaObject() : nullptr;
}

bool SpeechPlayer::isReady() const
{
    return m_stream && m_stream->isReady();
}

bool SpeechPlayer::isSpeaking() const
{
    return (m_stream && m_stream->isPlaying()) || (m_filePlayer && m_filePlayer->isPlaying());
}

void SpeechPlayer::play(const QString &soundName)
{
    if (!m_host->soundEnabled())
        return;
    const QString file = m_soundTheme.fileFor(soundName);
    if (file.isEmpty())
        return;
    const QString path = DataFolders::sounds() + file;
    prepare();
    if (playDecoded(path))
        return;
    // Only a file: the media player opens its source at once, and a named pipe that nobody
    // writes to would stop the program for good.
    if (!SafeFile::isRegularFile(path))
        return;
    if (m_stream)
        m_stream->stop();
    playThroughMediaPlayer(path);
}

// Reading a word of a few kilobytes from the page cache and starting its decoder take a small
// part of a millisecond; the rest is decoded on the stream's own thread. A file that is not a
// regular one, or too large to read, is left to the checks of the media player's path.
bool SpeechPlayer::playDecoded(const QString &path)
{
    if (!m_stream)
        return false;
    QByteArray data;
    if (!SafeFile::readRegularFile(path, data, maxDecodedFileSize))
        return false;
    if (!m_stream->play(data))
        return false;
    if (m_filePlayer)
        m_filePlayer->stop();
    emit wordStarted(path, true);
    return true;
}

void SpeechPlayer::playThroughMediaPlayer(const QString &path)
{
    createFilePlayer();
    if (!m_filePlayer)
        return;
    m_filePlayer->play(path);
    emit wordStarted(path, false);
}

bool SpeechPlayer::loadLanguage(const QString &fileName)
{
    std::optional<SoundTheme> theme = SoundTheme::read(DataFolders::sounds() + fileName);
    if (!theme)
        return false;
    m_soundTheme = std::move(*theme);
    m_languageFile = fileName;
    warmUpDecoder();
    return true;
}

QString SpeechPlayer::currentLanguage() const
{
    return m_languageFile;
}

QString SpeechPlayer::pictureName(const QString &soundName) const
{
    QString text = m_soundTheme.textFor(soundName).trimmed();
    if (text.isEmpty())
        return text;
    // Turkish "inek" begins with "İ", not "I".
    const QLocale language(m_soundTheme.languageCode);
    return language.toUpper(text.left(1)) + text.mid(1);
}

void SpeechPlayer::registerLanguages()
{
    const QString folder = DataFolders::sounds();
    const auto entries = Catalogue::scan(folder, QStringLiteral(".soundtheme"));
    for (const Catalogue::Entry &entry : entries) {
        const bool enabled = QFile::exists(folder + entry.displayName + QLatin1Char('/'));
        m_host->registerLanguage(entry.displayName, entry.fileName, enabled);
        if (enabled)
            m_choosable.append(entry);
    }
}

QString SpeechPlayer::languageFor(const QStringList &uiLanguages) const
{
    QStringList codes;
    for (const Catalogue::Entry &entry : m_choosable)
        codes.append(entry.languageCode);
    int found = LanguageMatch::firstMatch(uiLanguages, codes);
    if (found < 0)
        found = LanguageMatch::firstMatch({ QStringLiteral("en") }, codes);
    if (found >= 0)
        return m_choosable.at(found).fileName;
    QString english = QStringLiteral("english.soundtheme");
    for (const Catalogue::Entry &entry : m_choosable) {
        if (entry.fileName == english)
            return english;
    }
    return QString();
}
