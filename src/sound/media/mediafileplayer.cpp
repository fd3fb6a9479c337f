// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediafileplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

MediaFilePlayer::MediaFilePlayer()
    : m_readThroughDevice(chooseFFmpegBackend())
{
    createMediaObject();
}

MediaFilePlayer::~MediaFilePlayer() = default;

void MediaFilePlayer::createMediaObject()
{
    m_mediaObject = std::make_unique<QMediaPlayer>();
    m_mediaObject->setAudioOutput(new QAudioOutput(m_mediaObject.get()));
    // After a resource error the next word gets a new output, on the device that is the
    // default then; the old output goes once the player has finished reporting.
    connect(m_mediaObject.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error) {
                if (error == QMediaPlayer::ResourceError)
                    QMetaObject::invokeMethod(this, &MediaFilePlayer::renewAudioOutput,
                                              Qt::QueuedConnection);
            });
    if (!m_devices) {
        m_devices = std::make_unique<QMediaDevices>();
        // A sound server that is back is seen here first.
        connect(m_devices.get(), &QMediaDevices::audioOutputsChanged, this,
                &MediaFilePlayer::soundServerReady);
    }
}

void MediaFilePlayer::renewAudioOutput()
{
    if (!m_mediaObject)
        return;
    QAudioOutput *old = m_mediaObject->audioOutput();
    m_mediaObject->setAudioOutput(new QAudioOutput(m_mediaObject.get()));
    delete old;
}

void MediaFilePlayer::dropMediaObject()
{
    m_mediaObject.reset();
    m_soundFile.reset(); // only once the player that read it is gone
}

void MediaFilePlayer::stop()
{
    if (m_mediaObject)
        m_mediaObject->stop();
}

bool MediaFilePlayer::isPlaying() const
{
    return m_mediaObject && m_mediaObject->playbackState() == QMediaPlayer::PlayingState;
}

// Nothing tells an idle media player that the server went, so the watch does. While there is
// no server the game stays silent. Qt 6.4's PulseAudio engine tries once, three seconds after
// the loss, to connect again: a server that is back by then is heard from the next word on
// (the watch is opened again then, or when the outputs change); one that comes later is not,
// until the game is started again. The Ogg Vorbis words do not depend on this: their stream
// connects again whenever the server is back.
bool MediaFilePlayer::soundServerReady()
{
    if (!m_serverWatch || m_serverWatch->state() == QAudio::StoppedState)
        watchSoundServer();
    return m_serverWatch != nullptr;
}

void MediaFilePlayer::watchSoundServer()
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
            QMetaObject::invokeMethod(this, &MediaFilePlayer::soundServerLost,
                                      Qt::QueuedConnection);
    });
    m_serverWatch = std::move(watch);
}

// The player's streams died with the server; a new player is made for the next word.
void MediaFilePlayer::soundServerLost()
{
    if (m_serverWatch && m_serverWatch->state() != QAudio::StoppedState)
        return;
    m_serverWatch.reset();
    dropMediaObject();
}

// The FFmpeg back end of Qt 6.4 crashes when it plays without an audio device; without one
// there is nothing to hear anyway. A device that turns up later (a sound server started after
// the game) is taken up.
bool MediaFilePlayer::hasAudioDevice() const
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioOutput *output = m_mediaObject->audioOutput();
    if (output->device().isNull())
        output->setDevice(device);
    return true;
}

void MediaFilePlayer::play(const QString &path)
{
    if (!m_mediaObject)
        createMediaObject();
    if (m_readThroughDevice) {
        playThroughDevice(path);
    } else {
        m_mediaObject->setSource(QUrl::fromLocalFile(path));
        m_mediaObject->play();
    }
}

// Qt 6.4's FFmpeg back end cannot open a file URL with non-ASCII letters in its path
// ("Español/"): the file is read through a device instead, and the URL stays the source.
void MediaFilePlayer::playThroughDevice(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return;
    m_mediaObject->setSourceDevice(file.get(), QUrl::fromLocalFile(path));
    m_soundFile = std::move(file); // the player has let go of the previous one
    if (hasAudioDevice() && soundServerReady())
        m_mediaObject->play();
}
