// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechplayer.h"

#include "catalogue.h"
#include "datafolders.h"
#include "speechhost.h"

#include <QAudioDevice>
#include <QAudioOutput>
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
    if (!s_createOnFirstSound)
        createMediaObject();
}

void SpeechPlayer::createMediaObjectOnFirstSound()
{
    s_createOnFirstSound = true;
}

void SpeechPlayer::prepare()
{
    if (!m_mediaObject)
        createMediaObject();
}

void SpeechPlayer::createMediaObject()
{
    m_mediaObject = std::make_unique<QMediaPlayer>();
    m_mediaObject->setAudioOutput(new QAudioOutput(m_mediaObject.get()));
}

SpeechPlayer::~SpeechPlayer() = default;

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
    if (!QFileInfo(path).isFile())
        return;
    prepare();
    if (m_readThroughDevice) {
        playThroughDevice(path);
        return;
    }
    m_mediaObject->setSource(QUrl::fromLocalFile(path));
    m_mediaObject->play();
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
    if (hasAudioDevice())
        m_mediaObject->play();
}

bool SpeechPlayer::loadLanguage(const QString &fileName)
{
    std::optional<SoundTheme> theme = SoundTheme::read(DataFolders::sounds() + fileName);
    if (!theme)
        return false;
    m_soundTheme = std::move(*theme);
    m_languageFile = fileName;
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
    }
}
