// SPDX-License-Identifier: GPL-3.0-or-later
// Speech through the real audio stack: the program's own stream (Ogg Vorbis words) and its
// media player (other files) play into a private PulseAudio server with a null sink, whose
// monitor is recorded and measured with sox.
#include "playground.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/prctl.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

// Runs a helper that may fail and leaves the test function when it did.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace {

const QString sinkName = QStringLiteral("blipbuddy_test");
// Full scale is 1. The null sink's silence is exactly 0; a spoken word peaks near 0.8.
const double silent = 0.01;
const double loud = 0.2;
// How long each recording runs before the click.
const int leadInMs = 400;

// Children die with the test, even if it crashes.
void dieWithParent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

struct Measure
{
    double seconds = -1;
    double peak = -1;
};

// sox's "stat" of a WAV file after the given effects (for example a trim).
Measure soxStat(const QString &path, const QStringList &effects = {})
{
    const QString output
        = run(QStringLiteral("sox"),
              QStringList { path, QStringLiteral("-n") } + effects + QStringList { u"stat"_s });
    Measure measure;
    const auto seconds
        = QRegularExpression(QStringLiteral("Length \\(seconds\\):\\s*([0-9.]+)")).match(output);
    const auto peak
        = QRegularExpression(QStringLiteral("Maximum amplitude:\\s*([0-9.]+)")).match(output);
    if (seconds.hasMatch())
        measure.seconds = seconds.captured(1).toDouble();
    if (peak.hasMatch())
        measure.peak = peak.captured(1).toDouble();
    if (!seconds.hasMatch() || !peak.hasMatch())
        qWarning().noquote() << "sox:" << output;
    return measure;
}

} // namespace

class TestRealSound : public QObject
{
    Q_OBJECT

public:
    ~TestRealSound() override { stopServer(); }

private slots:
    void initTestCase()
    {
        m_clock.start();
        isolateSettings();
        for (const char *tool : { "pulseaudio", "pacat", "parecord", "pactl", "sox" }) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 is missing; install the packages listed in "
                                                "tools/debian-packages.txt")
                                     .arg(QLatin1String(tool))));
        }
        QVERIFY(m_dir.isValid());
        CHECKED(startServer());
    }

    void cleanupTestCase()
    {
        stopServer();
        qInfo("whole test %lld ms", m_clock.elapsed());
    }

    void speechReachesTheSink_data()
    {
        QTest::addColumn<QString>("word"); // empty: a shipped recording; else a sox synth
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("throughMediaPlayer");
        QTest::newRow("shipped Ogg Vorbis word") << QString() << u"ogg"_s << false;
        // Not the format the stream was opened in: it is opened again in the word's.
        QTest::newRow("Ogg Vorbis, 44.1 kHz stereo") << u"-r 44100 -c 2"_s << u"ogg"_s << false;
        QTest::newRow("WAV, left to the media player")
            << u"-r 22050 -c 1 -b 16"_s << u"wav"_s << true;
    }

    void speechReachesTheSink()
    {
        QFETCH(QString, word);
        QFETCH(QString, suffix);
        QFETCH(bool, throughMediaPlayer);
        CHECKED(writeFixture(word, suffix));
        TopLevel window;
        QVERIFY(window.soundEnabled());
        const QList<SpeechPlayer *> players = window.findChildren<SpeechPlayer *>();
        QCOMPARE(players.size(), 1);
        SpeechPlayer *speech = players.first();
        QMediaPlayer *media = speech->mediaObject();
        QVERIFY(media);
        QTRY_VERIFY_WITH_TIMEOUT(speech->isReady(), 5000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto view = playGroundOf(window);
        QVERIFY(view);
        QAction *noSound = speechEntry(window, QStringLiteral("&No Sound"));
        QAction *english = speechEntry(window, QStringLiteral("&English"));
        QVERIFY(noSound && english && english->isChecked());

        const auto waitForWord = [&] {
            if (throughMediaPlayer)
                waitForPlayback(media);
            else
                waitForSpeech(speech, media);
        };
        // Sound on: the pick-up speaks, and only after the click.
        CHECKED(startRecording(QStringLiteral("on.wav")));
        CHECKED(pickUpRed(view));
        CHECKED(waitForWord());
        CHECKED(stopRecording());
        CHECKED(checkSpoken());
        CHECKED(letGo(view));

        // No Sound: the same pick-up stays silent.
        noSound->trigger();
        QVERIFY(!window.soundEnabled());
        CHECKED(startRecording(QStringLiteral("off.wav")));
        CHECKED(pickUpRed(view));
        QTest::qWait(1500);
        QCOMPARE(media->playbackState(), QMediaPlayer::StoppedState);
        QVERIFY(!speech->isSpeaking());
        CHECKED(stopRecording());
        const Measure off = soxStat(m_recording);
        qInfo("No Sound: peak %.4f over %.2f s", off.peak, off.seconds);
        QVERIFY2(off.seconds > 1.5, qPrintable(QString::number(off.seconds)));
        QVERIFY2(off.peak >= 0 && off.peak < silent, qPrintable(QString::number(off.peak)));
        CHECKED(letGo(view));

        // Choosing the language again switches sound back on, and the same word plays again.
        english->trigger();
        QVERIFY(window.soundEnabled());
        CHECKED(startRecording(QStringLiteral("again.wav")));
        CHECKED(pickUpRed(view));
        CHECKED(waitForWord());
        CHECKED(stopRecording());
        CHECKED(checkSpoken());
    }

private:
    // A language "English" whose only word, spoken for the fixture gameboard's red square, is
    // one of the shipped recordings, or else a loud tone that sox makes with the given options.
    void writeFixture(const QString &soxOptions, const QString &suffix)
    {
        clearSettings();
        resetDataFolders();
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("Default"));
        QDir().mkpath(soundsFolder() + QStringLiteral("English"));
        const QString target = soundsFolder() + QStringLiteral("English/word.") + suffix;
        if (soxOptions.isEmpty()) {
            const QDir shipped(QStringLiteral(BLIPBUDDY_SHIPPED_ENGLISH));
            const QStringList words = shipped.entryList({ QStringLiteral("*.ogg") }, QDir::Files);
            QVERIFY2(!words.isEmpty(), qPrintable(shipped.path()));
            const QString word = words.contains(QStringLiteral("sun.ogg"))
                ? QStringLiteral("sun.ogg")
                : words.first();
            QVERIFY(QFile::copy(shipped.filePath(word), target));
        } else {
            int exitCode = -1;
            const QString output = run(QStringLiteral("sox"),
                                       QStringList { u"-n"_s } + soxOptions.split(u' ')
                                           + QStringList { target, u"synth"_s, u"0.6"_s, u"sine"_s,
                                                           u"440"_s, u"vol"_s, u"0.6"_s },
                                       &exitCode);
            QVERIFY2(exitCode == 0, qPrintable(output));
        }
        writeFile(
            soundsFolder() + QStringLiteral("english.soundtheme"),
            QStringLiteral(
                R"(<soundtheme name="English"><sound name="Red" file="English/word.%1"/></soundtheme>)")
                .arg(suffix)
                .toUtf8());
        putStored(QStringLiteral("Sound"), QStringLiteral("on"));
        putStored(QStringLiteral("Language"), QStringLiteral("english.soundtheme"));
    }

    void startServer()
    {
        // Every PulseAudio client of this process and its children talks to this server only.
        const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(m_dir.filePath(QStringLiteral("client.conf")), "autospawn = no\n");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(runtime) + "/pulse/native");
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(m_dir.filePath(u"client.conf"_s)));
        qputenv("PULSE_COOKIE", QFile::encodeName(m_dir.filePath(u"cookie"_s)));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(u"config"_s));
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.setChildProcessModifier(dieWithParent);
        m_server.start(
            QStringLiteral("pulseaudio"),
            { QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
              QStringLiteral("-n"), QStringLiteral("--log-target=stderr"),
              // Without rewinds, a stream that joins cannot take back samples
              // that the monitor has already recorded.
              QStringLiteral("--load=module-null-sink norewinds=1 sink_name=") + sinkName,
              QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1") });
        QVERIFY2(m_server.waitForStarted(), qPrintable(m_server.errorString()));

        QElapsedTimer timer;
        timer.start();
        QString info;
        int exitCode = -1;
        while (timer.elapsed() < 15000 && m_server.state() == QProcess::Running) {
            info = run(QStringLiteral("pactl"), { QStringLiteral("info") }, &exitCode);
            if (exitCode == 0)
                break;
            QTest::qWait(100);
        }
        QVERIFY2(exitCode == 0,
                 qPrintable(info + QString::fromLocal8Bit(m_server.readAllStandardOutput())));
        QVERIFY2(info.contains(QStringLiteral("Default Sink: ") + sinkName), qPrintable(info));

        // With nothing playing, the null sink idles and its monitor delivers no samples at all;
        // a stream of zeros keeps it running, so that a recording follows the wall clock.
        m_keepAlive.setChildProcessModifier(dieWithParent);
        m_keepAlive.start(QStringLiteral("pacat"),
                          { QStringLiteral("--playback"), QStringLiteral("--raw"),
                            QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                            QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=50"),
                            QStringLiteral("--device=") + sinkName, QStringLiteral("/dev/zero") });
        QVERIFY2(m_keepAlive.waitForStarted(), qPrintable(m_keepAlive.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(
            !run(QStringLiteral("pactl"),
                 { QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs") })
                 .trimmed()
                 .isEmpty(),
            10000);
        qInfo("PulseAudio null sink ready after %lld ms", timer.elapsed());
    }

    void stopServer()
    {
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

    void startRecording(const QString &fileName)
    {
        m_recording = m_dir.filePath(fileName);
        m_recorder.setProcessChannelMode(QProcess::MergedChannels);
        m_recorder.setChildProcessModifier(dieWithParent);
        // Small fragments: what the server still holds when parecord stops is lost.
        m_recorder.start(QStringLiteral("parecord"),
                         { QStringLiteral("--device=") + sinkName + QStringLiteral(".monitor"),
                           QStringLiteral("--latency-msec=20"), QStringLiteral("--file-format=wav"),
                           m_recording });
        QVERIFY2(m_recorder.waitForStarted(), qPrintable(m_recorder.errorString()));
        // Recording has begun once the server lists the recorder's stream.
        QElapsedTimer timer;
        timer.start();
        while (run(QStringLiteral("pactl"),
                   { QStringLiteral("list"), QStringLiteral("short"),
                     QStringLiteral("source-outputs") })
                   .trimmed()
                   .isEmpty()) {
            QVERIFY2(timer.elapsed() < 10000 && m_recorder.state() == QProcess::Running,
                     qPrintable(QString::fromLocal8Bit(m_recorder.readAll())));
            QTest::qWait(10);
        }
        m_recordingSeen = m_clock.elapsed();
        QTest::qWait(leadInMs);
    }

    void stopRecording()
    {
        m_recorder.terminate(); // parecord closes the file properly on SIGTERM
        QVERIFY(m_recorder.waitForFinished(5000));
        QCOMPARE(m_recorder.exitStatus(), QProcess::NormalExit);
    }

    // The recording is silent up to the click and loud after it. Its first sample is no later
    // than the moment the server listed the stream, so the click lies at least this far in.
    void checkSpoken()
    {
        const double clickAt = (m_clickedAt - m_recordingSeen) / 1000.0;
        const Measure whole = soxStat(m_recording);
        const Measure before = soxStat(
            m_recording, { QStringLiteral("trim"), QStringLiteral("0"), QString::number(clickAt) });
        const Measure after
            = soxStat(m_recording, { QStringLiteral("trim"), QString::number(clickAt) });
        // What is left once the leading silence is cut off tells when the sound began.
        const Measure spoken = soxStat(m_recording,
                                       { QStringLiteral("silence"), QStringLiteral("1"),
                                         QStringLiteral("0.001"), QStringLiteral("1%") });
        const double onset = whole.seconds - spoken.seconds;
        qInfo("peak before the click %.4f, after it %.4f; sound began %.0f ms after the click "
              "at the latest (%.2f s recorded)",
              before.peak, after.peak, (onset - clickAt) * 1000, whole.seconds);
        QVERIFY2(whole.seconds > clickAt, qPrintable(QString::number(whole.seconds)));
        QVERIFY2(before.peak >= 0 && before.peak < silent,
                 qPrintable(QString::number(before.peak)));
        QVERIFY2(after.peak > loud, qPrintable(QString::number(after.peak)));
        QVERIFY2(onset >= clickAt, qPrintable(QString::number(onset)));
    }

    // The word's own stream: speaking from the play until the server has played its last
    // sample. The media player is left alone.
    void waitForSpeech(SpeechPlayer *speech, QMediaPlayer *media)
    {
        QVERIFY(speech->isSpeaking());
        QTRY_VERIFY_WITH_TIMEOUT(!speech->isSpeaking(), 10000);
        QVERIFY(media->source().isEmpty());
        QCOMPARE(media->playbackState(), QMediaPlayer::StoppedState);
        QTest::qWait(300);
    }

    // The player's state says nothing about when sound starts, but it stops only after the
    // last sample was handed over; what is still on its way through the server gets a margin.
    void waitForPlayback(QMediaPlayer *media)
    {
        QTRY_COMPARE_WITH_TIMEOUT(media->playbackState(), QMediaPlayer::PlayingState, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(media->playbackState(), QMediaPlayer::StoppedState, 10000);
        QCOMPARE(media->error(), QMediaPlayer::NoError);
        QTest::qWait(500);
    }

    static void click(PlayGround *view, const QPointF &scenePoint)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(scenePoint));
    }

    void pickUpRed(PlayGround *view)
    {
        m_clickedAt = m_clock.elapsed();
        click(view, QPointF(300, 40));
        QCOMPARE(view->pickedObject(), QStringLiteral("red"));
    }

    // A click outside the background area lets the held picture go without a sound.
    void letGo(PlayGround *view)
    {
        click(view, QPointF(390, 290));
        QVERIFY(view->pickedObject().isNull());
    }

    QElapsedTimer m_clock;
    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_keepAlive;
    QProcess m_recorder;
    QString m_recording;
    qint64 m_recordingSeen = 0;
    qint64 m_clickedAt = 0;
};

QTEST_MAIN(TestRealSound)
#include "tst_realsound.moc"
