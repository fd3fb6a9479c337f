// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechplayer.h"

#include "catalogue.h"
#include "datafolders.h"
#include "languagematch.h"
#include "safefile.h"
#include "soundmodules.h"
#include "speechhost.h"
#include "wordheads.h"
#include "wordstream.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <utility>

bool SpeechPlayer::s_openStreamLater = false;

namespace {

// A word's file is looked for in each sounds folder in turn: a language of the user's own may
// speak the shipped words of the language it was made from where it has no recording. A file
// found nowhere is the shipped folder's, whose read then fails with its log line.
QString soundPath(const QStringList &folders, const QString &file)
{
    if (file.isEmpty())
        return file;
    const QString folder = DataFolders::firstHolding(folders, file);
    return (folder.isEmpty() ? folders.last() : folder) + file;
}

} // namespace

SpeechPlayer::SpeechPlayer(SpeechHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_heads(std::make_unique<WordHeads>())
{
    connect(m_heads.get(), &WordHeads::made, this, &SpeechPlayer::wordHeadsMade);
    if (!s_openStreamLater)
        prepare();
}

SpeechPlayer::~SpeechPlayer() = default;

void SpeechPlayer::openStreamLater()
{
    s_openStreamLater = true;
}

void SpeechPlayer::prepare()
{
    if (m_streamTried)
        return;
    m_streamTried = true;
    m_stream = SoundModules::createWordStream();
    warmUpDecoder();
    makeWordHeads();
}

// The files of the words in play are found here, once, rather than at each pick-up.
void SpeechPlayer::makeWordHeads()
{
    m_pathsInPlay.clear();
    QStringList paths;
    const QStringList folders = DataFolders::soundsFolders();
    for (const QString &soundName : std::as_const(m_wordsInPlay)) {
        const QString path = soundPath(folders, m_soundTheme.fileFor(soundName));
        m_pathsInPlay.insert(soundName, path);
        if (!path.isEmpty())
            paths.append(path);
    }
    if (!m_stream)
        return;
    paths.removeDuplicates();
    m_heads->make(m_stream.get(), paths);
}

void SpeechPlayer::setWordsInPlay(const QStringList &soundNames)
{
    if (soundNames == m_wordsInPlay)
        return;
    m_wordsInPlay = soundNames;
    makeWordHeads();
}

int SpeechPlayer::wordHeadCount() const
{
    return m_heads->count();
}

// Done for one word of the language, so that its first pick-up pays for no set-up.
void SpeechPlayer::warmUpDecoder() const
{
    if (!m_stream || m_soundTheme.sounds.isEmpty())
        return;
    QByteArray data;
    const QString path = soundPath(DataFolders::soundsFolders(), m_soundTheme.sounds.first().file);
    if (SafeFile::readRegularFile(path, data, maxWordFileSize))
        m_stream->warmUp(data);
}

bool SpeechPlayer::isReady() const
{
    return m_stream && m_stream->isReady();
}

bool SpeechPlayer::isSpeaking() const
{
    return m_stream && m_stream->isPlaying();
}

// Only a regular file is read (a named pipe that nobody writes to would stop the game), and
// only up to the size limit; the rest is decoded on the stream's own thread.
void SpeechPlayer::play(const QString &soundName)
{
    if (!m_host->soundEnabled())
        return;
    const auto inPlay = m_pathsInPlay.constFind(soundName);
    const QString path = inPlay != m_pathsInPlay.cend()
        ? *inPlay
        : soundPath(DataFolders::soundsFolders(), m_soundTheme.fileFor(soundName));
    if (path.isEmpty())
        return;
    prepare();
    if (!m_stream)
        return;
    // Clicks in a hurry on one picture: its word, still playing, finishes instead of
    // stuttering from its start again.
    if (path == m_lastWord && m_stream->isPlaying())
        return;
    QString error;
    if (!startWord(path, &error)) {
        qWarning("Speech: skipped %s: %s", qUtf8Printable(path), qUtf8Printable(error));
        return;
    }
    m_lastWord = path;
    emit wordStarted(path);
}

// A word in play whose file is as it was is neither read nor hashed before its head is out.
bool SpeechPlayer::startWord(const QString &path, QString *error)
{
    if (const std::optional<WordHeads::Unchanged> ready = m_heads->findUnchanged(path))
        return m_stream->playFromHead(ready->head, ready->bytes, error);
    QByteArray data;
    if (!SafeFile::readRegularFile(path, data, maxWordFileSize)) {
        *error = QStringLiteral("not a regular file that can be read, or too large");
        return false;
    }
    if (const std::optional<WordHead> head = m_heads->find(path, data))
        return m_stream->playFromHead(
            *head, [data] { return data; }, error);
    return m_stream->play(data, error);
}

// An effect's file is read once; one that is missing or too large is skipped each time with a
// log line (it is shipped, so that is a broken installation).
void SpeechPlayer::playEffect(SoundEffect effect)
{
    if (!m_host->effectsEnabled())
        return;
    prepare();
    if (!m_stream)
        return;
    const QString path = DataFolders::sounds() + SoundEffects::fileName(effect);
    auto found = m_effectFiles.constFind(int(effect));
    if (found == m_effectFiles.constEnd()) {
        QByteArray data;
        if (!SafeFile::readRegularFile(path, data, maxWordFileSize)) {
            qWarning("Speech: skipped %s: not a regular file that can be read, or too large",
                     qUtf8Printable(path));
            return;
        }
        found = m_effectFiles.insert(int(effect), data);
    }
    QString error;
    if (!m_stream->playEffect(*found, &error)) {
        qWarning("Speech: skipped %s: %s", qUtf8Printable(path), qUtf8Printable(error));
        m_effectFiles.remove(int(effect));
        return;
    }
    emit effectStarted(path);
}

void SpeechPlayer::playRecording(const QByteArray &data)
{
    prepare();
    QString error;
    if (m_stream && !m_stream->play(data, &error))
        qWarning("Speech: a recording not played: %s", qUtf8Printable(error));
}

void SpeechPlayer::stop()
{
    if (m_stream)
        m_stream->stop();
}

bool SpeechPlayer::loadLanguage(const QString &fileName)
{
    return loadLanguage(fileName, SoundTheme::readFirst(DataFolders::soundsFolders(), fileName));
}

bool SpeechPlayer::loadLanguage(const QString &fileName, std::optional<SoundTheme> theme)
{
    if (!theme)
        return false;
    m_soundTheme = std::move(*theme);
    m_languageFile = fileName;
    warmUpDecoder();
    makeWordHeads();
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
    registerLanguages(
        Catalogue::scanAll(DataFolders::soundsFolders(), Catalogue::languageSuffix()));
}

void SpeechPlayer::registerLanguages(const QList<Catalogue::Entry> &entries)
{
    m_choosable.clear();
    for (const Catalogue::Entry &entry : entries) {
        const bool enabled = QFileInfo(entry.folder + entry.displayName).isDir();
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
