// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "soundtheme.h"

#include <QObject>

#include <memory>

class QFile;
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
    void createMediaObject();
    void playThroughDevice(const QString &path);

    static bool s_createOnFirstSound;

    SpeechHost *m_host = nullptr;
    QString m_languageFile;
    SoundTheme m_soundTheme;
    bool m_readThroughDevice = false; // true with the FFmpeg back end
    // The file being played. Declared before the player, so that the player, which may read
    // it from its own threads until it is gone, goes first.
    std::unique_ptr<QFile> m_soundFile;
    std::unique_ptr<QMediaPlayer> m_mediaObject; // owns its audio output
};
