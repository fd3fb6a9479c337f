// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QByteArray;
class QString;

// Records a word from the sound server's microphone (its default source), for a language of
// the user's own. The one implementation, PulseWordRecorder, lives in the speech module
// beside the stream (SoundModules). Nothing here waits for the server: start() asks and
// returns, and state() tells how it went.
class WordRecorder
{
public:
    enum class State {
        Idle, // not started, or stopped
        Connecting,
        Recording,
        Failed, // see fault()
    };
    enum class Fault {
        None,
        NoServer, // no sound server answers
        NoMicrophone, // the server has no source to record from
        Muted, // the microphone is switched off at the server
        TakenAway, // the microphone went away while recording
    };

    virtual ~WordRecorder() = default;

    // Starts a new recording (the last one is dropped).
    virtual void start() = 0;
    // Stops; the samples recorded so far stay.
    virtual void stop() = 0;
    virtual State state() const = 0;
    virtual Fault fault() const = 0;
    // The server's own words for it, for the log.
    virtual QString detail() const = 0;
    // The loudest sample of the last few milliseconds, 0 to 1.
    virtual float level() const = 0;
    // The recording so far, one channel at rate().
    virtual QList<float> samples() const = 0;
    virtual int rate() const = 0;
    // The samples as a FLAC file; empty, with the reason in error (if given), on a failure.
    virtual QByteArray encode(const QList<float> &samples, int rate, QString *error) const = 0;
};
