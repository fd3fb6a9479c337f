// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wordrecorder.h"

#include <QString>

#include <atomic>
#include <mutex>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// A record stream on the default source of the sound server, with a thread of its own
// (pa_threaded_mainloop), which it owns with the connection and the stream. The callbacks run
// on that thread and share the samples, the state and the error with the caller's thread only
// under m_mutex; the level is atomic.
class PulseWordRecorder : public WordRecorder
{
public:
    PulseWordRecorder();
    ~PulseWordRecorder() override;
    PulseWordRecorder(const PulseWordRecorder &) = delete;
    PulseWordRecorder &operator=(const PulseWordRecorder &) = delete;

    void start() override;
    void stop() override;
    State state() const override;
    Fault fault() const override;
    QString detail() const override;
    float level() const override { return m_level.load(); }
    QList<float> samples() const override;
    int rate() const override { return sampleRate; }
    QByteArray encode(const QList<float> &samples, int rate, QString *error) const override;

    static constexpr int sampleRate = 48000;

private:
    static void contextChanged(pa_context *context, void *self);
    static void streamChanged(pa_stream *stream, void *self);
    static void streamRead(pa_stream *stream, size_t bytes, void *self);
    static void streamMoved(pa_stream *stream, void *self);
    void connectStream();
    static void sourceInfo(pa_context *context, const struct pa_source_info *info, int last,
                           void *self);
    void fail(Fault fault, const QString &detail);
    void dropConnection();

    pa_threaded_mainloop *m_mainLoop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    mutable std::mutex m_mutex;
    State m_state = State::Idle;
    Fault m_fault = Fault::None;
    QString m_detail;
    bool m_stopping = false; // a stream ending now was stopped, not taken away
    QList<float> m_samples;
    std::atomic<float> m_level { 0.f };
};
