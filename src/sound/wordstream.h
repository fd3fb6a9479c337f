// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QByteArray;

// Speaks the shipped words (Ogg Vorbis files) through a sound server stream that stays open.
// The one implementation, VorbisWordStream, lives in a module that SoundModules loads after
// the first frame, so that the sound server's libraries do not slow the game's start.
class WordStream
{
public:
    virtual ~WordStream() = default;

    // Starts the word whose whole file is data, cutting off the one playing. False, with
    // nothing changed, when data is not an Ogg Vorbis stream. Silent without a sound server.
    virtual bool play(const QByteArray &data) = 0;
    // Decodes the start of a word of a language, so that no word of it pays for the
    // decoder's set-up.
    virtual void warmUp(const QByteArray &data) = 0;
    virtual void stop() = 0;
    // The stream is open on a sound server: a word played now is heard at once.
    virtual bool isReady() const = 0;
    virtual bool isPlaying() const = 0;
};
