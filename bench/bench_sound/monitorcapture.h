// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <thread>

struct pa_simple;

// Reads the monitor of a PulseAudio sink in 1 ms fragments on a thread of its own and notes
// when sound (a sample above the threshold) arrives, on the steady clock.
class MonitorCapture
{
public:
    using Clock = std::chrono::steady_clock;

    // source: a PulseAudio source name, for example "bench.monitor"; null for the default.
    explicit MonitorCapture(const char *source);
    ~MonitorCapture();

    bool isOpen() const { return m_stream != nullptr; }

    // Forgets earlier sound: from now on firstSound() is the first loud sample after this.
    void arm();
    // Nanoseconds on the steady clock of the first loud sample since arm(), or 0.
    long long firstSound() const { return m_first.load(); }
    // Nanoseconds on the steady clock of the latest loud sample, or 0.
    long long lastSound() const { return m_last.load(); }
    // Frames read so far: the stream delivers only some time after it is opened.
    long long framesRead() const { return m_frames.load(); }
    // Highest absolute sample since arm(), 0..1.
    double peak() const { return m_peak.load() / 32768.0; }

    // Blocks until no loud sample has arrived for quietMs.
    void waitForSilence(int quietMs) const;

    static long long now();
    // A sample louder than this (of 32768) counts as sound: 0.2 % of full scale, where a
    // word's fade-in is already under way.
    static constexpr int threshold = 66;

private:
    void run();

    pa_simple *m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    std::atomic<long long> m_first { 0 };
    std::atomic<long long> m_last { 0 };
    std::atomic<int> m_peak { 0 };
    std::atomic<long long> m_frames { 0 };
};

// The floor: a plain PulseAudio client with a 10 ms buffer that writes a loud tone at once,
// in the format the game's stream has for a word (32-bit float, the word's rate and
// channels), kept open and idle between tones as the game keeps its own.
class PlainClient
{
public:
    explicit PlainClient(int wordRate = 44100, int wordChannels = 2);
    ~PlainClient();
    bool isOpen() const { return m_stream != nullptr; }
    // Writes 100 ms: 95 ms of tone and 5 ms of silence, then drains.
    void beep();

private:
    pa_simple *m_stream = nullptr;
    int m_rate;
    int m_channels;
};
