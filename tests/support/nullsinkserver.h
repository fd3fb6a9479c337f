// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// A private PulseAudio server with one null sink, for the tests that hear the program. Once
// started, every PulseAudio client of this process and of its children talks to it only. A
// stream of zeros keeps the sink running, so that a recording of its monitor follows the wall
// clock. Everything it starts is stopped by stop() or the destructor, and dies with the test.
class NullSinkServer
{
public:
    struct Measure
    {
        double seconds = -1;
        double peak = -1;
    };

    NullSinkServer();
    ~NullSinkServer();
    NullSinkServer(const NullSinkServer &) = delete;
    NullSinkServer &operator=(const NullSinkServer &) = delete;

    // Empty on success, else what went wrong.
    QString start();
    void stop();
    // Stops or continues the server's process (SIGSTOP, SIGCONT), as a hung server is.
    bool pause();
    bool resume();

    // Records the sink's monitor into a WAV file until stopRecording(); empty on success.
    // Recording has begun when it returns.
    QString startRecording(const QString &path);
    QString stopRecording();
    QString recording() const { return m_recording; }

    // sox's "stat" of a WAV file after the given effects (for example a trim).
    static Measure soxStat(const QString &path, const QStringList &effects = {});
    static QString run(const QString &program, const QStringList &arguments,
                       int *exitCode = nullptr);
    // The tools it needs that are missing.
    static QStringList missingTools();

    static constexpr double silent = 0.01; // full scale is 1; the null sink's silence is 0
    static constexpr double loud = 0.2; // a spoken word peaks near 0.8

private:
    QString waitForServer();

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_keepAlive;
    QProcess m_recorder;
    QString m_recording;
};

} // namespace TestSupport
