// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorbisdecoder.h"

#include <vorbis/vorbisfile.h>

#include <cstring>

// libvorbisfile reads through these instead of a FILE: the file is already in memory.
struct VorbisMemoryReader
{
    // Follows fread: it copies whole items only and returns their number, not bytes. With 10 bytes
    // left, size 4 and count 5 it copies 2 items, moves on by 8 and leaves the last 2 bytes
    // unread. Zero means the end of the data.
    static size_t read(void *out, size_t size, size_t count, void *source)
    {
        auto decoder = static_cast<VorbisDecoder *>(source);
        // Keeps the division below from dividing by zero.
        if (size == 0)
            return 0;
        const qsizetype left = decoder->m_data.size() - decoder->m_position;
        const auto items = qsizetype(std::min<size_t>(count, size_t(left) / size));
        std::memcpy(out, decoder->m_data.constData() + decoder->m_position, size_t(items) * size);
        decoder->m_position += items * qsizetype(size);
        return size_t(items);
    }

    // A target outside the data returns -1 and leaves the position alone. The end itself is
    // allowed: the library seeks there and calls tell() to learn the length.
    static int seek(void *source, ogg_int64_t offset, int whence)
    {
        auto decoder = static_cast<VorbisDecoder *>(source);
        ogg_int64_t base = 0;
        if (whence == SEEK_CUR)
            base = decoder->m_position;
        else if (whence == SEEK_END)
            base = decoder->m_data.size();
        const ogg_int64_t target = base + offset;
        if (target < 0 || target > decoder->m_data.size())
            return -1;
        decoder->m_position = qsizetype(target);
        return 0;
    }

    static long tell(void *source) { return long(static_cast<VorbisDecoder *>(source)->m_position); }
};

VorbisDecoder::VorbisDecoder(const QByteArray &data)
    : m_data(data)
    , m_file(std::make_unique<OggVorbis_File>())
{ }

// ov_clear() runs only after a successful open, and before the members it works on are destroyed.
VorbisDecoder::~VorbisDecoder()
{
    if (m_opened)
        ov_clear(m_file.get());
}

std::unique_ptr<VorbisDecoder> VorbisDecoder::open(const QByteArray &data)
{
    if (!data.startsWith("OggS"))
        return nullptr;
    // The library keeps this object's address as its data source, so the decoder lives on the heap
    // and must never be copied or moved.
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder(data));
    const ov_callbacks callbacks { &VorbisMemoryReader::read, &VorbisMemoryReader::seek, nullptr,
                                   &VorbisMemoryReader::tell };
    if (ov_open_callbacks(decoder.get(), decoder->m_file.get(), nullptr, 0, callbacks) != 0)
        return nullptr; // ov_open_callbacks frees what it made when it fails
    // Set before the format check, so that a rejected stream is still cleared by the destructor.
    decoder->m_opened = true;
    const vorbis_info *info = ov_info(decoder->m_file.get(), -1);
    if (!info || info->rate <= 0 || info->channels <= 0 || info->channels > 8)
        return nullptr;
    decoder->m_sampleRate = int(info->rate);
    decoder->m_channelCount = info->channels;
    return decoder;
}

qsizetype VorbisDecoder::read(char *out, qsizetype maxBytes)
{
    const qsizetype frameBytes = qsizetype(m_channelCount) * 2;
    // Rounds down to whole frames: 4099 bytes of stereo become 4096. Room for less than one frame
    // returns 0 without setting m_atEnd.
    maxBytes -= maxBytes % frameBytes;
    qsizetype written = 0;
    int holes = 0;
    while (!m_atEnd && written < maxBytes) {
        int section = 0;
        // ov_read() may return far less than asked for, hence the loop. The constants ask for
        // little-endian, 2-byte, signed samples.
        const long got = ov_read(m_file.get(), out + written, int(maxBytes - written), 0, 2, 1,
                                 &section);
        if (got > 0 && section != m_section) {
            // A chained stream's next part: only one in the same format is read on.
            const vorbis_info *info = ov_info(m_file.get(), section);
            m_section = section;
            // Leaving before written grows keeps the other format's samples, already in out, from
            // being counted.
            if (!info || info->rate != m_sampleRate || info->channels != m_channelCount) {
                m_atEnd = true;
                break;
            }
        }
        if (got > 0) {
            // Fifteen holes are skipped in one call; the sixteenth ends the stream.
            written += got;
        } else if (got == OV_HOLE && ++holes < 16) {
            continue; // a gap in the data: decoding goes on after it
        } else {
            m_atEnd = true; // the end, or data that cannot be decoded
        }
    }
    return written;
}
