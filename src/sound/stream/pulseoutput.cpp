// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulseoutput.h"

#include "programnames.h"
#include "pulselocked.h"
#include "soundfiledecoder.h"
#include "wordhead.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The shipped voices' format: the stream is opened in it before the first word.
const int voiceRate = 22050;
const int voiceChannels = 1;

// Mixers and compositors show the client and its stream by these: the program's name and icon.
pa_proplist *programProperties()
{
    pa_proplist *properties = pa_proplist_new();
    const QByteArray name = ProgramNames::displayName().toUtf8();
    const QByteArray id = ProgramNames::desktopFileName().toUtf8();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, name.constData());
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, id.constData());
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, id.constData());
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    return properties;
}

void release(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

size_t PulseOutput::bytesFor(int rate, int channels, int ms)
{
    const size_t frames = size_t(rate) * size_t(ms) / 1000;
    return frames * size_t(channels) * SoundFileDecoder::bytesPerSample;
}

PulseOutput::PulseOutput(QObject *parent)
    : QObject(parent)
    , m_mainLoop(pa_threaded_mainloop_new())
{
    m_format = { voiceRate, voiceChannels };
    m_opener.setMaxThreadCount(1);
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &PulseOutput::connectToServer);
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleMs);
    connect(&m_idle, &QTimer::timeout, this, &PulseOutput::corkWhenIdle);
    pa_threaded_mainloop_set_name(m_mainLoop, "speech");
    if (pa_threaded_mainloop_start(m_mainLoop) < 0) {
        pa_threaded_mainloop_free(m_mainLoop);
        m_mainLoop = nullptr;
        return;
    }
    connectToServer();
}

PulseOutput::~PulseOutput()
{
    m_opener.waitForDone();
    if (!m_mainLoop)
        return;
    dropConnection();
    pa_threaded_mainloop_stop(m_mainLoop);
    pa_threaded_mainloop_free(m_mainLoop);
}

void PulseOutput::connectToServer()
{
    bool failed = false;
    {
        PulseLocked locked(m_mainLoop);
        ++m_connection;
        pa_proplist *properties = programProperties();
        m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_mainLoop), nullptr,
                                                 properties);
        pa_proplist_free(properties);
        if (m_context) {
            pa_context_set_state_callback(m_context, &PulseOutput::contextStateChanged, this);
            // No server of our own: a desktop without one stays silent.
            failed = pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0;
        } else {
            failed = true;
        }
    }
    if (failed)
        serverLost(m_connection);
}

// A connection that failed or broke is dropped whole, and another is tried a while later:
// trying costs one failed connect() on a missing socket.
void PulseOutput::serverLost(int connection)
{
    if (connection != m_connection)
        return; // a connection dropped already
    dropConnection();
    m_ready = false;
    m_playing = false;
    m_retry.start();
}

void PulseOutput::reportLoss()
{
    const int connection = m_connection;
    QMetaObject::invokeMethod(
        this, [this, connection] { serverLost(connection); }, Qt::QueuedConnection);
}

void PulseOutput::dropConnection()
{
    PulseLocked locked(m_mainLoop);
    dropStream();
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

void PulseOutput::contextStateChanged(pa_context *context, void *self)
{
    auto output = static_cast<PulseOutput *>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        output->openStream(output->m_format); // the format of the last word
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        output->reportLoss();
        break;
    default:
        break;
    }
}

void PulseOutput::openStream(StreamFormat format)
{
    const pa_sample_spec spec { PA_SAMPLE_FLOAT32NE, uint32_t(format.rate),
                                uint8_t(format.channels) };
    pa_proplist *properties = programProperties();
    m_stream = pa_stream_new_with_proplist(m_context, "Speech", &spec, nullptr, properties);
    pa_proplist_free(properties);
    if (!m_stream) {
        reportLoss();
        return;
    }
    m_format = format;
    m_corked = false;
    pa_stream_set_state_callback(m_stream, &PulseOutput::streamStateChanged, this);
    pa_stream_set_write_callback(m_stream, &PulseOutput::streamWantsData, this);
    // As short a buffer as a plain client's; the stream is refilled from its own thread, and
    // each refill writes ahead, so that a busy machine does not break a word up.
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(bytesFor(format.rate, format.channels, 10));
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    const auto flags = PA_STREAM_ADJUST_LATENCY;
    if (pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        reportLoss();
}

void PulseOutput::dropStream()
{
    if (m_drain) {
        pa_operation_cancel(m_drain);
        release(m_drain);
        m_drain = nullptr;
    }
    m_decoder.reset();
    m_pending.reset();
    m_tail = {};
    m_ready = false;
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

void PulseOutput::streamStateChanged(pa_stream *stream, void *self)
{
    auto output = static_cast<PulseOutput *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        output->m_ready = true;
        if (output->m_pending)
            output->startWord(std::move(output->m_pending));
        QMetaObject::invokeMethod(
            output, [output] { output->m_idle.start(); }, Qt::QueuedConnection);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        output->reportLoss();
        break;
    default:
        break;
    }
}

// The stream's thread sends what was written; woken by this thread, it tended to wait for
// the rest of the click's work (the held picture's cursor), by a millisecond or more. The
// click waits instead until the stream's thread has sent it, a small part of a millisecond.
bool PulseOutput::play(std::unique_ptr<SoundFileDecoder> decoder)
{
    const bool queued = queueWord(std::move(decoder));
    waitUntilSent();
    return queued;
}

// The stream's lock is held, after a write on the GUI thread. A once-event made now runs
// before the send (the main loop runs the newest first); the one it makes runs in the main
// loop's next pass, after the send.
void PulseOutput::askToBeToldWhenSent()
{
    ++m_sendsAsked;
    pa_mainloop_api_once(pa_threaded_mainloop_get_api(m_mainLoop), &PulseOutput::dispatchedOnce,
                         this);
}

void PulseOutput::dispatchedOnce(pa_mainloop_api *api, void *self)
{
    pa_mainloop_api_once(api, &PulseOutput::sentToServer, self);
}

void PulseOutput::sentToServer(pa_mainloop_api *, void *self)
{
    auto output = static_cast<PulseOutput *>(self);
    {
        const std::lock_guard<std::mutex> locked(output->m_sentMutex);
        ++output->m_sendsDone;
    }
    output->m_sent.notify_one();
}

// Without the stream's lock. A server that hangs does not hold the click up for long.
void PulseOutput::waitUntilSent()
{
    std::unique_lock<std::mutex> locked(m_sentMutex);
    if (!m_sent.wait_for(locked, std::chrono::milliseconds(1),
                         [this] { return m_sendsDone.load() >= m_sendsAsked; }))
        m_sendsAsked = m_sendsDone.load(); // a later click does not wait for this one's send
}

bool PulseOutput::queueWord(std::unique_ptr<SoundFileDecoder> decoder)
{
    if (!m_mainLoop || !decoder)
        return false;
    const pa_sample_spec spec { PA_SAMPLE_FLOAT32NE, uint32_t(decoder->sampleRate()),
                                uint8_t(decoder->channelCount()) };
    if (!pa_sample_spec_valid(&spec))
        return false;
    PulseLocked locked(m_mainLoop);
    if (!m_context)
        return false; // no server: the next try to connect is a while away
    const bool sameFormat
        = decoder->sampleRate() == m_format.rate && decoder->channelCount() == m_format.channels;
    if (m_ready && sameFormat) {
        startWord(std::move(decoder));
        askToBeToldWhenSent();
    } else if (!m_ready) {
        if (!sameFormat)
            return false;
        m_pending = std::move(decoder); // the stream is on its way
        ++m_word;
    } else {
        // Another format: a new stream, which starts the word once it is ready.
        dropStream();
        m_pending = std::move(decoder);
        ++m_word;
        openStream({ m_pending->sampleRate(), m_pending->channelCount() });
    }
    m_playing = true;
    return true;
}

void PulseOutput::stop()
{
    if (!m_mainLoop)
        return;
    PulseLocked locked(m_mainLoop);
    m_pending.reset();
    if (m_stream && m_ready && wordUnderWay())
        cutOff();
    m_playing = false;
    m_idle.start();
}

void PulseOutput::prepareFormat(int rate, int channels)
{
    if (!m_mainLoop)
        return;
    const StreamFormat format { rate, channels };
    PulseLocked locked(m_mainLoop);
    if (format == m_format || wordUnderWay() || m_pending)
        return;
    if (!m_stream) {
        m_format = format; // the next stream is opened in it
        return;
    }
    dropStream();
    openStream(format);
}

// A stream that is not corked keeps the sound server's device awake.
void PulseOutput::corkWhenIdle()
{
    PulseLocked locked(m_mainLoop);
    if (m_stream && m_ready && !wordUnderWay() && !m_corked) {
        release(pa_stream_cork(m_stream, 1, nullptr, nullptr));
        m_corked = true;
    }
}

// The stream's lock is held.
void PulseOutput::cutOff()
{
    if (m_drain) {
        pa_operation_cancel(m_drain);
        release(m_drain);
        m_drain = nullptr;
    }
    ++m_word;
    closeLater(std::move(m_decoder));
    m_tail = {};
    release(pa_stream_flush(m_stream, nullptr, nullptr));
}

// A word cut off by the next pick-up: closing its decoder (a Vorbis word frees its codebooks)
// is left to the opener's thread.
void PulseOutput::closeLater(std::unique_ptr<SoundFileDecoder> decoder)
{
    if (!decoder)
        return;
    auto closing = std::make_shared<std::unique_ptr<SoundFileDecoder>>(std::move(decoder));
    m_opener.start([closing] { closing->reset(); });
}

// The stream's lock is held.
bool PulseOutput::wordUnderWay() const
{
    return m_decoder || m_drain || m_tail.waiting;
}

// The stream's lock is held. Flushing and uncorking each delay the word: only done when there
// is something to cut off or uncork.
void PulseOutput::beginWord()
{
    if (wordUnderWay())
        cutOff();
    else
        ++m_word;
    if (m_corked) {
        release(pa_stream_cork(m_stream, 0, nullptr, nullptr));
        m_corked = false;
    }
}

// The stream's lock is held.
void PulseOutput::startWord(std::unique_ptr<SoundFileDecoder> decoder)
{
    beginWord();
    m_decoder = std::move(decoder);
    // The first few milliseconds at once; the rest when the server asks for them.
    feed(bytesFor(m_format.rate, m_format.channels, firstWriteMs));
}

bool PulseOutput::playFromHead(const std::function<QByteArray()> &bytes, const WordHead &head)
{
    if (!m_mainLoop || !head.isValid())
        return false;
    Tail tail;
    {
        PulseLocked locked(m_mainLoop);
        if (!m_context || !m_ready || head.rate != m_format.rate
            || head.channels != m_format.channels)
            return false;
        startHead(bytes, head);
        askToBeToldWhenSent();
        tail = m_tail;
    }
    m_playing = true;
    waitUntilSent(); // as play does
    // Opened once the head is out: reading and opening it would compete with the sending.
    if (tail.waiting)
        m_opener.start([this, tail] { openTail(tail); });
    return true;
}

// The stream's lock is held. The word's file is read and its decoder opened on the opener's
// thread (playFromHead starts it), within the head's time: opening one (a Vorbis word builds
// its codebooks) is most of a word's start.
void PulseOutput::startHead(const std::function<QByteArray()> &bytes, const WordHead &head)
{
    beginWord();
    if (!head.samples.isEmpty())
        pa_stream_write(m_stream, head.samples.constData(), size_t(head.samples.size()), nullptr, 0,
                        PA_SEEK_RELATIVE);
    if (head.wholeWord) {
        endWord();
        return;
    }
    m_tail = { bytes, head.leadFrames + head.frames(), true, m_word.load() };
}

// On the opener's thread: the decoder is opened and the head skipped without the stream's
// lock, then handed over, unless the word was cut off meanwhile.
void PulseOutput::openTail(const Tail &tail)
{
    const QByteArray data = tail.bytes();
    std::unique_ptr<SoundFileDecoder> decoder
        = data.isEmpty() ? nullptr : SoundFileDecoder::open(data, nullptr);
    const bool more
        = decoder && decoder->skipFrames(tail.headFrames) == tail.headFrames && !decoder->atEnd();
    PulseLocked locked(m_mainLoop);
    if (!m_tail.waiting || m_tail.word != tail.word || !m_stream)
        return;
    m_tail = {};
    if (!more || decoder->sampleRate() != m_format.rate
        || decoder->channelCount() != m_format.channels) {
        endWord(); // the head was all there is
        return;
    }
    m_decoder = std::move(decoder);
    // Requests the server made while the word waited for its decoder are answered now.
    if (const size_t wanted = pa_stream_writable_size(m_stream); wanted > 0 && wanted != size_t(-1))
        feed(wanted + bytesFor(m_format.rate, m_format.channels, 50));
}

namespace {

// An effect's samples at another rate and channel count: a straight line between samples,
// and a mono effect copied to each channel (a stereo one mixed down for a mono stream).
std::vector<float> converted(const std::vector<float> &samples, int rate, int channels, int toRate,
                             int toChannels)
{
    const size_t frames = samples.size() / size_t(channels);
    const size_t outFrames = frames * size_t(toRate) / size_t(rate);
    std::vector<float> out(outFrames * size_t(toChannels));
    const auto at = [&](size_t frame, int channel) {
        frame = std::min(frame, frames - 1);
        if (channels == toChannels)
            return samples[frame * size_t(channels) + size_t(channel)];
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += samples[frame * size_t(channels) + size_t(c)];
        return sum / float(channels);
    };
    for (size_t i = 0; i < outFrames; ++i) {
        const double from = double(i) * rate / toRate;
        const auto whole = size_t(from);
        const auto part = float(from - double(whole));
        for (int c = 0; c < toChannels; ++c)
            out[i * size_t(toChannels) + size_t(c)]
                = at(whole, c) * (1 - part) + at(whole + 1, c) * part;
    }
    return out;
}

} // namespace

void PulseOutput::playEffect(const std::vector<float> &samples, int rate, int channels)
{
    if (!m_mainLoop || samples.empty() || rate <= 0 || channels <= 0)
        return;
    startEffect(samples, rate, channels);
    waitUntilSent(); // as play does
    m_idle.start();
}

// The stream's lock is taken here.
bool PulseOutput::startEffect(const std::vector<float> &samples, int rate, int channels)
{
    PulseLocked locked(m_mainLoop);
    if (!m_stream || !m_ready)
        return false;
    m_effect = rate == m_format.rate && channels == m_format.channels
        ? samples
        : converted(samples, rate, channels, m_format.rate, m_format.channels);
    m_effectAt = 0;
    if (m_corked) {
        release(pa_stream_cork(m_stream, 0, nullptr, nullptr));
        m_corked = false;
    }
    // A word being written takes the effect into its samples; a word whose decoder is still
    // being opened does once it is, so that nothing comes between its head and the rest.
    if (!m_decoder && !m_tail.waiting) {
        writeEffect();
        askToBeToldWhenSent();
    }
    return true;
}

// The stream's lock is held.
void PulseOutput::mixEffect(float *samples, size_t count)
{
    const size_t mixed = std::min(count, m_effect.size() - m_effectAt);
    for (size_t i = 0; i < mixed; ++i)
        samples[i] = std::clamp(samples[i] + m_effect[m_effectAt + i], -1.0f, 1.0f);
    m_effectAt += mixed;
}

// The stream's lock is held. What is left of the effect, whole: it is a fraction of a second.
void PulseOutput::writeEffect()
{
    if (m_effectAt < m_effect.size())
        pa_stream_write(m_stream, m_effect.data() + m_effectAt,
                        (m_effect.size() - m_effectAt) * sizeof(float), nullptr, 0,
                        PA_SEEK_RELATIVE);
    m_effect.clear();
    m_effectAt = 0;
}

// The stream's lock is held.
void PulseOutput::feed(size_t wanted)
{
    while (m_decoder && wanted > 0) {
        void *data = nullptr;
        size_t size = wanted;
        if (pa_stream_begin_write(m_stream, &data, &size) < 0 || !data)
            return;
        const qsizetype written = m_decoder->read(static_cast<char *>(data), qsizetype(size));
        if (written > 0 && m_effectAt < m_effect.size())
            mixEffect(static_cast<float *>(data), size_t(written) / sizeof(float));
        if (written > 0)
            pa_stream_write(m_stream, data, size_t(written), nullptr, 0, PA_SEEK_RELATIVE);
        else
            pa_stream_cancel_write(m_stream);
        wanted -= std::min(wanted, size_t(written));
        if (m_decoder->atEnd())
            endWord();
        else if (written <= 0)
            return;
    }
}

// The stream's lock is held.
void PulseOutput::endWord()
{
    m_decoder.reset();
    writeEffect(); // what the word's end left of an effect

    m_drain = pa_stream_drain(m_stream, &PulseOutput::streamDrained, this);
}

void PulseOutput::streamWantsData(pa_stream *, size_t bytes, void *self)
{
    auto output = static_cast<PulseOutput *>(self);
    const StreamFormat format = output->m_format;
    output->feed(bytes + bytesFor(format.rate, format.channels, 50));
}

void PulseOutput::streamDrained(pa_stream *, int, void *self)
{
    auto output = static_cast<PulseOutput *>(self);
    release(output->m_drain);
    output->m_drain = nullptr;
    const int word = output->m_word;
    QMetaObject::invokeMethod(
        output, [output, word] { output->wordFinished(word); }, Qt::QueuedConnection);
}

void PulseOutput::wordFinished(int word)
{
    if (word != m_word)
        return;
    m_playing = false;
    m_idle.start();
}
