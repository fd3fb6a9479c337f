// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

struct MemoryFile;
struct sf_private_tag;
class QByteArray;
class QString;

// Decodes a sound file held in memory (any format libsndfile reads: WAV, FLAC, Ogg Vorbis,
// Opus, MP3) to interleaved 32-bit float PCM, a piece at a time. Files of more than two
// channels come out as mono, each frame the mean of its channels; the rate is the file's own
// (the sound server converts it).
//
// Opened on one thread and read on another is fine, one at a time: it has no state shared
// with other decoders.
class SoundFileDecoder
{
public:
    // Nothing, with the reason in error, when the data is not a sound file that can be
    // decoded, or its rate or channels are outside what a sound server plays.
    static std::unique_ptr<SoundFileDecoder> open(const QByteArray &data, QString *error);
    ~SoundFileDecoder();
    SoundFileDecoder(const SoundFileDecoder &) = delete;
    SoundFileDecoder &operator=(const SoundFileDecoder &) = delete;

    static constexpr int bytesPerSample = 4;
    static constexpr int lowestRate = 1000;
    static constexpr int highestRate = 384000; // PulseAudio's highest

    int sampleRate() const { return m_rate; }
    int channelCount() const { return m_channels; }
    // Decodes up to maxBytes (whole frames) into out and returns how many bytes it wrote;
    // 0 at the end of the data or where it cannot be decoded further.
    qsizetype read(char *out, qsizetype maxBytes);
    // Decodes the next frames and drops them, so that what follows is what a decode from the
    // start gives there (a seek may land on other samples); returns how many it dropped.
    qsizetype skipFrames(qsizetype frames);
    bool atEnd() const { return m_atEnd; }
    // Drops the frames before the first one with a sample louder than audibleLevel, at most
    // mostFrames of them (all quiet, so nothing heard is lost); returns how many it dropped.
    // What read gives next starts at the frame after them. Call before the first read.
    qsizetype skipQuietStart(qsizetype mostFrames);

    // -54 dBFS: a sound's start is heard from its first sample above this. Samples before it
    // (a recording's lead-in, the first of its fade-in) carry nothing a child hears, and
    // starting at that sample makes no audible step.
    static constexpr float audibleLevel = 0.002f;
    // How far skipQuietStart looks when a sound starts: a recording's lead-in, not a pause.
    static constexpr int quietStartMostMs = 100;

private:
    SoundFileDecoder() = default;
    qsizetype readFrames(float *out, qsizetype frames);

    std::unique_ptr<MemoryFile> m_source; // owned: the file, which libsndfile reads
    sf_private_tag *m_file = nullptr; // owned (an SNDFILE)
    int m_rate = 0;
    int m_fileChannels = 0;
    int m_channels = 0;
    std::vector<float> m_frames; // a file's frames of more than two channels, before the mix
    std::vector<float> m_ahead; // decoded by skipQuietStart beyond the quiet, read first
    size_t m_aheadAt = 0; // of m_ahead read so far
    bool m_atEnd = false;
};
