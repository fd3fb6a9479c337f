// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue.h"
#include "soundtheme.h"

#include <QObject>

#include <memory>

class QAudioSink;
class QFile;
class QMediaDevices;
class QMediaPlayer;
class SpeechHost;

// Speaks the names of the pictures in the chosen language.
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

    QMediaPlayer *mediaObject() const { return m_mediaObject.get(); }
    // Makes the media player now, if it is not made yet: the game calls it right after its
    // first frame, so that the first word starts as fast as the rest.
    void prepare();

    // Loading Qt's multimedia back end is a large part of the start-up's time and memory: the
    // game makes its media player after its first frame (prepare) or at the first sound instead
    // of at start-up. Call before the first SpeechPlayer is made; without it (as in the tests)
    // the player exists from construction.
    static void createMediaObjectOnFirstSound();

private:
    bool hasAudioDevice() const;
    bool soundServerReady();
    void watchSoundServer();
    void soundServerLost();
    void createMediaObject();
    void dropMediaObject();
    void renewAudioOutput();
    void playThroughDevice(const QString &path);

    static bool s_createOnFirstSound;

    SpeechHost *m_host = nullptr;
    QString m_languageFile;
    SoundTheme m_soundTheme;
    QList<Catalogue::Entry> m_choosable; // registered and with their folder of sounds
    bool m_readThroughDevice = false; // true with the FFmpeg back end
    // The file being played. Declared before the player, so that the player, which may read
    // it from its own threads until it is gone, goes first.
    std::unique_ptr<QFile> m_soundFile;
    std::unique_ptr<QMediaPlayer> m_mediaObject; // owns its audio output
    // Made with the media player. A silent, paused stream on the sound server that learns,
    // unlike the media player, when the server goes away.
    std::unique_ptr<QMediaDevices> m_devices;
    std::unique_ptr<QAudioSink> m_serverWatch;
};
