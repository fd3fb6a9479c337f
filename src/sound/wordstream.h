// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QByteArray;
class QString;
struct WordHead;

// Speaks the words, whatever the format of their files, through a sound server stream that
// stays open. The one implementation, PulseWordStream, lives in a module that SoundModules
// loads after the first frame, so that the sound server's and the decoders' libraries do not
// slow the game's start.
class WordStream
{
public:
    virtual ~WordStream() = default;

    // Starts the word whose whole file is data, cutting off the one playing. False, with
    // nothing changed and the reason in error (if given), when data is not a sound file it
    // can decode. Silent without a sound server.
    virtual bool play(const QByteArray &data, QString *error) = 0;
    // As play, for a word whose head this is: the head is written at once, and a thread of
    // the stream's asks bytes for the word's whole file and opens it behind the head; bytes
    // gives nothing when the file is no longer the one the head was made from, and the word
    // ends with its head. A stream that is not ready in the head's format asks at once and
    // plays the word as play does.
    virtual bool playFromHead(const WordHead &head, const std::function<QByteArray()> &bytes,
                              QString *error)
        = 0;
    // The word's first samples, as many as a pick-up writes at once; an invalid head, with the
    // reason in error (if given), when data cannot be decoded. Safe on any thread, beside the
    // other calls.
    virtual WordHead decodeHead(const QByteArray &data, QString *error) const = 0;
    // Opens a word of a language ahead, so that its first pick-up pays neither for loading
    // its format's decoder nor for a stream in its format.
    virtual void warmUp(const QByteArray &data) = 0;
    // Plays a short sound (a whole sound file in data) over whatever is playing: mixed into a
    // word, which it never cuts off. False, with the reason in error (if given), when data
    // cannot be decoded. Silent without a sound server.
    virtual bool playEffect(const QByteArray &data, QString *error) = 0;
    virtual void stop() = 0;
    // The stream is open on a sound server: a word played now is heard at once.
    virtual bool isReady() const = 0;
    virtual bool isPlaying() const = 0;
};
