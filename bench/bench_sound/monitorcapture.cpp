// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitorcapture.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Times when sound arrives at a PulseAudio source and plays a plain reference tone. The
// MonitorCapture constructor opens a record stream and starts run() on a thread, which reads
// fragments, looks for loud samples and publishes times, peak and frame count through atomics that
// callers poll. arm() clears only the peak and the first time, so waitForSilence() still sees
// sound from before it. PlainClient is separate: it opens a playback stream and blocks while its
// tone plays.
constexpr int rate = 44100;
constexpr int channels = 2;

// 16-bit stereo at 44.1 kHz, both ways.
pa_sample_spec sampleSpec()
{
    pa_sample_spec spec;
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = rate;
    spec.channels = channels;
    return spec;
}

// Every buffer size left to the server; callers set the one that matters to them.
pa_buffer_attr serverChosenBuffer()
{
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    return attr;
}

} // namespace

long long MonitorCapture::now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

MonitorCapture::MonitorCapture(const char *source)
{
    const pa_sample_spec sampleFormat = sampleSpec();
    pa_buffer_attr attr = serverChosenBuffer();
    // 44100 * 2 channels * 2 bytes / 1000 gives 176 bytes, which is 44 whole frames, the amount
    // run() asks for in each read.
    attr.fragsize = rate * channels * 2 / 1000; // 1 ms
    int error = 0;
    m_stream = pa_simple_new(nullptr, "blipbuddy-bench", PA_STREAM_RECORD, source, "monitor",
                             &sampleFormat, nullptr, &attr, &error);
    if (!m_stream) {
        std::fprintf(stderr, "cannot record %s: %s\n", source ? source : "(default)",
                     pa_strerror(error));
        return;
    }
    // Started last, because run() uses m_stream at once. After a failed open there is no thread,
    // and the destructor has nothing to join.
    m_thread = std::thread([this] { run(); });
}

MonitorCapture::~MonitorCapture()
{
    // The flag is looked at only between reads, so the join waits for the read in progress. The
    // stream is freed after the join because the thread reads from it until then.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_stream)
        pa_simple_free(m_stream);
}

void MonitorCapture::arm()
{
    m_peak = 0;
    m_first = 0;
}

void MonitorCapture::waitForSilence(int quietMs) const
{
    for (;;) {
        // Zero means nothing loud was ever heard, so the wait ends at once. Otherwise each new
        // loud fragment moves the time forward and the quiet period starts over.
        const long long last = m_last.load();
        const long long quietSince = now() - last;
        if (last == 0 || quietSince > quietMs * 1000000LL)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void MonitorCapture::run()
{
    const int frames = rate / 1000;
    std::vector<int16_t> buffer(size_t(frames) * channels);
    while (!m_stop) {
        int error = 0;
        if (pa_simple_read(m_stream, buffer.data(), buffer.size() * sizeof(int16_t), &error) < 0) {
            std::fprintf(stderr, "read failed: %s\n", pa_strerror(error));
            return;
        }
        const long long arrived = now();
        // Quiet fragments count too, so a caller can tell that the stream delivers before any
        // sound is played.
        m_frames += frames;
        int loudest = 0;
        int firstLoud = -1;
        int lastLoud = -1;
        for (int i = 0; i < frames * channels; ++i) {
            // Widened to int, since the absolute value of -32768 doesn't fit in 16 bits.
            const int value = std::abs(int(buffer[size_t(i)]));
            if (value > loudest)
                loudest = value;
            if (value > threshold) {
                // Samples are interleaved, so dividing by the channel count gives the frame:
                // sample 21 belongs to frame 10.
                if (firstLoud < 0)
                    firstLoud = i / channels;
                lastLoud = i / channels;
            }
        }
        if (loudest > m_peak)
            m_peak = loudest;
        if (firstLoud < 0)
            continue;
        // The fragment arrived after its last frame was captured: date each frame back.
        const long long frameNs = 1000000000LL / rate;
        // With 44 frames and the first loud one at 10, the sound is dated 34 * 22675 = 770950 ns
        // before arrival.
        const long long firstAt = arrived - (frames - firstLoud) * frameNs;
        // Zero stands for "nothing since arm()", so later loud fragments leave the first time
        // alone.
        if (m_first == 0)
            m_first = firstAt;
        m_last = arrived - (frames - lastLoud) * frameNs;
    }
}

PlainClient::PlainClient(int wordRate, int wordChannels)
    : m_rate(wordRate)
    , m_channels(wordChannels)
{
    pa_sample_spec sampleFormat;
    sampleFormat.format = PA_SAMPLE_FLOAT32NE;
    sampleFormat.rate = uint32_t(wordRate);
    sampleFormat.channels = uint8_t(wordChannels);
    pa_buffer_attr attr = serverChosenBuffer();
    attr.tlength = uint32_t(wordRate * wordChannels * sizeof(float) / 100); // 10 ms
    int error = 0;
    m_stream = pa_simple_new(nullptr, "blipbuddy-bench", PA_STREAM_PLAYBACK, nullptr, "floor",
                             &sampleFormat, nullptr, &attr, &error);
    if (!m_stream)
        std::fprintf(stderr, "cannot play: %s\n", pa_strerror(error));
}

PlainClient::~PlainClient()
{
    if (m_stream)
        pa_simple_free(m_stream);
}

// The tone ends in 5 ms of silence, as every sound of the game ends faded out: the server's
// resampler holds back the last few samples a stream played and sends them ahead of its next
// sound, so a tone that stopped at full level dated the next tone by its own tail, 0.36 ms
// early at 22.05 kHz.
void PlainClient::beep()
{
    const auto frames = size_t(m_rate / 10);
    const auto sounding = frames - size_t(m_rate / 200);
    std::vector<float> tone(frames * size_t(m_channels));
    for (size_t i = 0; i < sounding; ++i) {
        const auto value = float(0.5 * std::sin(2 * M_PI * 440 * double(i) / m_rate));
        for (int c = 0; c < m_channels; ++c)
            tone[i * size_t(m_channels) + size_t(c)] = value;
    }
    int error = 0;
    pa_simple_write(m_stream, tone.data(), tone.size() * sizeof(float), &error);
    pa_simple_drain(m_stream, &error);
}
