// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <memory>

struct VorbisSetup;
struct VorbisState;

// Decodes an Ogg Vorbis file held in memory to interleaved signed 16-bit little-endian PCM,
// a piece at a time, with libogg and libvorbis.
//
// Building a stream's codebooks is most of the cost of starting one (about 1 ms, against
// 0.2 ms to decode a whole word): files whose header packets are the same as the last ones
// opened (the voices of one language, made by one encoder setting) share them.
class VorbisDecoder
{
public:
    // Nothing when the data is not an Ogg Vorbis stream whose headers can be read.
    static std::unique_ptr<VorbisDecoder> open(const QByteArray &data);
    ~VorbisDecoder();

    int sampleRate() const;
    int channelCount() const;
    // Decodes up to maxBytes (whole frames) into out and returns how many bytes it wrote;
    // 0 at the end of the stream or where the data cannot be decoded further.
    qsizetype read(char *out, qsizetype maxBytes);
    bool atEnd() const { return m_atEnd; }

private:
    VorbisDecoder();
    bool readHeaders(const QByteArray &data);
    bool nextPacket();
    qsizetype takeSamples(char *out, qsizetype maxFrames);

    std::shared_ptr<VorbisSetup> m_setup; // shared with later decoders of the same setup
    std::unique_ptr<VorbisState> m_state; // owned: the Ogg reader and the decoder
    qint64 m_framesLeft = -1; // as the last page's position tells; -1 when it does not
    bool m_atEnd = false;
};
