// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorbisdecoder.h"

#include <QMutex>
#include <QtEndian>

#include <vorbis/codec.h>

#include <algorithm>
#include <array>
#include <cmath>

// A stream's identification, comment and setup headers, decoded.
struct VorbisSetup
{
    std::array<QByteArray, 3> packets;
    vorbis_info info;
    vorbis_comment comment;

    VorbisSetup()
    {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisSetup()
    {
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info); // frees the codebooks every decoder of this setup used
    }
    VorbisSetup(const VorbisSetup &) = delete;
    VorbisSetup &operator=(const VorbisSetup &) = delete;
};

struct VorbisState
{
    ogg_sync_state sync;
    ogg_stream_state stream;
    vorbis_dsp_state dsp;
    vorbis_block block;
    bool streamStarted = false;
    bool dspStarted = false;

    VorbisState() { ogg_sync_init(&sync); }
    ~VorbisState()
    {
        if (dspStarted) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        if (streamStarted)
            ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
    VorbisState(const VorbisState &) = delete;
    VorbisState &operator=(const VorbisState &) = delete;
};

namespace {

// The setup of the file opened last. Decoders are opened on the GUI thread and read on the
// sound output's; the lock is for the rare decoder opened elsewhere.
QMutex lastSetupLock;
std::shared_ptr<VorbisSetup> lastSetup;

// The absolute position (in frames) of the last page, which is where the stream ends.
qint64 lastGranule(const QByteArray &data)
{
    const qsizetype page = data.lastIndexOf("OggS");
    if (page < 0 || data.size() - page < 14)
        return -1;
    return qFromLittleEndian<qint64>(data.constData() + page + 6);
}

} // namespace

VorbisDecoder::VorbisDecoder()
    : m_state(std::make_unique<VorbisState>())
{ }

VorbisDecoder::~VorbisDecoder()
{
    m_state.reset(); // before the setup whose codebooks it uses
}

int VorbisDecoder::sampleRate() const
{
    return int(m_setup->info.rate);
}

int VorbisDecoder::channelCount() const
{
    return m_setup->info.channels;
}

std::unique_ptr<VorbisDecoder> VorbisDecoder::open(const QByteArray &data)
{
    if (!data.startsWith("OggS"))
        return nullptr;
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder);
    if (!decoder->readHeaders(data))
        return nullptr;
    decoder->m_framesLeft = lastGranule(data);
    return decoder;
}

// The whole file goes to the Ogg reader at once; the first three packets are the headers.
bool VorbisDecoder::readHeaders(const QByteArray &data)
{
    VorbisState &state = *m_state;
    char *buffer = ogg_sync_buffer(&state.sync, long(data.size()));
    if (!buffer)
        return false;
    std::copy(data.cbegin(), data.cend(), buffer);
    ogg_sync_wrote(&state.sync, long(data.size()));

    std::array<QByteArray, 3> packets;
    std::array<ogg_packet, 3> headers {};
    for (size_t i = 0; i < packets.size(); ++i) {
        if (!nextPacket())
            return false;
        // The packet points into the reader's buffer until the next page: copied at once.
        ogg_packet packet;
        if (ogg_stream_packetout(&state.stream, &packet) != 1)
            return false;
        packets[i] = QByteArray(reinterpret_cast<const char *>(packet.packet), packet.bytes);
        headers[i] = packet;
    }
    // The first decoder of a setup builds its codebooks, which later ones only read.
    QMutexLocker locker(&lastSetupLock);
    if (lastSetup && lastSetup->packets == packets) {
        m_setup = lastSetup;
    } else {
        m_setup = std::make_shared<VorbisSetup>();
        m_setup->packets = packets;
        for (size_t i = 0; i < packets.size(); ++i) {
            ogg_packet &packet = headers[i];
            packet.packet = reinterpret_cast<unsigned char *>(m_setup->packets[i].data());
            if (vorbis_synthesis_headerin(&m_setup->info, &m_setup->comment, &packet) != 0)
                return false;
        }
        const vorbis_info &info = m_setup->info;
        if (info.rate <= 0 || info.channels <= 0 || info.channels > 8)
            return false;
    }
    if (vorbis_synthesis_init(&state.dsp, &m_setup->info) != 0)
        return false;
    vorbis_block_init(&state.dsp, &state.block);
    state.dspStarted = true;
    lastSetup = m_setup;
    return true;
}

// Makes a packet ready in the stream, reading pages as needed; false when there is none.
bool VorbisDecoder::nextPacket()
{
    VorbisState &state = *m_state;
    ogg_packet peek;
    while (!state.streamStarted || ogg_stream_packetpeek(&state.stream, &peek) != 1) {
        ogg_page page;
        const int got = ogg_sync_pageout(&state.sync, &page);
        if (got == 0)
            return false; // no more data
        if (got < 0)
            continue; // damaged bytes skipped up to the next page
        if (!state.streamStarted) {
            ogg_stream_init(&state.stream, ogg_page_serialno(&page));
            state.streamStarted = true;
        }
        if (ogg_page_serialno(&page) != state.stream.serialno)
            return false; // a chained or interleaved stream: only the first is read
        ogg_stream_pagein(&state.stream, &page);
    }
    return true;
}

qsizetype VorbisDecoder::read(char *out, qsizetype maxBytes)
{
    const int channels = channelCount();
    qsizetype frames = maxBytes / (qsizetype(2) * channels);
    if (m_framesLeft >= 0)
        frames = std::min<qint64>(frames, m_framesLeft);
    qsizetype done = 0;
    VorbisState &state = *m_state;
    while (!m_atEnd && done < frames) {
        const qsizetype taken = takeSamples(out + done * 2 * channels, frames - done);
        done += taken;
        if (taken > 0)
            continue;
        if (!nextPacket()) {
            m_atEnd = true;
            break;
        }
        ogg_packet packet;
        if (ogg_stream_packetout(&state.stream, &packet) == 1
            && vorbis_synthesis(&state.block, &packet) == 0)
            vorbis_synthesis_blockin(&state.dsp, &state.block);
        // A packet that does not decode is a gap; the next one goes on.
    }
    if (m_framesLeft >= 0) {
        m_framesLeft -= done;
        if (m_framesLeft == 0)
            m_atEnd = true;
    }
    return done * 2 * channels;
}

// Converts decoded samples to interleaved 16-bit ones, rounded as libvorbisfile does.
qsizetype VorbisDecoder::takeSamples(char *out, qsizetype maxFrames)
{
    float **pcm = nullptr;
    const int ready = vorbis_synthesis_pcmout(&m_state->dsp, &pcm);
    const int frames = int(std::min<qsizetype>(ready, maxFrames));
    if (frames <= 0)
        return 0;
    const int channels = channelCount();
    auto samples = reinterpret_cast<qint16 *>(out);
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            const float value = std::clamp(pcm[channel][frame] * 32768.f, -32768.f, 32767.f);
            qToLittleEndian(qint16(std::lrintf(value)), samples++);
        }
    }
    vorbis_synthesis_read(&m_state->dsp, frames);
    return frames;
}
