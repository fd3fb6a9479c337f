// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsewordstream.h"

#include "pulseoutput.h"
#include "soundfiledecoder.h"
#include "wordhead.h"

#include <QByteArray>
#include <QString>

namespace {

// A word or an effect starts at its first audible sample: heard that much sooner, and nothing
// of it is lost (see SoundFileDecoder::audibleLevel).
qsizetype quietStartFrames(const SoundFileDecoder &decoder)
{
    return qsizetype(decoder.sampleRate()) * SoundFileDecoder::quietStartMostMs / 1000;
}

} // namespace

PulseWordStream::PulseWordStream()
    : m_output(std::make_unique<PulseOutput>())
{ }

PulseWordStream::~PulseWordStream() = default;

bool PulseWordStream::play(const QByteArray &data, QString *error)
{
    std::unique_ptr<SoundFileDecoder> decoder = SoundFileDecoder::open(data, error);
    if (!decoder)
        return false;
    decoder->skipQuietStart(quietStartFrames(*decoder));
    m_output->play(std::move(decoder)); // silent while there is no sound server
    return true;
}

bool PulseWordStream::playFromHead(const WordHead &head, const std::function<QByteArray()> &bytes,
                                   QString *error)
{
    return m_output->playFromHead(bytes, head) || play(bytes(), error);
}

WordHead PulseWordStream::decodeHead(const QByteArray &data, QString *error) const
{
    WordHead head;
    const std::unique_ptr<SoundFileDecoder> decoder = SoundFileDecoder::open(data, error);
    if (!decoder)
        return head;
    const int rate = decoder->sampleRate();
    const int channels = decoder->channelCount();
    head.leadFrames = decoder->skipQuietStart(quietStartFrames(*decoder));
    head.samples.resize(
        qsizetype(PulseOutput::bytesFor(rate, channels, PulseOutput::firstWriteMs)));
    head.samples.resize(decoder->read(head.samples.data(), head.samples.size()));
    head.samples.squeeze();
    head.wholeWord = decoder->atEnd();
    head.rate = rate;
    head.channels = channels;
    return head;
}

// The first word of a language loads the code of its format's decoder, and the stream is
// opened in its format, so that the first pick-up waits for neither.
void PulseWordStream::warmUp(const QByteArray &data)
{
    if (std::unique_ptr<SoundFileDecoder> decoder = SoundFileDecoder::open(data, nullptr)) {
        QByteArray samples(4096, Qt::Uninitialized);
        decoder->read(samples.data(), samples.size());
        m_output->prepareFormat(decoder->sampleRate(), decoder->channelCount());
    }
}

// The few effects are decoded once: a put-down then writes samples at once.
bool PulseWordStream::playEffect(const QByteArray &data, QString *error)
{
    auto found = m_effects.constFind(data);
    if (found == m_effects.constEnd()) {
        std::unique_ptr<SoundFileDecoder> decoder = SoundFileDecoder::open(data, error);
        if (!decoder)
            return false;
        decoder->skipQuietStart(quietStartFrames(*decoder));
        Effect effect { {}, decoder->sampleRate(), decoder->channelCount() };
        std::vector<char> piece(8192);
        while (const qsizetype read = decoder->read(piece.data(), qsizetype(piece.size()))) {
            const auto *from = reinterpret_cast<const float *>(piece.data());
            effect.samples.insert(effect.samples.end(), from,
                                  from + read / SoundFileDecoder::bytesPerSample);
        }
        found = m_effects.insert(data, effect);
    }
    m_output->playEffect(found->samples, found->rate, found->channels);
    return true;
}

void PulseWordStream::stop()
{
    m_output->stop();
}

bool PulseWordStream::isReady() const
{
    return m_output->isReady();
}

bool PulseWordStream::isPlaying() const
{
    return m_output->isPlaying();
}
