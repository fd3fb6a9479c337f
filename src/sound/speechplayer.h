// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QFile;
class QMediaPlayer;
class TopLevel;

// Speaks the names of the pictures in the chosen language.
class SpeechPlayer
{
public:
    explicit SpeechPlayer(TopLevel *parent);
    ~SpeechPlayer();

    SpeechPlayer(const SpeechPlayer &) = delete;
    SpeechPlayer &operator=(const SpeechPlayer &) = delete;

    void play(const QString &soundName);
    bool loadLanguage(const QString &fileName);
    QString currentLanguage() const;
    void registerLanguages();

    QMediaPlayer *mediaObject() const { return m_mediaObject; }

    // Loading Qt's multimedia back end takes 50 to 70 ms and 20 MB: the game makes its media
    // player at the first sound instead of at start-up. Call before the first SpeechPlayer is
    // made; without it (as in the tests) the player exists from construction.
    static void createMediaObjectOnFirstSound();

private:
    bool hasAudioDevice() const;
    void createMediaObject();

    static bool s_createOnFirstSound;

    QString m_languageFile;
    int m_soundCount = 0;
    QStringList m_soundNames;
    QStringList m_soundFiles;
    TopLevel *m_topLevel = nullptr;
    QMediaPlayer *m_mediaObject = nullptr; // owned by the main window's object tree; see above
    bool m_readThroughDevice = false; // true with the FFmpeg back end
    QFile *m_soundFile = nullptr; // the file being played, owned by m_mediaObject
};
