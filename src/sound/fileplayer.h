// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMediaPlayer;
class QString;

// Plays a word's file of any format but Ogg Vorbis, through Qt Multimedia. The one
// implementation, MediaFilePlayer, lives in a module that SoundModules loads only when such a
// file is first played: the shipped words never need Qt Multimedia and its libraries.
class FilePlayer
{
public:
    virtual ~FilePlayer() = default;

    // path is a regular file; it is played from the start, cutting off the one playing.
    virtual void play(const QString &path) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // The player that plays the files; it lives as long as this.
    virtual QMediaPlayer *mediaObject() const = 0;
};
