// SPDX-License-Identifier: GPL-3.0-or-later
#include "nullsinkserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

// Runs a private PulseAudio server whose default sink plays to nowhere, and records and measures
// what reaches that sink. start() points this process's environment at the server, so it has to
// come before whatever is to connect there. A recording then goes from startRecording() through
// stopRecording() to soxStat(). The functions that return a QString report success with an empty
// one and a failure with its text. The tools run as child processes, and the waits poll pactl
// until the server lists what was asked for.
const QString sinkName = QStringLiteral("blipbuddy_test");

// Children die with the test, even if it crashes.
void dieWithParent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

bool listed(const QString &what)
{
    return !NullSinkServer::run(u"pactl"_s, { u"list"_s, u"short"_s, what }).trimmed().isEmpty();
}

} // namespace

NullSinkServer::NullSinkServer() = default;

NullSinkServer::~NullSinkServer()
{
    stop();
}

QStringList NullSinkServer::missingTools()
{
    QStringList missing;
    for (const char *tool : { "pulseaudio", "pacat", "parecord", "pactl", "sox" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            missing.append(QLatin1String(tool));
    }
    return missing;
}

QString NullSinkServer::run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A tool that hangs is killed after 10 seconds; that is no normal exit, so exitCode becomes
    // -1.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

QString NullSinkServer::start()
{
    if (!m_dir.isValid())
        return u"no temporary folder"_s;
    const QString runtime = m_dir.filePath(u"runtime"_s);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(m_dir.filePath(u"client.conf"_s));
    // Without this a client that finds no server could start one of its own.
    if (!config.open(QIODevice::WriteOnly) || config.write("autospawn = no\n") < 0)
        return u"cannot write client.conf"_s;
    config.close();
    // Set in this process, so that pactl, pacat and parecord inherit them, as does a client inside
    // the test.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(runtime) + "/pulse/native");
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(config.fileName()));
    qputenv("PULSE_COOKIE", QFile::encodeName(m_dir.filePath(u"cookie"_s)));

    // Copied after the qputenv calls, so the server gets those values too; HOME and the config
    // folder change for the server alone, which keeps it off the user's own settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, m_dir.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, m_dir.filePath(u"config"_s));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.setChildProcessModifier(dieWithParent);
    // Without rewinds, a stream that joins cannot take back samples that the monitor has
    // already recorded.
    m_server.start(u"pulseaudio"_s,
                   { u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"-n"_s,
                     u"--log-target=stderr"_s,
                     u"--load=module-null-sink norewinds=1 sink_name="_s + sinkName,
                     u"--load=module-native-protocol-unix auth-anonymous=1"_s });
    if (!m_server.waitForStarted())
        return m_server.errorString();
    return waitForServer();
}

QString NullSinkServer::waitForServer()
{
    QElapsedTimer timer;
    timer.start();
    QString info;
    int exitCode = -1;
    // Also ends when the server dies, so a failed start is reported without using up the 15
    // seconds.
    while (timer.elapsed() < 15000 && m_server.state() == QProcess::Running) {
        info = run(u"pactl"_s, { u"info"_s }, &exitCode);
        if (exitCode == 0)
            break;
        // Runs the event loop, through which m_server notices that its process has ended.
        QTest::qWait(100);
    }
    // An answer alone is not enough: the null sink must be the default, since a client that names
    // no sink plays there.
    if (exitCode != 0 || !info.contains(u"Default Sink: "_s + sinkName))
        return info + QString::fromLocal8Bit(m_server.readAllStandardOutput());
    m_keepAlive.setChildProcessModifier(dieWithParent);
    m_keepAlive.start(u"pacat"_s,
                      { u"--playback"_s, u"--raw"_s, u"--format=s16le"_s, u"--rate=44100"_s,
                        u"--channels=2"_s, u"--latency-msec=50"_s, u"--device="_s + sinkName,
                        u"/dev/zero"_s });
    if (!m_keepAlive.waitForStarted())
        return m_keepAlive.errorString();
    // A started pacat is not yet a connected one, so wait until the server lists its stream. The
    // timer still counts from the top: after 15 seconds spent on the server, 10 are left here.
    while (!listed(u"sink-inputs"_s)) {
        if (timer.elapsed() > 25000)
            return u"the keep-alive stream never showed"_s;
        QTest::qWait(20);
    }
    qInfo("PulseAudio null sink ready after %lld ms", timer.elapsed());
    return {};
}

void NullSinkServer::stop()
{
    // A process halted by pause() would not act on SIGTERM until it is continued.
    resume();
    // The clients go before the server, so parecord can finish its file while the server still
    // runs.
    for (QProcess *process : { &m_recorder, &m_keepAlive, &m_server }) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished();
        }
    }
}

bool NullSinkServer::pause()
{
    // The state is checked first because processId() is 0 without a process, and kill() with 0
    // would halt the test's own process group.
    return m_server.state() == QProcess::Running
        && ::kill(pid_t(m_server.processId()), SIGSTOP) == 0;
}

bool NullSinkServer::resume()
{
    // SIGCONT does nothing to a process that is not halted, so stop() can call this without
    // knowing whether pause() came before.
    return m_server.state() == QProcess::Running
        && ::kill(pid_t(m_server.processId()), SIGCONT) == 0;
}

QString NullSinkServer::startRecording(const QString &path)
{
    m_recording = path;
    m_recorder.setProcessChannelMode(QProcess::MergedChannels);
    m_recorder.setChildProcessModifier(dieWithParent);
    // Small fragments: what the server still holds when parecord stops is lost.
    m_recorder.start(u"parecord"_s,
                     { u"--device="_s + sinkName + u".monitor"_s, u"--latency-msec=20"_s,
                       u"--file-format=wav"_s, path });
    if (!m_recorder.waitForStarted())
        return m_recorder.errorString();
    QElapsedTimer timer;
    timer.start();
    // Returns only once the server lists a recording stream, so that a sound played right
    // afterwards is not missed.
    while (!listed(u"source-outputs"_s)) {
        if (timer.elapsed() > 10000 || m_recorder.state() != QProcess::Running)
            return QString::fromLocal8Bit(m_recorder.readAll());
        QTest::qWait(10);
    }
    return {};
}

QString NullSinkServer::stopRecording()
{
    m_recorder.terminate(); // parecord closes the file properly on SIGTERM
    // Death by the signal itself would count as a crash exit, so NormalExit shows that parecord
    // handled it and ended by itself.
    if (!m_recorder.waitForFinished(5000) || m_recorder.exitStatus() != QProcess::NormalExit)
        return u"parecord did not end on SIGTERM"_s;
    return {};
}

NullSinkServer::Measure NullSinkServer::soxStat(const QString &path, const QStringList &effects)
{
    // The effects come before stat, so the figures describe the sound after them. stat writes to
    // standard error, which run() merges into its result.
    const QString output
        = run(u"sox"_s, QStringList { path, u"-n"_s } + effects + QStringList { u"stat"_s });
    Measure measure;
    const auto seconds = QRegularExpression(u"Length \\(seconds\\):\\s*([0-9.]+)"_s).match(output);
    const auto peak = QRegularExpression(u"Maximum amplitude:\\s*([0-9.]+)"_s).match(output);
    if (seconds.hasMatch())
        measure.seconds = seconds.captured(1).toDouble();
    if (peak.hasMatch())
        measure.peak = peak.captured(1).toDouble();
    // A figure that was not found keeps the default of Measure; the output in the log tells why.
    if (!seconds.hasMatch() || !peak.hasMatch())
        qWarning().noquote() << "sox:" << output;
    return measure;
}

} // namespace TestSupport
