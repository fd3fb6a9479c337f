// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorbiswordstream.h"

#include "pulseoutput.h"
#include "vorbisdecoder.h"

#include <QByteArray>

VorbisWordStream::VorbisWordStream()
    : m_output(std::make_unique<PulseOutput>())
{ }

VorbisWordStream::~VorbisWordStream() = default;

bool VorbisWordStream::play(const QByteArray &data)
{
    std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::open(data);
    if (!decoder)
        return false;
    m_output->play(std::move(decoder)); // silent while there is no sound server
    return true;
}

// The first word of a language builds the decoder's codebooks (about 1 ms), which the rest
// of its words share.
void VorbisWordStream::warmUp(const QByteArray &data)
{
    if (std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::open(data)) {
        QByteArray samples(4096, Qt::Uninitialized);
        decoder->read(samples.data(), samples.size());
    }
}

void VorbisWordStream::stop()
{
    m_output->stop();
}

bool VorbisWordStream::isReady() const
{
    return m_output->isReady();
}

bool VorbisWordStream::isPlaying() const
{
    return m_output->isPlaying();
}
