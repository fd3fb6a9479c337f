// SPDX-License-Identifier: GPL-3.0-or-later
// Speech through the real audio stack: the program's own stream plays words of each format
// into a private PulseAudio server with a null sink, whose monitor is recorded and measured
// with sox; a server that hangs (stopped) does not stop the window.
#include "nullsinkserver.h"
#include "playground.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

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

// How long each recording runs before the click.
const int leadInMs = 400;
const int clickMarginMs = 100; // see checkSpoken
const double silent = NullSinkServer::silent;
const double loud = NullSinkServer::loud;

using Measure = NullSinkServer::Measure;

Measure soxStat(const QString &path, const QStringList &effects = {})
{
    return NullSinkServer::soxStat(path, effects);
}

} // namespace

class TestRealSound : public QObject
{
    Q_OBJECT

public:
private slots:
    void initTestCase()
    {
        m_clock.start();
        isolateSettings();
        const QStringList missing = NullSinkServer::missingTools();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(missing.join(u", "_s)
                            + u" missing; install the packages in tools/debian-packages.txt"_s));
        QVERIFY(m_dir.isValid());
        const QString error = m_server.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanupTestCase()
    {
        m_server.stop();
        qInfo("whole test %lld ms", m_clock.elapsed());
    }

    void speechReachesTheSink_data()
    {
        QTest::addColumn<QString>("word"); // empty: a shipped recording; else a sox synth
        QTest::addColumn<QString>("suffix");
        QTest::newRow("shipped Ogg Vorbis word") << QString() << u"ogg"_s;
        // Not the format the stream was opened in: it is opened again in the word's.
        QTest::newRow("Ogg Vorbis, 44.1 kHz stereo") << u"-r 44100 -c 2"_s << u"ogg"_s;
        QTest::newRow("WAV, 22.05 kHz mono") << u"-r 22050 -c 1 -b 16"_s << u"wav"_s;
        QTest::newRow("WAV, 48 kHz, four channels") << u"-r 48000 -c 4 -b 16"_s << u"wav"_s;
        QTest::newRow("FLAC, 16 kHz mono") << u"-r 16000 -c 1 -b 16"_s << u"flac"_s;
    }

    void speechReachesTheSink()
    {
        QFETCH(QString, word);
        QFETCH(QString, suffix);
        CHECKED(writeFixture(word, suffix));
        TopLevel window;
        QVERIFY(window.soundEnabled());
        const QList<SpeechPlayer *> players = window.findChildren<SpeechPlayer *>();
        QCOMPARE(players.size(), 1);
        SpeechPlayer *speech = players.first();
        QTRY_VERIFY_WITH_TIMEOUT(speech->isReady(), 5000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto view = playGroundOf(window);
        QVERIFY(view);
        QAction *noSound = speechEntry(window, QStringLiteral("&No Sound"));
        QAction *english = speechEntry(window, QStringLiteral("&English"));
        QVERIFY(noSound && english && english->isChecked());

        const auto waitForWord = [&] { waitForSpeech(speech); };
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

    // Ten clicks in a second on one palette picture: its word starts once and goes on to its
    // end (each click picks the picture up again); another picture's word cuts in at once.
    void hurriedClicksLetTheWordFinish()
    {
        QVERIFY(QDir().mkpath(soundsFolder() + u"English"_s));
        QString theme;
        for (const QString &name : { u"Red"_s, u"Blue"_s }) {
            int exitCode = -1;
            const QString output = NullSinkServer::run(
                u"sox"_s,
                { u"-n"_s, u"-r"_s, u"22050"_s, u"-c"_s, u"1"_s, u"-b"_s, u"16"_s,
                  soundsFolder() + u"English/"_s + name + u".wav"_s, u"synth"_s, u"2"_s, u"sine"_s,
                  u"440"_s, u"vol"_s, u"0.6"_s },
                &exitCode);
            QVERIFY2(exitCode == 0, qPrintable(output));
            theme += u"<sound name=\"%1\" file=\"English/%1.wav\"/>"_s.arg(name);
        }
        writeFile(soundsFolder() + u"english.soundtheme"_s,
                  (u"<soundtheme name=\"English\">"_s + theme + u"</soundtheme>"_s).toUtf8());
        putStored(QStringLiteral("Sound"), QStringLiteral("on"));
        putStored(QStringLiteral("Language"), QStringLiteral("english.soundtheme"));
        TopLevel window;
        SpeechPlayer *speech = window.findChild<SpeechPlayer *>();
        QVERIFY(speech);
        QTRY_VERIFY_WITH_TIMEOUT(speech->isReady(), 5000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGroundOf(window);
        QSignalSpy started(speech, &SpeechPlayer::wordStarted);
        for (int i = 0; i < 10; ++i) {
            click(view, QPointF(300 + i % 3, 40));
            QCOMPARE(view->pickedObject(), u"red"_s);
            QTest::qWait(90);
        }
        QCOMPARE(started.count(), 1);
        QVERIFY(speech->isSpeaking());
        click(view, QPointF(360, 40));
        QCOMPARE(view->pickedObject(), u"blue"_s);
        QCOMPARE(started.count(), 2);
        QVERIFY(started.last().at(0).toString().endsWith(u"Blue.wav"_s));
        CHECKED(waitForSpeech(speech)); // heard by no later recording
    }

    // A sound server that hangs (stopped, as a debugger or a frozen session leaves it) while
    // words are picked up: every pick-up returns and the window goes on answering. Should the
    // window wait for the server, the watch lets the server go on after a while, and the
    // slowest pick-up shows the wait. Once the server goes on, a word is heard again.
    void stoppedServerDoesNotStopTheWindow()
    {
        CHECKED(writeFixture(QString(), u"ogg"_s));
        TopLevel window;
        SpeechPlayer *speech = window.findChild<SpeechPlayer *>();
        QTRY_VERIFY_WITH_TIMEOUT(speech->isReady(), 5000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGroundOf(window);
        const int watchMs = 8000;
        QVERIFY(m_server.pause());
        std::thread watch([this, watchMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(watchMs));
            m_server.resume();
        });
        qint64 slowest = 0;
        for (int i = 0; i < 10; ++i) {
            QElapsedTimer timer;
            timer.start();
            pickUpRed(view);
            letGo(view);
            QTest::qWait(20); // the stream's thread runs in between
            slowest = std::max(slowest, timer.elapsed());
        }
        qInfo("slowest pick-up with the server stopped: %lld ms", slowest);
        watch.join();
        QVERIFY2(slowest < watchMs / 2, qPrintable(QString::number(slowest)));
        // The first pick-up's word is not cut off by the next ones of the same picture: the
        // server, going on, plays it first.
        QTRY_VERIFY_WITH_TIMEOUT(!speech->isSpeaking(), 10000);
        QTest::qWait(1500);

        QTRY_VERIFY_WITH_TIMEOUT(!speech->isSpeaking(), 10000);
        // Continued, the server plays out what it was given while stopped, later than the
        // stream's clock says on a busy machine: the last word's tail is no part of the next.
        QTest::qWait(1500);
        CHECKED(startRecording(QStringLiteral("resumed.wav")));
        CHECKED(pickUpRed(view));
        CHECKED(waitForSpeech(speech));
        CHECKED(stopRecording());
        CHECKED(checkSpoken());
    }

    // The sounds of play have a switch of their own: with the words off a put-down is heard,
    // with the effects off it is not. A put-down while a word is spoken is mixed into it: the
    // effect is heard (its harmonics, far above the word's pure tone) and the word goes on
    // to its end.
    void effectsReachTheSink()
    {
        CHECKED(writeFixture(u"-r 22050 -c 1 -b 16"_s, u"wav"_s));
        TopLevel window;
        SpeechPlayer *speech = window.findChild<SpeechPlayer *>();
        QTRY_VERIFY_WITH_TIMEOUT(speech->isReady(), 5000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGroundOf(window);
        QAction *effects = speechEntry(window, QStringLiteral("&Sound Effects"));
        QVERIFY(effects && effects->isChecked());
        QSignalSpy started(speech, &SpeechPlayer::effectStarted);

        speechEntry(window, QStringLiteral("&No Sound"))->trigger();
        CHECKED(pickUpRed(view));
        CHECKED(startRecording(QStringLiteral("effect.wav")));
        m_clickedAt = m_clock.elapsed();
        click(view, QPointF(100, 100));
        QCOMPARE(started.count(), 1);
        QTest::qWait(500);
        CHECKED(stopRecording());
        CHECKED(checkSpoken());

        effects->trigger();
        QVERIFY(!effects->isChecked());
        CHECKED(pickUpRed(view));
        CHECKED(startRecording(QStringLiteral("noeffect.wav")));
        click(view, QPointF(150, 100));
        QTest::qWait(500);
        CHECKED(stopRecording());
        const Measure quiet = soxStat(m_recording);
        QVERIFY2(quiet.peak >= 0 && quiet.peak < silent, qPrintable(QString::number(quiet.peak)));
        QCOMPARE(started.count(), 1);

        effects->trigger();
        speechEntry(window, QStringLiteral("&English"))->trigger();
        CHECKED(startRecording(QStringLiteral("both.wav")));
        CHECKED(pickUpRed(view));
        QTest::qWait(100);
        click(view, QPointF(200, 100));
        QCOMPARE(started.count(), 2);
        CHECKED(waitForSpeech(speech));
        CHECKED(stopRecording());
        const Measure whole = soxStat(m_recording);
        const Measure spoken = soxStat(m_recording, { u"silence"_s, u"1"_s, u"0.001"_s, u"1%"_s });
        const double onset = whole.seconds - spoken.seconds;
        // The effect is over 0.35 s after the word's start; the word (0.6 s) is not.
        const Measure wordEnd
            = soxStat(m_recording, { u"trim"_s, QString::number(onset + 0.4), u"0.15"_s });
        const Measure harmonics = soxStat(m_recording, { u"sinc"_s, u"1000-2500"_s });
        qInfo("word and effect: the word's end peaks %.3f, the effect's harmonics %.3f",
              wordEnd.peak, harmonics.peak);
        QVERIFY2(wordEnd.peak > loud, qPrintable(QString::number(wordEnd.peak)));
        QVERIFY2(harmonics.peak > loud / 2, qPrintable(QString::number(harmonics.peak)));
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
            const QString output
                = NullSinkServer::run(QStringLiteral("sox"),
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
        QDir().mkpath(soundsFolder() + QStringLiteral("effects"));
        const QDir effects(QStringLiteral(BLIPBUDDY_SHIPPED_EFFECTS));
        for (const QString &effect : effects.entryList({ QStringLiteral("*.wav") }, QDir::Files))
            QVERIFY(QFile::copy(effects.filePath(effect),
                                soundsFolder() + QStringLiteral("effects/") + effect));
        putStored(QStringLiteral("Sound"), QStringLiteral("on"));
        putStored(QStringLiteral("Language"), QStringLiteral("english.soundtheme"));
    }

    void startRecording(const QString &fileName)
    {
        const QString error = m_server.startRecording(m_dir.filePath(fileName));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_recording = m_server.recording();
        m_recordingSeen = m_clock.elapsed();
        QTest::qWait(leadInMs);
    }

    void stopRecording()
    {
        const QString error = m_server.stopRecording();
        m_recordingEnded = m_clock.elapsed();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The recording is silent up to the click and loud after it. Where the click lies in it is
    // known only roughly: the first sample came about when the server listed the stream, and
    // no later than the recording's length before parecord ended; on a busy machine either
    // bound was off by tens of milliseconds. Of the two the earlier click is taken, less a
    // margin, which leaves most of the lead-in to be silent.
    void checkSpoken()
    {
        const Measure whole = soxStat(m_recording);
        const double byListing = (m_clickedAt - m_recordingSeen) / 1000.0;
        const double byEnd = (m_clickedAt - m_recordingEnded) / 1000.0 + whole.seconds;
        const double clickAt = std::min(byListing, byEnd) - clickMarginMs / 1000.0;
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

    // Speaking from the play until the server has played its last sample.
    void waitForSpeech(SpeechPlayer *speech)
    {
        QVERIFY(speech->isSpeaking());
        QTRY_VERIFY_WITH_TIMEOUT(!speech->isSpeaking(), 10000);
        QTest::qWait(300);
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
    NullSinkServer m_server;
    QString m_recording;
    qint64 m_recordingSeen = 0;
    qint64 m_recordingEnded = 0;
    qint64 m_clickedAt = 0;
};

QTEST_MAIN(TestRealSound)
#include "tst_realsound.moc"
