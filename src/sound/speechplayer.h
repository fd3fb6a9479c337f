// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue.h"
#include "soundtheme.h"

#include <QObject>

#include <memory>

class PulseOutput;
class QAudioSink;
class QFile;
class QMediaDevices;
class QMediaPlayer;
class SpeechHost;

// Speaks the names of the pictures in the chosen language. Ogg Vorbis words (all the shipped
// ones) are decoded here and written to a sound server stream that stays open, PulseOutput;
// any other sound file a language names is played by a QMediaPlayer, made when first needed.
class SpeechPlayer : public QObject
{
    Q_OBJECT

public:
    // The host must outlive the player.
    explicit SpeechPlayer(SpeechHost *host, QObject *parent = nullptr);
    ~SpeechPlayer() override;

    void play(const QString &soundName);
    // Makes fileName the language spoken; a file that cannot be read changes nothing.
    bool loadLanguage(const QString &fileName);
    QString currentLanguage() const;
    void registerLanguages();
    // The language for a first start: of the registered ones that have their folder of sounds,
    // the first whose "lang" matches one of uiLanguages (taken in order), else the one whose
    // "lang" is English, else english.soundtheme. Empty when none of them is there.
    QString languageFor(const QStringList &uiLanguages) const;

    // The player of the words that are not Ogg Vorbis; null until one is played.
    QMediaPlayer *mediaObject() const { return m_mediaObject.get(); }
    // Opens the stream for the words now, if it is not open yet: the game calls it right
    // after its first frame, so that the first word starts as fast as the rest.
    void prepare();
    // The stream for the words is open on a sound server: a word played now is heard at once.
    bool isReady() const;
    // A word is being spoken.
    bool isSpeaking() const;

    // Connecting to the sound server, and above all Qt's multimedia back end, are a large
    // part of start-up's time and memory: the game opens its stream after its first frame
    // (prepare) or at the first word, and makes the media player only for a word that is not
    // Ogg Vorbis. Call before the first SpeechPlayer is made; without it (as in the tests)
    // both exist from construction.
    static void createMediaObjectOnFirstSound();

    // A word's file larger than this is left to the media player instead of being read.
    static constexpr qint64 maxDecodedFileSize = qint64(4) * 1024 * 1024;

signals:
    // A word's file was handed to the stream (decoded) or to the media player.
    void wordStarted(const QString &path, bool decoded);

private:
    bool hasAudioDevice() const;
    bool soundServerReady();
    void watchSoundServer();
    void soundServerLost();
    void createMediaObject();
    void dropMediaObject();
    void renewAudioOutput();
    bool playDecoded(const QString &path);
    void warmUpDecoder() const;
    void playThroughMediaPlayer(const QString &path);
    void playThroughDevice(const QString &path);

    static bool s_createOnFirstSound;

    SpeechHost *m_host = nullptr;
    QString m_languageFile;
    SoundTheme m_soundTheme;
    QList<Catalogue::Entry> m_choosable; // registered and with their folder of sounds
    bool m_readThroughDevice = false; // true with the FFmpeg back end
    std::unique_ptr<PulseOutput> m_output; // plays the Ogg Vorbis words
    // The file being played. Declared before the player, so that the player, which may read
    // it from its own threads until it is gone, goes first.
    std::unique_ptr<QFile> m_soundFile;
    std::unique_ptr<QMediaPlayer> m_mediaObject; // owns its audio output
    // Made with the media player. A silent, paused stream on the sound server that learns,
    // unlike the media player, when the server goes away.
    std::unique_ptr<QMediaDevices> m_devices;
    std::unique_ptr<QAudioSink> m_serverWatch;
};
