// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechplayer.h"

#include "catalogue.h"
#include "datafolders.h"
#include "languagematch.h"
#include "pulseoutput.h"
#include "safefile.h"
#include "speechhost.h"
#include "vorbisdecoder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// Qt 6.4 plays through GStreamer unless told otherwise, and GStreamer starts a word audibly
// late; its FFmpeg back end at once. The back end is fixed when the
// first multimedia object is made, so this runs before that, and the user's own choice wins.
bool chooseFFmpegBackend()
{
    const QByteArray variable("QT_MEDIA_BACKEND");
    if (qEnvironmentVariableIsSet(variable.constData()))
        return qgetenv(variable.constData()) == "ffmpeg";
    const QStringList folders = QCoreApplication::libraryPaths();
    for (const QString &folder : folders) {
        const QDir plugins(folder + QLatin1String("/multimedia"));
        if (!plugins.entryList({ QStringLiteral("*ffmpegmediaplugin*") }, QDir::Files).isEmpty()) {
            qputenv(variable.constData(), "ffmpeg");
            return true;
        }
    }
    return false;
}

} // namespace

bool SpeechPlayer::s_createOnFirstSound = false;

SpeechPlayer::SpeechPlayer(SpeechHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
    m_readThroughDevice = chooseFFmpegBackend();
    if (!s_createOnFirstSound) {
        prepare();
        createMediaObject();
    }
}

void SpeechPlayer::createMediaObjectOnFirstSound()
{
    s_createOnFirstSound = true;
}

void SpeechPlayer::prepare()
{
    if (m_output)
        return;
    m_output = std::make_unique<PulseOutput>();
    warmUpDecoder();
}

// The first word of a language builds the decoder's codebooks (about 1 ms), which the rest
// of its words share: done here for one word, so that no pick-up pays for it.
void SpeechPlayer::warmUpDecoder() const
{
    if (m_soundTheme.sounds.isEmpty())
        return;
    QByteArray data;
    const QString path = DataFolders::sounds() + m_soundTheme.sounds.first().file;
    if (!SafeFile::readRegularFile(path, data, maxDecodedFileSize))
        return;
    if (std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::open(data)) {
        QByteArray samples(4096, Qt::Uninitialized);
        decoder->read(samples.data(), samples.size());
    }
}

bool SpeechPlayer::isReady() const
{
    return m_output && m_output->isReady();
}

bool SpeechPlayer::isSpeaking() const
{
    if (m_output && m_output->isPlaying())
        return true;
    return m_mediaObject && m_mediaObject->playbackState() == QMediaPlayer::PlayingState;
}

void SpeechPlayer::createMediaObject()
{
    m_mediaObject = std::make_unique<QMediaPlayer>();
    m_mediaObject->setAudioOutput(new QAudioOutput(m_mediaObject.get()));
    // After a resource error the next word gets a new output, on the device that is the
    // default then; the old output goes once the player has finished reporting.
    connect(m_mediaObject.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error) {
                if (error == QMediaPlayer::ResourceError)
                    QMetaObject::invokeMethod(this, &SpeechPlayer::renewAudioOutput,
                                              Qt::QueuedConnection);
            });
    if (!m_devices) {
        m_devices = std::make_unique<QMediaDevices>();
        // A sound server that is back is seen here first.
        connect(m_devices.get(), &QMediaDevices::audioOutputsChanged, this,
                &SpeechPlayer::soundServerReady);
    }
}

void SpeechPlayer::renewAudioOutput()
{
    if (!m_mediaObject)
        return;
    QAudioOutput *old = m_mediaObject->audioOutput();
    m_mediaObject->setAudioOutput(new QAudioOutput(m_mediaObject.get()));
    delete old;
}

void SpeechPlayer::dropMediaObject()
{
    m_mediaObject.reset();
    m_soundFile.reset(); // only once the player that read it is gone
}

SpeechPlayer::~SpeechPlayer() = default;

// Qt 6.4's FFmpeg back end crashes when it plays after the sound server has gone away: the
// audio sink it opens then has no device to write to. Nothing tells an idle media player
// that the server went, so a paused stream of its own watches it; while there is no server
// the game stays silent. Qt 6.4's PulseAudio engine tries once, three seconds after the loss,
// to connect again: a server that is back by then is heard from the next word on (the watch
// is opened again then, or when the outputs change); one that comes later is not, until the
// game is started again. This holds for the media player's words only; the Ogg Vorbis ones
// go through PulseOutput, which connects again whenever the server is back.
bool SpeechPlayer::soundServerReady()
{
    if (!m_serverWatch || m_serverWatch->state() == QAudio::StoppedState)
        watchSoundServer();
    return m_serverWatch != nullptr;
}

void SpeechPlayer::watchSoundServer()
{
    m_serverWatch.reset();
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    auto watch = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    if (!watch->start())
        return;
    watch->suspend();
    connect(watch.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState)
            QMetaObject::invokeMethod(this, &SpeechPlayer::soundServerLost, Qt::QueuedConnection);
    });
    m_serverWatch = std::move(watch);
}

// The player's streams died with the server; a new player is made for the next word.
void SpeechPlayer::soundServerLost()
{
    if (m_serverWatch && m_serverWatch->state() != QAudio::StoppedState)
        return;
    m_serverWatch.reset();
    dropMediaObject();
}

// The FFmpeg back end of Qt 6.4 crashes when it plays without an audio device; without one
// there is nothing to hear anyway. A device that turns up later (a sound server started after
// the game) is taken up.
bool SpeechPlayer::hasAudioDevice() const
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioOutput *output = m_mediaObject->audioOutput();
    if (output->device().isNull())
        output->setDevice(device);
    return true;
}

void SpeechPlayer::play(const QString &soundName)
{
    if (!m_host->soundEnabled())
        return;
    const QString file = m_soundTheme.fileFor(soundName);
    if (file.isEmpty())
        return;
    const QString path = DataFolders::sounds() + file;
    // Only a file: the media player opens its source at once, and a named pipe that nobody
    // writes to would stop the program for good.
    if (!SafeFile::isRegularFile(path))
        return;
    prepare();
    if (playDecoded(path))
        return;
    m_output->stop();
    playThroughMediaPlayer(path);
}

// Reading a word of a few kilobytes from the page cache and starting its decoder take a small
// part of a millisecond; the rest is decoded on the output's thread.
bool SpeechPlayer::playDecoded(const QString &path)
{
    if (QFileInfo(path).size() > maxDecodedFileSize)
        return false;
    QByteArray data;
    if (!SafeFile::readRegularFile(path, data, maxDecodedFileSize))
        return false;
    std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::open(data);
    if (!decoder)
        return false;
    if (m_mediaObject)
        m_mediaObject->stop();
    m_output->play(std::move(decoder)); // silent while there is no sound server
    emit wordStarted(path, true);
    return true;
}

void SpeechPlayer::playThroughMediaPlayer(const QString &path)
{
    if (!m_mediaObject)
        createMediaObject();
    if (m_readThroughDevice) {
        playThroughDevice(path);
    } else {
        m_mediaObject->setSource(QUrl::fromLocalFile(path));
        m_mediaObject->play();
    }
    emit wordStarted(path, false);
}

// Qt 6.4's FFmpeg back end cannot open a file URL with non-ASCII letters in its path
// ("Español/"): the file is read through a device instead, and the URL stays the source.
void SpeechPlayer::playThroughDevice(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return;
    m_mediaObject->setSourceDevice(file.get(), QUrl::fromLocalFile(path));
    m_soundFile = std::move(file); // the player has let go of the previous one
    if (hasAudioDevice() && soundServerReady())
        m_mediaObject->play();
}

bool SpeechPlayer::loadLanguage(const QString &fileName)
{
    std::optional<SoundTheme> theme = SoundTheme::read(DataFolders::sounds() + fileName);
    if (!theme)
        return false;
    m_soundTheme = std::move(*theme);
    m_languageFile = fileName;
    if (m_output)
        warmUpDecoder();
    return true;
}

QString SpeechPlayer::currentLanguage() const
{
    return m_languageFile;
}

void SpeechPlayer::registerLanguages()
{
    const QString folder = DataFolders::sounds();
    const auto entries = Catalogue::scan(folder, QStringLiteral("*.soundtheme"));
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
