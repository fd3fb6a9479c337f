// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiledecoder.h"

#include <QByteArray>
#include <QString>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

// The file as libsndfile's virtual I/O reads it.
struct MemoryFile
{
    QByteArray data; // shared with the caller's copy, never written
    sf_count_t position = 0;
};

namespace {

sf_count_t fileLength(void *file)
{
    return static_cast<MemoryFile *>(file)->data.size();
}

sf_count_t fileSeek(sf_count_t offset, int whence, void *file)
{
    auto memory = static_cast<MemoryFile *>(file);
    const sf_count_t size = memory->data.size();
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = memory->position;
    else if (whence == SEEK_END)
        base = size;
    const sf_count_t target = base + offset;
    if (target < 0 || target > size)
        return -1;
    memory->position = target;
    return target;
}

sf_count_t fileRead(void *out, sf_count_t count, void *file)
{
    auto memory = static_cast<MemoryFile *>(file);
    const sf_count_t taken
        = std::clamp<sf_count_t>(count, 0, memory->data.size() - memory->position);
    std::memcpy(out, memory->data.constData() + memory->position, size_t(taken));
    memory->position += taken;
    return taken;
}

sf_count_t fileTell(void *file)
{
    return static_cast<MemoryFile *>(file)->position;
}

sf_count_t fileWrite(const void *, sf_count_t, void *)
{
    return 0;
}

// What the server would turn into noise or refuse: out of range, not a number.
void tame(float *samples, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        samples[i] = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.f, 1.f) : 0.f;
}

} // namespace

SoundFileDecoder::~SoundFileDecoder()
{
    if (m_file)
        sf_close(m_file);
}

std::unique_ptr<SoundFileDecoder> SoundFileDecoder::open(const QByteArray &data, QString *error)
{
    static SF_VIRTUAL_IO io { fileLength, fileSeek, fileRead, fileWrite, fileTell };
    std::unique_ptr<SoundFileDecoder> decoder(new SoundFileDecoder);
    decoder->m_source = std::make_unique<MemoryFile>();
    decoder->m_source->data = data;
    SF_INFO info {};
    decoder->m_file = sf_open_virtual(&io, SFM_READ, &info, decoder->m_source.get());
    if (!decoder->m_file) {
        if (error)
            *error = QString::fromUtf8(sf_strerror(nullptr));
        return nullptr;
    }
    if (info.samplerate < lowestRate || info.samplerate > highestRate || info.channels < 1) {
        if (error)
            *error = QStringLiteral("%1 Hz, %2 channels").arg(info.samplerate).arg(info.channels);
        return nullptr;
    }
    decoder->m_rate = info.samplerate;
    decoder->m_fileChannels = info.channels;
    decoder->m_channels = info.channels > 2 ? 1 : info.channels;
    return decoder;
}

qsizetype SoundFileDecoder::read(char *out, qsizetype maxBytes)
{
    const qsizetype frames = maxBytes / (qsizetype(bytesPerSample) * m_channels);
    if (m_atEnd || frames <= 0)
        return 0;
    auto samples = reinterpret_cast<float *>(out);
    const qsizetype got = readFrames(samples, frames);
    if (got < frames)
        m_atEnd = true;
    tame(samples, got * m_channels);
    return got * m_channels * bytesPerSample;
}

qsizetype SoundFileDecoder::skipFrames(qsizetype frames)
{
    const qsizetype frameBytes = qsizetype(bytesPerSample) * m_channels;
    QByteArray scratch(std::min<qsizetype>(frames, 2048) * frameBytes, Qt::Uninitialized);
    qsizetype skipped = 0;
    while (skipped < frames && !m_atEnd) {
        const qsizetype wanted = std::min(frames - skipped, scratch.size() / frameBytes);
        const qsizetype got = read(scratch.data(), wanted * frameBytes) / frameBytes;
        if (got <= 0)
            break;
        skipped += got;
    }
    return skipped;
}

qsizetype SoundFileDecoder::readFrames(float *out, qsizetype frames)
{
    if (m_fileChannels == m_channels)
        return qsizetype(sf_readf_float(m_file, out, frames));
    m_frames.resize(size_t(frames) * size_t(m_fileChannels));
    const auto got = qsizetype(sf_readf_float(m_file, m_frames.data(), frames));
    for (qsizetype frame = 0; frame < got; ++frame) {
        const float *first = m_frames.data() + frame * m_fileChannels;
        out[frame] = std::accumulate(first, first + m_fileChannels, 0.f) / float(m_fileChannels);
    }
    return got;
}
