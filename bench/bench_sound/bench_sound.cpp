// SPDX-License-Identifier: GPL-3.0-or-later
// Click to sound: the time from a click on a palette picture to the first sample of its
// spoken name reaching a PulseAudio sink, read back from the sink's monitor; the same for a
// plain PulseAudio client (the floor); the time the sound call takes on the GUI thread; the
// memory a language's words take; and checks that the game plays the shipped voices as it
// needs.
//
// The monitor hears a sample once it is louder than MonitorCapture::threshold (0.2 % of full
// scale), and every figure is the time to that sample, nothing subtracted: the floor's tone is
// that loud from its first sample, and the game starts a word or an effect at its first sample
// that loud (its file's lead-in and the start of its fade-in are quieter). The floor's stream
// has the format the game's has for the first English word and stays open and idle between
// tones, as the game's does.
//
// Needs a PulseAudio server whose default sink is a null sink (bench/sound_latency.sh starts
// one). The monitor read is BLIPBUDDY_BENCH_MONITOR, by default "@DEFAULT_MONITOR@".
#include "benchsupport.h"
#include "monitorcapture.h"
#include "playground.h"
#include "soundtheme.h"
#include "speechplayer.h"
#include "toplevel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QUndoStack>

#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace Bench;

namespace {

const int plays = 40;

// Runs the event loop until the predicate holds or the time is up.
template<typename Predicate> bool spinUntil(Predicate predicate, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
    return true;
}

void spinFor(int ms)
{
    spinUntil([] { return false; }, ms);
}

QAction *actionWithText(TopLevel &window, const QString &text)
{
    const auto actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// What main() does, where the game has it (the benchmarks also build against older trees).
template<typename Player>
auto createOnFirstSound(int) -> decltype(Player::openStreamLater(), void())
{
    Player::openStreamLater();
}
template<typename Player>
auto createOnFirstSound(long) -> decltype(Player::createMediaObjectOnFirstSound(), void())
{
    Player::createMediaObjectOnFirstSound();
}
template<typename Player> void createOnFirstSound(...) { }
template<typename Window>
auto prepareAfterFirstFrame(Window &window, int)
    -> decltype(window.prepareSpeechAfterFirstFrame(), bool())
{
    window.prepareSpeechAfterFirstFrame();
    return true;
}
template<typename Window> bool prepareAfterFirstFrame(Window &, long)
{
    return false;
}

struct Word
{
    QString name;
    qint64 bytes;
};

// The English sound names and their files.
QMap<QString, QString> englishFiles()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/sounds/");
    QMap<QString, QString> files;
    const std::optional<SoundTheme> theme
        = SoundTheme::read(folder + QStringLiteral("english.soundtheme"));
    if (theme) {
        for (const SoundTheme::Sound &sound : theme->sounds)
            files.insert(sound.name, folder + sound.file);
    }
    return files;
}

// The English sound names of the Garden palette, shortest and longest file first and last.
QList<Word> gardenWords(PlayGround *view)
{
    const QMap<QString, QString> files = englishFiles();
    QList<Word> words;
    for (const PaletteObject &object : view->palette()) {
        const QFileInfo info(files.value(object.sound));
        if (info.isFile())
            words.append({ object.sound, info.size() });
    }
    std::sort(words.begin(), words.end(),
              [](const Word &a, const Word &b) { return a.bytes < b.bytes; });
    return words;
}

// The rate and channels of a word's file as the game's stream plays it (more than two
// channels are mixed to one).
std::pair<int, int> streamFormatOf(const QString &path)
{
    SF_INFO info {};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return { 44100, 2 };
    sf_close(file);
    return { info.samplerate, info.channels > 2 ? 1 : info.channels };
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    status.open(QIODevice::ReadOnly);
    return status.readAll().split(' ').value(1).toLongLong() * 4096;
}

// When the stream (or, in older trees, the media player) that speaks the first word is ready.
template<typename Player> auto speechReady(Player *player, int) -> decltype(player->isReady())
{
    return player->isReady();
}
template<typename Player> bool speechReady(Player *player, long)
{
    return player->mediaObject() != nullptr;
}

// Notes when the speech player is given a word, where it tells (older trees do not).
template<typename Player>
auto noteWordStarts(Player *player, long long *at, int) -> decltype(&Player::wordStarted, void())
{
    QObject::connect(player, &Player::wordStarted, [at] { *at = MonitorCapture::now(); });
}
template<typename Player> void noteWordStarts(Player *, long long *, long) { }

QStringList soundsOf(PlayGround *view)
{
    QStringList sounds;
    for (const PaletteObject &object : view->palette())
        sounds.append(object.sound);
    return sounds;
}

} // namespace

class BenchSound : public QObject
{
    Q_OBJECT

    std::unique_ptr<MonitorCapture> m_capture;
    QString m_figureSuffix; // "-<back end>" when an older tree's run chose its back end

    // Plays a word alone and returns how long it sounded, in ms (0 when silent).
    double soloDuration(TopLevel &window, const QString &sound)
    {
        m_capture->waitForSilence(200);
        m_capture->arm();
        window.playSound(sound);
        if (!spinUntil([&] { return m_capture->firstSound() != 0; }, 2000))
            return 0;
        const long long first = m_capture->firstSound();
        spinUntil([&] { return MonitorCapture::now() - m_capture->lastSound() > 200000000LL; },
                  5000);
        return (m_capture->lastSound() - first) / 1e6;
    }

    // True when nothing sounds for the given time.
    bool staysSilent(int ms)
    {
        m_capture->arm();
        spinFor(ms);
        return m_capture->firstSound() == 0;
    }

private slots:
    void initTestCase()
    {
        isolateSettings(true);
        // The game picks its back end itself unless QT_MEDIA_BACKEND is set: name the figures
        // after a back end chosen from outside.
        if (qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            m_figureSuffix = QLatin1Char('-') + qEnvironmentVariable("QT_MEDIA_BACKEND");
        // As main() does: the media player is made at the first sound.
        if (qEnvironmentVariableIsSet("BLIPBUDDY_BENCH_FIRST_CLICK"))
            createOnFirstSound<SpeechPlayer>(0);
        const QByteArray source = qEnvironmentVariableIsSet("BLIPBUDDY_BENCH_MONITOR")
            ? qgetenv("BLIPBUDDY_BENCH_MONITOR")
            : QByteArray("@DEFAULT_MONITOR@");
        m_capture = std::make_unique<MonitorCapture>(source.constData());
        if (!m_capture->isOpen())
            QSKIP("no PulseAudio monitor to read");
        // The monitor delivers only a while after it is opened, and the server's first stream
        // starts slowly: both would count against the first sound measured.
        QVERIFY(spinUntil([&] { return m_capture->framesRead() > 44100 / 2; }, 10000));
        {
            PlainClient client;
            QVERIFY(client.isOpen());
            m_capture->arm();
            client.beep();
            QVERIFY(spinUntil([&] { return m_capture->firstSound() != 0; }, 5000));
            m_capture->waitForSilence(200);
        }
        // A language whose every file is missing, for the silence check.
        const QString sounds = QCoreApplication::applicationDirPath() + QStringLiteral("/sounds/");
        QDir().mkpath(sounds + QStringLiteral("BenchMissing"));
        QFile theme(sounds + QStringLiteral("bench_missing.soundtheme"));
        theme.open(QIODevice::WriteOnly | QIODevice::Truncate);
        theme.write(R"(<soundtheme name="BenchMissing">)");
        const QStringList names
            = { QStringLiteral("sun"), QStringLiteral("tree"), QStringLiteral("bee") };
        for (const QString &name : names)
            theme.write(QStringLiteral(R"(<sound name="%1" file="BenchMissing/%1.ogg"/>)")
                            .arg(name)
                            .toUtf8());
        theme.write("</soundtheme>");
    }

    void cleanupTestCase()
    {
        const QString sounds = QCoreApplication::applicationDirPath() + QStringLiteral("/sounds/");
        QFile::remove(sounds + QStringLiteral("bench_missing.soundtheme"));
        QDir(sounds + QStringLiteral("BenchMissing")).removeRecursively();
    }

    // The floor: a plain PulseAudio client with a 10 ms buffer, in the first word's format.
    void plainClient()
    {
        const auto [rate, channels] = streamFormatOf(englishFiles().first());
        PlainClient client(rate, channels);
        QVERIFY(client.isOpen());
        QVector<qint64> samples;
        client.beep(); // the first write sets the stream up
        for (int i = 0; i < plays; ++i) {
            m_capture->waitForSilence(150);
            m_capture->arm();
            const long long start = MonitorCapture::now();
            client.beep();
            QVERIFY(spinUntil([&] { return m_capture->firstSound() != 0; }, 2000));
            samples.append(m_capture->firstSound() - start);
        }
        report(QStringLiteral("click-to-sound-floor"), plays, summarize(samples));
    }

    // A left click on a palette picture of the shown Garden board, through the whole program.
    void clickToSound()
    {
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGround(window);
        const QStringList ids = view->palette().keys();
        QVector<qint64> samples;
        QVector<qint64> toWord;
        long long wordAt = 0;
        noteWordStarts(window.findChild<SpeechPlayer *>(), &wordAt, 0);
        window.playSound(view->palette().first().sound); // not counted: the back end starts up
        for (int i = 0; i < plays; ++i) {
            const QString id = ids.at(i % ids.size());
            spinUntil([&] { return MonitorCapture::now() - m_capture->lastSound() > 150000000LL; },
                      5000);
            m_capture->arm();
            const long long start = MonitorCapture::now();
            leftPress(view, viewCentreOf(view, id));
            const bool heard = spinUntil([&] { return m_capture->firstSound() != 0; }, 3000);
            leftPress(view, viewOutsideBackground(view));
            QVERIFY2(heard, qPrintable(QStringLiteral("no sound for %1").arg(id)));
            samples.append(m_capture->firstSound() - start);
            if (wordAt > start)
                toWord.append(wordAt - start);
        }
        report(QStringLiteral("click-to-sound") + m_figureSuffix, plays, summarize(samples));
        // Of that, the press until the speech player has handed the word over.
        if (!toWord.isEmpty())
            report(QStringLiteral("click-to-word-handed-over") + m_figureSuffix, plays,
                   summarize(toWord));
    }

    // The goals' own run: floor, pick-up and put-down measured by turns, in rounds (of
    // BLIPBUDDY_BENCH_ROUNDS, default 12, with 10 of each per round), so that a machine whose
    // speed changes meanwhile moves all three alike. Each is dated at its first sample above
    // the monitor's threshold, nothing subtracted. The floor is a plain client in the first
    // word's format, open and idle between tones; a pick-up is a press on a palette picture,
    // its word let finish; the put-down a press on the board after that word, heard as its
    // effect, then undone untimed. Prints each round's medians and ratios, and the pooled
    // medians and p99.
    void interleaved()
    {
        const int rounds = qEnvironmentVariableIsSet("BLIPBUDDY_BENCH_ROUNDS")
            ? qEnvironmentVariableIntValue("BLIPBUDDY_BENCH_ROUNDS")
            : 12;
        const int perRound = 10;
        const auto [rate, channels] = streamFormatOf(englishFiles().first());
        PlainClient client(rate, channels);
        QVERIFY(client.isOpen());
        client.beep(); // the first write sets the stream up
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.soundEnabled() && window.effectsEnabled());
        PlayGround *view = playGround(window);
        auto speech = window.findChild<SpeechPlayer *>();
        QVERIFY(spinUntil([&] { return speech->isReady(); }, 5000));
        long long wordAt = 0;
        noteWordStarts(speech, &wordAt, 0);
        const QStringList ids = view->palette().keys();
        const QPoint board = view->mapFromScene(view->backgroundRect().center());
        window.playSound(view->palette().first().sound); // not counted: the stream starts up
        const auto quiet = [&] {
            spinUntil([&] { return MonitorCapture::now() - m_capture->lastSound() > 150000000LL; },
                      5000);
        };
        long long start = 0;
        // The press's time to the first loud sample (dated back within the monitor's fragment,
        // so a little below 0 at times), or nothing when nothing is heard.
        const auto timed = [&](const std::function<void()> &press) -> std::optional<qint64> {
            quiet();
            m_capture->arm();
            start = MonitorCapture::now();
            press();
            if (!spinUntil([&] { return m_capture->firstSound() != 0; }, 3000)) {
                std::printf("nothing heard: peak %.4f, last sound %.1f ms before the press\n",
                            m_capture->peak(), (start - m_capture->lastSound()) / 1e6);
                return std::nullopt;
            }
            return m_capture->firstSound() - start;
        };
        QVector<qint64> floors, pickUps, putDowns, handedOver;
        QVector<double> pickUpRatios, putDownRatios;
        for (int round = 0; round < rounds; ++round) {
            QVector<qint64> floor, pickUp, putDown;
            for (int i = 0; i < perRound; ++i) {
                const std::optional<qint64> beep = timed([&] { client.beep(); });
                const QString id = ids.at((round * perRound + i) % ids.size());
                const std::optional<qint64> word
                    = timed([&] { leftPress(view, viewCentreOf(view, id)); });
                QVERIFY2(word, qPrintable(QStringLiteral("no word for %1").arg(id)));
                if (wordAt > start)
                    handedOver.append(wordAt - start);
                const std::optional<qint64> down = timed([&] { leftPress(view, board); });
                view->undoStack()->undo();
                QVERIFY2(beep, "no floor tone");
                QVERIFY2(down, "no put-down sound");
                floor.append(*beep);
                pickUp.append(*word);
                putDown.append(*down);
            }
            const Stats f = summarize(floor), w = summarize(pickUp), d = summarize(putDown);
            pickUpRatios.append(w.median / f.median);
            putDownRatios.append(d.median / f.median);
            std::printf("BENCH round %2d  floor median %6.3f ms  pick-up %6.3f ms, %5.2f x  "
                        "put-down %6.3f ms, %5.2f x\n",
                        round + 1, f.median, w.median, w.median / f.median, d.median,
                        d.median / f.median);
            floors += floor;
            pickUps += pickUp;
            putDowns += putDown;
        }
        report(QStringLiteral("interleaved-floor"), rounds * perRound, summarize(floors));
        report(QStringLiteral("interleaved-pick-up"), rounds * perRound, summarize(pickUps));
        report(QStringLiteral("interleaved-put-down"), rounds * perRound, summarize(putDowns));
        if (!handedOver.isEmpty())
            report(QStringLiteral("interleaved-handed-over"), int(handedOver.size()),
                   summarize(handedOver));
        const auto median = [](QVector<double> values) {
            std::sort(values.begin(), values.end());
            const qsizetype n = values.size();
            return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
        };
        std::printf(
            "BENCH interleaved rounds: pick-up median of the rounds' ratios %.2f x (worst "
            "%.2f), put-down %.2f x (worst %.2f)\n",
            median(pickUpRatios), *std::max_element(pickUpRatios.cbegin(), pickUpRatios.cend()),
            median(putDownRatios), *std::max_element(putDownRatios.cbegin(), putDownRatios.cend()));
    }

    // A press that puts a held picture down, to the first sample of the put-down's sound, with
    // the words off (the pick-up is silent) and the sounds of play on. Each sample's step is
    // undone untimed. The goal is 1.5 x click-to-sound-floor.
    void putDownToSound()
    {
        QSettings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy"))
            .setValue(QStringLiteral("Sound"), QStringLiteral("off"));
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.soundEnabled() && window.effectsEnabled());
        PlayGround *view = playGround(window);
        SpeechPlayer *speech = window.findChild<SpeechPlayer *>();
        QVERIFY(spinUntil([&] { return speech->isReady(); }, 5000));
        const QString id = view->palette().firstKey();
        const QPoint target = view->mapFromScene(view->backgroundRect().center());
        QVector<qint64> samples;
        window.playEffect(SoundEffect::PutDown); // not counted: the stream starts up
        for (int i = 0; i < plays; ++i) {
            leftPress(view, viewCentreOf(view, id));
            spinUntil([&] { return MonitorCapture::now() - m_capture->lastSound() > 150000000LL; },
                      5000);
            m_capture->arm();
            const long long start = MonitorCapture::now();
            leftPress(view, target);
            const bool heard = spinUntil([&] { return m_capture->firstSound() != 0; }, 3000);
            view->undoStack()->undo();
            QVERIFY2(heard, "no put-down sound");
            samples.append(m_capture->firstSound() - start);
        }
        report(QStringLiteral("put-down-to-sound"), plays, summarize(samples));
        QSettings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy"))
            .setValue(QStringLiteral("Sound"), QStringLiteral("on"));
    }

    // The sound call alone, without the press around it: the speech player's own share.
    void playToSound()
    {
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlayGround *view = playGround(window);
        const QStringList sounds = soundsOf(view);
        QVector<qint64> samples;
        window.playSound(sounds.first());
        for (int i = 0; i < plays; ++i) {
            const QString sound = sounds.at(i % sounds.size());
            spinUntil([&] { return MonitorCapture::now() - m_capture->lastSound() > 150000000LL; },
                      5000);
            m_capture->arm();
            const long long start = MonitorCapture::now();
            window.playSound(sound);
            QVERIFY(spinUntil([&] { return m_capture->firstSound() != 0; }, 3000));
            samples.append(m_capture->firstSound() - start);
        }
        report(QStringLiteral("play-call-to-sound") + m_figureSuffix, plays, summarize(samples));
    }

    // The first click after start-up in the game, which makes the media player then: run in a
    // process of its own with BLIPBUDDY_BENCH_FIRST_CLICK set (bench/sound_latency.sh).
    void firstClickToSound()
    {
        if (!qEnvironmentVariableIsSet("BLIPBUDDY_BENCH_FIRST_CLICK"))
            QSKIP("needs a process of its own with BLIPBUDDY_BENCH_FIRST_CLICK set");
        // This process's own floor, open before the game as the game's stream is, and
        // measured right after the first pick-up.
        const auto [rate, channels] = streamFormatOf(englishFiles().first());
        PlainClient client(rate, channels);
        QVERIFY(client.isOpen());
        client.beep();
        QElapsedTimer sinceShow;
        sinceShow.start();
        TopLevel window;
        window.show();
        const bool afterFirstFrame = prepareAfterFirstFrame(window, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qint64 exposed = sinceShow.nsecsElapsed();
        PlayGround *view = playGround(window);
        auto speech = window.findChild<SpeechPlayer *>();
        // A child's first click comes no sooner than a reaction time after the board shows.
        if (afterFirstFrame) {
            QVERIFY(spinUntil([&] { return speechReady(speech, 0); }, 3000));
            report(QStringLiteral("player-ready-after-expose") + m_figureSuffix, 1,
                   summarize({ sinceShow.nsecsElapsed() - exposed }));
            spinFor(200);
        }
        std::printf("speech before the first click: %s\n",
                    speechReady(speech, 0) ? "ready" : "not ready");
        long long wordAt = 0;
        noteWordStarts(speech, &wordAt, 0);
        const QString id = view->palette().firstKey();
        m_capture->waitForSilence(150);
        m_capture->arm();
        const long long start = MonitorCapture::now();
        leftPress(view, viewCentreOf(view, id));
        const long long handled = MonitorCapture::now();
        QVERIFY(spinUntil([&] { return m_capture->firstSound() != 0; }, 3000));
        leftPress(view, viewOutsideBackground(view));
        report(QStringLiteral("first-click-to-sound") + m_figureSuffix, 1,
               summarize({ m_capture->firstSound() - start }));
        report(QStringLiteral("first-pickup") + m_figureSuffix, 1, summarize({ handled - start }));
        if (wordAt > start)
            report(QStringLiteral("first-click-handed-over") + m_figureSuffix, 1,
                   summarize({ wordAt - start }));
        QVector<qint64> floor;
        for (int i = 0; i < 10; ++i) {
            m_capture->waitForSilence(150);
            m_capture->arm();
            const long long beepAt = MonitorCapture::now();
            client.beep();
            QVERIFY(spinUntil([&] { return m_capture->firstSound() != 0; }, 2000));
            floor.append(m_capture->firstSound() - beepAt);
        }
        report(QStringLiteral("first-click-floor") + m_figureSuffix, 10, summarize(floor));
    }

    // The time the sound call itself takes on the GUI thread (part of every pick-up).
    void soundCall()
    {
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList sounds = soundsOf(playGround(window));
        int next = 0;
        report(QStringLiteral("sound-call") + m_figureSuffix, 1,
               sample([] {}, [&] { window.playSound(sounds.at(next)); },
                      [&] {
                          next = (next + 1) % sounds.size();
                          spinFor(30);
                      },
                      20));
    }

    // What a language's words keep in memory: resident memory after every English word has
    // been spoken once, against after the first.
    void languageMemory()
    {
        TopLevel window;
        const QStringList sounds = englishFiles().keys();
        window.playSound(sounds.first());
        spinFor(1500);
        const qint64 before = residentBytes();
        for (const QString &sound : sounds) {
            window.playSound(sound);
            spinFor(5);
        }
        spinFor(1500);
        const double grown = (residentBytes() - before) / 1048576.0;
        std::printf(
            "BENCH language-memory            %s  %d words  resident growth %.2f MB "
            "(goal < 5 MB)\n",
            qPrintable(qEnvironmentVariable("BLIPBUDDY_BENCH_VARIANT", QStringLiteral("current"))),
            int(sounds.size()), grown);
    }

    // Every shipped language plays its voices (Ogg Vorbis).
    void voicesPlay_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList themes
            = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/sounds"))
                  .entryList({ QStringLiteral("*.soundtheme") });
        for (const QString &theme : themes) {
            if (!theme.startsWith(QLatin1String("bench_")))
                QTest::newRow(qPrintable(theme)) << theme;
        }
    }
    void voicesPlay()
    {
        QFETCH(QString, language);
        TopLevel window;
        window.selectLanguage(language);
        const QStringList sounds = soundsOf(playGround(window));
        QVERIFY(!sounds.isEmpty());
        const double duration = soloDuration(window, sounds.first());
        QVERIFY2(duration > 150,
                 qPrintable(QStringLiteral("%1 sounded %2 ms").arg(sounds.first()).arg(duration)));
        QVERIFY2(m_capture->peak() > 0.1,
                 qPrintable(QStringLiteral("peak %1").arg(m_capture->peak())));
        std::printf("%s: \"%s\" sounded %.0f ms, peak %.2f\n", qPrintable(language),
                    qPrintable(sounds.first()), duration, m_capture->peak());
    }

    // The next sound cuts off the one playing; the same sound twice plays twice.
    void nextSoundCutsOff()
    {
        TopLevel window;
        // The words' lengths are English ones; voicesPlay left another language chosen.
        window.selectLanguage(QStringLiteral("english.soundtheme"));
        const QList<Word> words = gardenWords(playGround(window));
        QVERIFY(words.size() >= 2);
        const QString shortWord = words.first().name;
        const QString longWord = words.last().name;
        const double shortAlone = soloDuration(window, shortWord);
        const double longAlone = soloDuration(window, longWord);
        QVERIFY(longAlone > shortAlone + 250);

        m_capture->waitForSilence(200);
        m_capture->arm();
        window.playSound(longWord);
        QVERIFY(spinUntil([&] { return m_capture->firstSound() != 0; }, 2000));
        const long long longStart = m_capture->firstSound();
        spinFor(100);
        const long long secondCall = MonitorCapture::now();
        window.playSound(shortWord);
        spinUntil([&] { return MonitorCapture::now() - m_capture->lastSound() > 300000000LL; },
                  5000);
        const double together = (m_capture->lastSound() - longStart) / 1e6;
        const double afterSecond = (m_capture->lastSound() - secondCall) / 1e6;
        std::printf("\"%s\" alone %.0f ms, \"%s\" alone %.0f ms; the second 100 ms into the "
                    "first: sound for %.0f ms in all, %.0f ms after the second call\n",
                    qPrintable(longWord), longAlone, qPrintable(shortWord), shortAlone, together,
                    afterSecond);
        // Sound ends with the second word (plus its start-up latency), well before the first
        // word would have ended.
        QVERIFY(afterSecond < shortAlone + 250);
        QVERIFY(together < longAlone - 100);

        const double again1 = soloDuration(window, shortWord);
        const double again2 = soloDuration(window, shortWord);
        QVERIFY(again1 > 0 && again2 > 0);
    }

    // Sound off, and a language whose files are missing, stay silent; a missing file does
    // not stop the sound that is playing.
    void silentCases()
    {
        TopLevel window;
        PlayGround *view = playGround(window);
        const QString id = view->palette().firstKey();
        const QString sound = view->palette().first().sound;

        QAction *noSound = actionWithText(window, QStringLiteral("&No Sound"));
        QVERIFY(noSound);
        noSound->trigger();
        QVERIFY(!window.soundEnabled());
        // The words are what must stay silent: a put-down's own sound is switched off too.
        for (QAction *action : window.findChildren<QAction *>()) {
            if (action->text().remove(QLatin1Char('&')) == QLatin1String("Sound Effects")
                && action->isChecked())
                action->trigger();
        }
        QVERIFY(!window.effectsEnabled());
        m_capture->waitForSilence(200);
        leftPress(view, viewCentreOf(view, id));
        leftPress(view, viewOutsideBackground(view));
        QVERIFY(staysSilent(600));

        // English chosen in the menu again switches sound on (selectLanguage would not, with
        // English the language loaded already).
        window.selectLanguage(QStringLiteral("english.soundtheme"));
        QAction *english = actionWithText(window, QStringLiteral("&English"));
        QVERIFY(english);
        english->trigger();
        QVERIFY(window.soundEnabled());
        const QList<Word> words = gardenWords(view);
        const double longAlone = soloDuration(window, words.last().name);

        window.selectLanguage(QStringLiteral("bench_missing.soundtheme"));
        QVERIFY(window.soundEnabled());
        QVERIFY(staysSilent(10)); // nothing was playing
        leftPress(view, viewCentreOf(view, id));
        leftPress(view, viewOutsideBackground(view));
        QVERIFY(staysSilent(600));

        // A missing file while a word plays: the word goes on to its end.
        window.selectLanguage(QStringLiteral("english.soundtheme"));
        m_capture->waitForSilence(200);
        m_capture->arm();
        window.playSound(words.last().name);
        QVERIFY(spinUntil([&] { return m_capture->firstSound() != 0; }, 2000));
        const long long start = m_capture->firstSound();
        window.selectLanguage(QStringLiteral("bench_missing.soundtheme"));
        window.playSound(sound);
        spinUntil([&] { return MonitorCapture::now() - m_capture->lastSound() > 300000000LL; },
                  5000);
        const double heard = (m_capture->lastSound() - start) / 1e6;
        QVERIFY2(heard > longAlone - 60,
                 qPrintable(QStringLiteral("%1 of %2 ms").arg(heard).arg(longAlone)));
    }
};

QTEST_MAIN(BenchSound)
#include "bench_sound.moc"
