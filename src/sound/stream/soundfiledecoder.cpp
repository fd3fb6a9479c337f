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
    // Stays between 0 and the size of data: fileSeek refuses targets outside that range and
    // fileRead stops at the end.
    sf_count_t position = 0;
};

namespace {

sf_count_t fileLength(void *file)
{
    return static_cast<MemoryFile *>(file)->data.size();
}

// A target outside the data gives -1 and leaves the position as it was; the very end is allowed,
// and a read there takes 0 bytes. In 100 bytes, SEEK_END with -10 leads to 90, and SEEK_END with 1
// fails.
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
    // Cut to what is left: at position 90 of 100, a request for 64 bytes takes 10.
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

// The file is closed while m_source, which the callbacks read, still exists: members go only after
// this body. A decoder that open gives up on ends here too, with or without a file.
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
    // A channel count of at least 1 also keeps the divisions by it in read and the skips valid.
    if (info.samplerate < lowestRate || info.samplerate > highestRate || info.channels < 1) {
        if (error)
            *error = QStringLiteral("%1 Hz, %2 channels").arg(info.samplerate).arg(info.channels);
        return nullptr;
    }
    decoder->m_rate = info.samplerate;
    decoder->m_fileChannels = info.channels;
    // Mono and stereo pass through as they are; 6 channels become 1, and readFrames sees from the
    // two counts that it has to mix.
    decoder->m_channels = info.channels > 2 ? 1 : info.channels;
    return decoder;
}

// Gives what skipQuietStart left in m_ahead first, then decodes the rest of the request right
// behind it. Only whole frames are written: 4100 bytes of stereo hold 512 frames of 8 bytes, and
// the last 4 bytes stay untouched.
qsizetype SoundFileDecoder::read(char *out, qsizetype maxBytes)
{
    qsizetype frames = maxBytes / (qsizetype(bytesPerSample) * m_channels);
    if (m_atEnd || frames <= 0)
        return 0;
    auto samples = reinterpret_cast<float *>(out);
    qsizetype got = 0;
    if (m_aheadAt < m_ahead.size()) {
        const auto taken
            = std::min<size_t>(size_t(frames) * size_t(m_channels), m_ahead.size() - m_aheadAt);
        std::copy_n(m_ahead.begin() + qsizetype(m_aheadAt), taken, samples);
        m_aheadAt += taken;
        got = qsizetype(taken) / m_channels;
        // m_aheadAt keeps its count, which is above the size of the emptied vector, so later reads
        // go straight to the file.
        if (m_aheadAt == m_ahead.size())
            m_ahead = {};
        samples += taken;
        frames -= got;
        if (frames == 0)
            return got * m_channels * bytesPerSample;
    }
    const qsizetype decoded = readFrames(samples, frames);
    // Only a short decode marks the end: when the last frames just fill the request, atEnd is
    // still false, and the next read returns 0 and sets it.
    if (decoded < frames)
        m_atEnd = true;
    // Samples from m_ahead were already tamed when skipQuietStart read them.
    tame(samples, decoded * m_channels);
    return (got + decoded) * m_channels * bytesPerSample;
}

// Reads piece by piece until a sample is loud, then keeps that piece in m_ahead for read. At 48000
// Hz in stereo a piece is 240 frames; if the second one is first loud at sample 101, 101 / 2 gives
// 50 quiet frames, so 290 are skipped and m_aheadAt is 100, the start of the loud frame, with both
// its channels.
qsizetype SoundFileDecoder::skipQuietStart(qsizetype mostFrames)
{
    if (m_aheadAt < m_ahead.size())
        return 0;
    const qsizetype step = std::max(1, m_rate / 200); // 5 ms: a lead-in is a few of them
    std::vector<float> piece;
    qsizetype skipped = 0;
    while (skipped < mostFrames && !m_atEnd) {
        piece.resize(size_t(std::min(step, mostFrames - skipped)) * size_t(m_channels));
        const qsizetype got
            = read(reinterpret_cast<char *>(piece.data()), qsizetype(piece.size()) * bytesPerSample)
            / bytesPerSample;
        const auto loud = std::find_if(piece.cbegin(), piece.cbegin() + got, [](float sample) {
            return std::abs(sample) > audibleLevel;
        });
        const qsizetype quiet = (loud - piece.cbegin()) / m_channels;
        skipped += quiet;
        if (loud != piece.cbegin() + got) {
            piece.resize(size_t(got));
            m_ahead = std::move(piece);
            m_aheadAt = size_t(quiet) * size_t(m_channels);
            // A short last piece has set the flag, and read would return 0 on it before looking at
            // m_ahead.
            m_atEnd = false; // what is ahead is still to be read
            break;
        }
    }
    return skipped;
}

// Goes through read, so samples waiting in m_ahead count as well. The scratch buffer bounds the
// memory: 5000 frames go as 2048, 2048 and 904.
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
    // Room for the file's own channels, which out does not have. Dividing their sum by the count
    // keeps a mix of samples within -1 to 1 in that range.
    m_frames.resize(size_t(frames) * size_t(m_fileChannels));
    const auto got = qsizetype(sf_readf_float(m_file, m_frames.data(), frames));
    for (qsizetype frame = 0; frame < got; ++frame) {
        const float *first = m_frames.data() + frame * m_fileChannels;
        out[frame] = std::accumulate(first, first + m_fileChannels, 0.f) / float(m_fileChannels);
    }
    return got;
}
