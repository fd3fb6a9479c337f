// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <memory>

struct OggVorbis_File;

// Decodes an Ogg Vorbis file held in memory to interleaved signed 16-bit little-endian PCM,
// a piece at a time, with libvorbisfile.
class VorbisDecoder
{
public:
    // Nothing when the data is not an Ogg Vorbis stream whose headers can be read.
    static std::unique_ptr<VorbisDecoder> open(const QByteArray &data);
    ~VorbisDecoder();

    int sampleRate() const { return m_sampleRate; }
    int channelCount() const { return m_channelCount; }
    // Decodes up to maxBytes (whole frames) into out and returns how many bytes it wrote;
    // 0 at the end of the stream or where the data is damaged beyond repair.
    qsizetype read(char *out, qsizetype maxBytes);
    bool atEnd() const { return m_atEnd; }

private:
    explicit VorbisDecoder(const QByteArray &data);

    QByteArray m_data; // the file, which the decoder reads from
    qsizetype m_position = 0;
    std::unique_ptr<OggVorbis_File> m_file; // owned; cleared by the destructor once opened
    bool m_opened = false;
    int m_sampleRate = 0;
    int m_channelCount = 0;
    int m_section = 0;
    bool m_atEnd = false;

    friend struct VorbisMemoryReader;
};
