// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsewordrecorder.h"

#include "pulselocked.h"

#include <QByteArray>

#include <pulse/pulseaudio.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A FLAC file written into memory through libsndfile's virtual I/O.
struct MemoryOut
{
    QByteArray data;
    // Reads and writes share this one offset, and outSeek may move it back, so that bytes already
    // written can be replaced.
    sf_count_t position = 0;
};

sf_count_t outLength(void *file)
{
    return static_cast<MemoryOut *>(file)->data.size();
}

// With 100 bytes held and the position at 40, an offset of -10 leads to 30 from SEEK_CUR and to 90
// from SEEK_END. A target before the start gives -1 and leaves the position as it was.
sf_count_t outSeek(sf_count_t offset, int whence, void *file)
{
    auto out = static_cast<MemoryOut *>(file);
    sf_count_t base = whence == SEEK_CUR ? out->position
        : whence == SEEK_END             ? out->data.size()
                                         : 0;
    if (base + offset < 0)
        return -1;
    out->position = base + offset;
    return out->position;
}

sf_count_t outRead(void *to, sf_count_t count, void *file)
{
    auto out = static_cast<MemoryOut *>(file);
    const sf_count_t taken = std::clamp<sf_count_t>(count, 0, out->data.size() - out->position);
    std::memcpy(to, out->data.constData() + out->position, size_t(taken));
    out->position += taken;
    return taken;
}

// Overwrites what lies at the position and grows the data only for what reaches past its end: 20
// bytes written at 90 of 100 make it 110 long, while 20 written at 0 leave it at 100.
sf_count_t outWrite(const void *from, sf_count_t count, void *file)
{
    auto out = static_cast<MemoryOut *>(file);
    const sf_count_t end = out->position + count;
    if (end > out->data.size())
        out->data.resize(qsizetype(end));
    std::memcpy(out->data.data() + out->position, from, size_t(count));
    out->position += count;
    return count;
}

sf_count_t outTell(void *file)
{
    return static_cast<MemoryOut *>(file)->position;
}

} // namespace

// Without a running loop thread m_mainLoop stays null. Every later use checks for that, and
// start() then reports NoServer.
PulseWordRecorder::PulseWordRecorder()
    : m_mainLoop(pa_threaded_mainloop_new())
{
    if (m_mainLoop) {
        pa_threaded_mainloop_set_name(m_mainLoop, "recording");
        if (pa_threaded_mainloop_start(m_mainLoop) < 0) {
            pa_threaded_mainloop_free(m_mainLoop);
            m_mainLoop = nullptr;
        }
    }
}

PulseWordRecorder::~PulseWordRecorder()
{
    if (!m_mainLoop)
        return;
    {
        // The lock is held for this inner scope only: pa_threaded_mainloop_stop waits for the
        // loop's thread to end, and would wait forever if that thread were waiting for a lock held
        // here.
        PulseLocked locked(m_mainLoop);
        dropConnection();
    }
    pa_threaded_mainloop_stop(m_mainLoop);
    pa_threaded_mainloop_free(m_mainLoop);
}

// Needs the loop's lock. The callbacks are taken off before disconnecting, so that an end brought
// about here is not reported as a fault. The stream goes before the context it belongs to.
void PulseWordRecorder::dropConnection()
{
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

void PulseWordRecorder::start()
{
    {
        // Released before anything below can call fail(), which takes the same non-recursive
        // mutex.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_samples.clear();
        m_fault = Fault::None;
        m_detail.clear();
        m_state = State::Connecting;
    }
    m_level = 0.f;
    if (!m_mainLoop) {
        fail(Fault::NoServer, QStringLiteral("no PulseAudio thread"));
        return;
    }
    // Held until the function returns, so that the loop's thread runs no callback while the
    // connection is being set up.
    PulseLocked locked(m_mainLoop);
    // A connection that failed before is made anew: the server may be back.
    if (m_context && pa_context_get_state(m_context) != PA_CONTEXT_READY)
        dropConnection();
    // A context still ready from an earlier recording is used again, which saves the wait for a
    // new connection.
    if (m_context) {
        connectStream();
        return;
    }
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_mainLoop);
    m_context = pa_context_new(api, "Blip Buddy recording");
    pa_context_set_state_callback(m_context, &PulseWordRecorder::contextChanged, this);
    // This catches only an immediate failure. Whether the server answers is learnt later, in
    // contextChanged.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        fail(Fault::NoServer, QString::fromUtf8(pa_strerror(pa_context_errno(m_context))));
}

void PulseWordRecorder::contextChanged(pa_context *context, void *self)
{
    auto recorder = static_cast<PulseWordRecorder *>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        recorder->connectStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        recorder->fail(Fault::NoServer, QString::fromUtf8(pa_strerror(pa_context_errno(context))));
        break;
    default:
        break;
    }
}

// Runs with the loop's lock held, either from start() or on the loop's own thread from
// contextChanged.
void PulseWordRecorder::connectStream()
{
    if (m_stream) {
        m_stopping = true;
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    m_stopping = false;
    // One channel of floats whatever the microphone delivers: the server converts to this format.
    const pa_sample_spec spec { PA_SAMPLE_FLOAT32LE, sampleRate, 1 };
    m_stream = pa_stream_new(m_context, "Recording a name", &spec, nullptr);
    if (!m_stream) {
        fail(Fault::NoServer, QString::fromUtf8(pa_strerror(pa_context_errno(m_context))));
        return;
    }
    pa_stream_set_state_callback(m_stream, &PulseWordRecorder::streamChanged, this);
    pa_stream_set_read_callback(m_stream, &PulseWordRecorder::streamRead, this);
    // A microphone taken away ends the stream rather than moving it to another source.
    const pa_buffer_attr attributes { uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1),
                                      uint32_t(sampleRate * sizeof(float) / 50) };
    // The fragment size asked for above is a fiftieth of a second: at 48000 Hz it would be 48000 *
    // 4 / 50 = 3840 bytes, or 960 samples. ADJUST_LATENCY has the server tune the source's latency
    // to it; the fields set to -1 are left to the server.
    const auto flags = pa_stream_flags_t(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_record(m_stream, nullptr, &attributes, flags) < 0)
        fail(Fault::NoMicrophone, QString::fromUtf8(pa_strerror(pa_context_errno(m_context))));
}

void PulseWordRecorder::streamChanged(pa_stream *stream, void *self)
{
    auto recorder = static_cast<PulseWordRecorder *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY: {
        {
            // Only Connecting may become Recording, so a failure noted meanwhile is not
            // overwritten.
            std::lock_guard<std::mutex> guard(recorder->m_mutex);
            if (recorder->m_state == State::Connecting)
                recorder->m_state = State::Recording;
        }
        // The source is known only once the stream is ready, so its mute switch is asked about
        // here; sourceInfo gets the answer.
        pa_operation *operation = pa_context_get_source_info_by_index(
            recorder->m_context, pa_stream_get_device_index(stream), &PulseWordRecorder::sourceInfo,
            recorder);
        // This gives up only our reference; the request goes on and its callback still comes.
        if (operation)
            pa_operation_unref(operation);
        break;
    }
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        if (recorder->m_stopping)
            break;
        // A stream that was already recording has lost its source; one that never got that far
        // could not open it. state() has let go of the mutex before fail() takes it.
        recorder->fail(recorder->state() == State::Recording ? Fault::TakenAway
                                                             : Fault::NoMicrophone,
                       QString::fromUtf8(pa_strerror(pa_context_errno(recorder->m_context))));
        break;
    default:
        break;
    }
}

// Called once with the source and once more with last set and no info, to close the list. A muted
// source would give nothing but silence, so it counts as a fault, with the source's name as its
// detail.
void PulseWordRecorder::sourceInfo(pa_context *, const pa_source_info *info, int last, void *self)
{
    if (last || !info || !info->mute)
        return;
    auto recorder = static_cast<PulseWordRecorder *>(self);
    recorder->fail(Fault::Muted, QString::fromUtf8(info->name));
}

void PulseWordRecorder::streamRead(pa_stream *stream, size_t, void *self)
{
    auto recorder = static_cast<PulseWordRecorder *>(self);
    const void *data = nullptr;
    size_t bytes = 0;
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0) {
        // Nothing was peeked, so there is nothing to drop either.
        if (bytes == 0)
            break;
        const size_t count = bytes / sizeof(float);
        float peak = 0.f;
        {
            std::lock_guard<std::mutex> guard(recorder->m_mutex);
            // In other states the fragment is still peeked and dropped, but not kept.
            if (recorder->m_state == State::Recording) {
                const qsizetype start = recorder->m_samples.size();
                recorder->m_samples.resize(start + qsizetype(count));
                // Null data with a byte count is a hole in the stream. It is filled with silence
                // of the same length, so that what follows keeps its place in time.
                if (data)
                    std::memcpy(recorder->m_samples.data() + start, data, count * sizeof(float));
                else
                    std::fill(recorder->m_samples.begin() + start, recorder->m_samples.end(), 0.f);
            }
        }
        for (size_t i = 0; data && i < count; ++i)
            peak = std::max(peak, std::fabs(static_cast<const float *>(data)[i]));
        // A hole counts as level 0, and a peak of 1.3 is shown as 1.
        recorder->m_level = std::min(peak, 1.f);
        pa_stream_drop(stream);
    }
}

// Called from start() as well as from the loop's thread; the caller must not hold m_mutex. A later
// fault replaces an earlier one. The stream and context are left for stop(), the next start() or
// the destructor to close.
void PulseWordRecorder::fail(Fault fault, const QString &detail)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_state = State::Failed;
    m_fault = fault;
    m_detail = detail;
    m_level = 0.f;
}

// Closes the stream but keeps the context for the next start(), and leaves the samples for
// samples() to hand out.
void PulseWordRecorder::stop()
{
    if (!m_mainLoop)
        return;
    PulseLocked locked(m_mainLoop);
    if (m_stream) {
        m_stopping = true;
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    // Taken after the loop's lock, the same order as in the callbacks, so the two cannot block
    // each other.
    std::lock_guard<std::mutex> guard(m_mutex);
    // A failure outlasts the stop, so that state() and fault() can still tell of it.
    if (m_state != State::Failed)
        m_state = State::Idle;
    m_level = 0.f;
}

WordRecorder::State PulseWordRecorder::state() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_state;
}

WordRecorder::Fault PulseWordRecorder::fault() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_fault;
}

QString PulseWordRecorder::detail() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_detail;
}

// The list returned shares its data with m_samples; whichever is changed first makes its own copy,
// so the caller's list stays as it was.
QList<float> PulseWordRecorder::samples() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_samples;
}

QByteArray PulseWordRecorder::encode(const QList<float> &samples, int rate, QString *error) const
{
    static SF_VIRTUAL_IO io { outLength, outSeek, outRead, outWrite, outTell };
    MemoryOut out;
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open_virtual(&io, SFM_WRITE, &info, &out);
    if (!file) {
        // With no file handle yet, sf_strerror(nullptr) gives the reason the open failed.
        if (error)
            *error = QString::fromUtf8(sf_strerror(nullptr));
        return QByteArray();
    }
    const sf_count_t written = sf_write_float(file, samples.constData(), samples.size());
    // Closing flushes what the encoder still holds into out, so out.data is complete only after
    // this.
    sf_close(file);
    if (written != samples.size()) {
        if (error)
            *error = QStringLiteral("libsndfile wrote %1 of %2 samples")
                         .arg(written)
                         .arg(samples.size());
        return QByteArray();
    }
    return out.data;
}
