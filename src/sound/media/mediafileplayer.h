// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fileplayer.h"

#include <QObject>

#include <memory>

class QAudioSink;
class QFile;
class QMediaDevices;

// Plays the words that are not Ogg Vorbis with a QMediaPlayer and its QAudioOutput, and keeps
// it safe from Qt 6.4's FFmpeg back end, which crashes when it plays after the sound server
// has gone: a paused stream of its own watches the server, and the player is made anew after
// the server is lost.
class MediaFilePlayer : public QObject, public FilePlayer
{
    Q_OBJECT

public:
    MediaFilePlayer();
    ~MediaFilePlayer() override;

    void play(const QString &path) override;
    void stop() override;
    bool isPlaying() const override;
    QMediaPlayer *mediaObject() const override { return m_mediaObject.get(); }

private:
    void createMediaObject();
    void dropMediaObject();
    void renewAudioOutput();
    bool hasAudioDevice() const;
    bool soundServerReady();
    void watchSoundServer();
    void soundServerLost();
    void playThroughDevice(const QString &path);

    bool m_readThroughDevice = false; // true with the FFmpeg back end
    // The file being played. Declared before the player, so that the player, which may read
    // it from its own threads until it is gone, goes first.
    std::unique_ptr<QFile> m_soundFile;
    std::unique_ptr<QMediaPlayer> m_mediaObject; // owns its audio output; null after a loss
    std::unique_ptr<QMediaDevices> m_devices; // owned
    // Owned: a silent, paused stream on the sound server that learns, unlike the media
    // player, when the server goes away.
    std::unique_ptr<QAudioSink> m_serverWatch;
};
