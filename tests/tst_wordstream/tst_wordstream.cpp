// SPDX-License-Identifier: GPL-3.0-or-later
// The words' stream on a private PulseAudio server with a null sink, driven from this thread
// as the window drives it while the stream's own thread decodes: words cut off over and over,
// streams of other formats opened between them, damaged words, a server that hangs; words
// started from their heads while another thread makes heads.
#include "fakespeechhost.h"
#include "nullsinkserver.h"
#include "pulseoutput.h"
#include "pulsewordstream.h"
#include "soundfiledecoder.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "wordhead.h"
#include "wordheads.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

QByteArray shippedWord(const QString &name)
{
    QFile file(QStringLiteral(BLIPBUDDY_SHIPPED_ENGLISH "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// sox's effects that keep the sound from its first to its last loud sample, and those that
// also cut out every quiet stretch of more than 3 ms within it.
const QStringList trimmed { u"silence"_s, u"1"_s, u"0.001"_s, u"1%"_s, u"reverse"_s,
                            u"silence"_s, u"1"_s, u"0.001"_s, u"1%"_s, u"reverse"_s };
const QStringList withoutGaps
    = QStringList { u"silence"_s, u"1"_s, u"0.001"_s, u"1%"_s, u"-1"_s, u"0.003"_s, u"1%"_s }
    + trimmed.mid(4);

} // namespace

class TestWordStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QStringList missing = NullSinkServer::missingTools();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s) + u" missing"_s));
        const QString error = m_server.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_long = shippedWord(u"strawberry.ogg"_s);
        m_short = shippedWord(u"sun.ogg"_s);
        QVERIFY(!m_long.isEmpty() && !m_short.isEmpty());
    }

    void cleanupTestCase() { m_server.stop(); }

    void cutOffOverAndOver_data()
    {
        QTest::addColumn<bool>("otherFormats");
        QTest::newRow("one format") << false;
        // Every few words another format: the stream is dropped and opened anew between them.
        QTest::newRow("formats mixed") << true;
    }

    // Hundreds of words started, stopped and started again, at every point of a word's life
    // (just written, being decoded, draining), end with a stream that still speaks a word to
    // its end.
    void cutOffOverAndOver()
    {
        QFETCH(bool, otherFormats);
        const QByteArray stereo = wavBytes(44100, 2, 300);
        PulseWordStream stream;
        QTRY_VERIFY_WITH_TIMEOUT(stream.isReady(), 5000);
        QString error;
        for (int i = 0; i < 300; ++i) {
            const QByteArray &word = otherFormats && i % 7 == 3 ? stereo : i % 2 ? m_short : m_long;
            QVERIFY2(stream.play(word, &error), qPrintable(error));
            spin(i % 5); // 0 to 4 ms: the stream's thread decodes meanwhile
            if (i % 3 == 0)
                stream.stop();
            if (i % 11 == 0)
                QVERIFY(stream.play(m_short, &error));
        }
        QTRY_VERIFY_WITH_TIMEOUT(stream.isReady(), 5000);
        QVERIFY(stream.play(m_short, &error));
        QVERIFY(stream.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!stream.isPlaying(), 5000);
        QVERIFY(stream.isReady());
    }

    // A word that cannot be decoded, twice in a row, changes nothing: the word playing goes on.
    void damagedWordLeavesTheStream()
    {
        PulseWordStream stream;
        QTRY_VERIFY_WITH_TIMEOUT(stream.isReady(), 5000);
        QString error;
        QVERIFY(stream.play(m_long, &error));
        for (const QByteArray &damaged : { QByteArray(), m_long.left(200), wavBytes().left(30) }) {
            for (int pickUp = 0; pickUp < 2; ++pickUp) {
                error.clear();
                QVERIFY(!stream.play(damaged, &error));
                QVERIFY(!error.isEmpty());
            }
        }
        QVERIFY(stream.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!stream.isPlaying(), 5000);
    }

    // While the server hangs, words are started and stopped without waiting for it; should a
    // call wait, the watch lets the server go on after a while and the slowest call shows it.
    // Afterwards the stream speaks again.
    void hungServerDoesNotBlock()
    {
        PulseWordStream stream;
        QTRY_VERIFY_WITH_TIMEOUT(stream.isReady(), 5000);
        const int watchMs = 6000;
        QVERIFY(m_server.pause());
        std::thread watch([this, watchMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(watchMs));
            m_server.resume();
        });
        qint64 slowest = 0;
        QString error;
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer timer;
            timer.start();
            stream.play(i % 2 ? m_short : m_long, &error);
            if (i % 3 == 0)
                stream.stop();
            slowest = std::max(slowest, timer.elapsed());
            spin(2);
        }
        watch.join();
        qInfo("slowest call with the server stopped: %lld ms", slowest);
        QVERIFY2(slowest < watchMs / 2, qPrintable(QString::number(slowest)));
        QTRY_VERIFY_WITH_TIMEOUT(stream.isReady(), 5000);
        QVERIFY(stream.play(m_short, &error));
        QTRY_VERIFY_WITH_TIMEOUT(!stream.isPlaying(), 10000);
    }

    void wordFromItsHeadHeardWhole_data()
    {
        QTest::addColumn<bool>("fromHead");
        QTest::newRow("decoded from its start") << false;
        QTest::newRow("its head, then the rest") << true;
    }

    // A tone of 400 ms sounds 400 ms without a break, whether started from its head (written
    // at once, the rest decoded on the stream's thread after the head) or decoded whole.
    void wordFromItsHeadHeardWhole()
    {
        QFETCH(bool, fromHead);
        const QByteArray tone = wavBytes(22050, 1, 400);
        PulseOutput output;
        QTRY_VERIFY_WITH_TIMEOUT(output.isReady(), 5000);
        QVERIFY(m_dir.isValid());
        const QString recording = m_dir.filePath(fromHead ? u"head.wav"_s : u"whole.wav"_s);
        QCOMPARE(m_server.startRecording(recording), QString());
        spin(300);
        if (fromHead) {
            const WordHead head = PulseWordStream().decodeHead(tone, nullptr);
            QVERIFY(head.isValid() && !head.wholeWord);
            QVERIFY(output.playFromHead([tone] { return tone; }, head));
        } else {
            QVERIFY(output.play(SoundFileDecoder::open(tone, nullptr)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!output.isPlaying(), 5000);
        spin(200);
        QCOMPARE(m_server.stopRecording(), QString());
        const double heard = NullSinkServer::soxStat(recording, trimmed).seconds;
        const double unbroken = NullSinkServer::soxStat(recording, withoutGaps).seconds;
        qInfo("heard %.4f s, %.4f s without its gaps", heard, unbroken);
        QVERIFY2(std::abs(heard - 0.4) < 0.004, qPrintable(QString::number(heard)));
        QVERIFY2(heard - unbroken < 0.002, qPrintable(QString::number(unbroken)));
    }

    // Words played from their heads and stopped over and over while the heads' thread makes
    // them again and again (as at each change of language); a damaged and a missing file get
    // no head, and the thread goes on with the rest.
    void headsMadeWhileWordsPlay()
    {
        const QString english = QStringLiteral(BLIPBUDDY_SHIPPED_ENGLISH "/");
        QVERIFY(m_dir.isValid());
        const QString damaged = m_dir.filePath(u"damaged.ogg"_s);
        writeFile(damaged, m_long.left(300));
        const QStringList paths { english + u"strawberry.ogg"_s, damaged,
                                  m_dir.filePath(u"missing.ogg"_s), english + u"sun.ogg"_s };
        PulseWordStream stream;
        QTRY_VERIFY_WITH_TIMEOUT(stream.isReady(), 5000);
        WordHeads heads;
        QSignalSpy made(&heads, &WordHeads::made);
        int fromHeads = 0;
        for (int i = 0; i < 200; ++i) {
            if (i % 40 == 0)
                heads.make(&stream, paths);
            const QString &path = paths.at(i % paths.size());
            const QByteArray data = readAll(path);
            QString error;
            if (const std::optional<WordHead> head = heads.find(path, data)) {
                QVERIFY2(stream.playFromHead(
                             *head, [data] { return data; }, &error),
                         qPrintable(error));
                ++fromHeads;
            } else {
                stream.play(data, &error);
            }
            spin(i % 4);
            if (i % 3 == 0)
                stream.stop();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!made.isEmpty(), 10000);
        QCOMPARE(made.last().at(0).toInt(), 2);
        QCOMPARE(heads.count(), 2);
        QVERIFY(!heads.find(damaged, readAll(damaged)));
        QVERIFY(fromHeads > 0);
        const std::optional<WordHead> sun = heads.find(english + u"sun.ogg"_s, m_short);
        QVERIFY(sun);
        QString error;
        QVERIFY(stream.playFromHead(
            *sun, [this] { return m_short; }, &error));
        QTRY_VERIFY_WITH_TIMEOUT(!stream.isPlaying(), 5000);
    }

    // Heads are made for the words the pictures shown can speak, and for no others.
    void headsOnlyForWordsInPlay()
    {
        resetDataFolders();
        writeFile(soundsFolder() + u"t.soundtheme"_s, R"(<soundtheme name="T">
  <sound name="Sun" file="T/sun.wav"/><sound name="Moon" file="T/moon.wav"/>
  <sound name="Star" file="T/star.wav"/></soundtheme>)");
        for (const char *word : { "sun", "moon", "star" })
            writeFile(soundsFolder() + u"T/"_s + QLatin1String(word) + u".wav"_s,
                      wavBytes(22050, 1, 100));
        FakeSpeechHost host;
        SpeechPlayer player(&host);
        QVERIFY(player.loadLanguage(u"t.soundtheme"_s));
        QTRY_VERIFY_WITH_TIMEOUT(player.isReady(), 5000);
        QCOMPARE(player.wordHeadCount(), 0);
        player.setWordsInPlay({ u"Sun"_s, u"Moon"_s, u"No such sound"_s });
        QTRY_COMPARE_WITH_TIMEOUT(player.wordHeadCount(), 2, 5000);
        player.setWordsInPlay({ u"Star"_s });
        QTRY_COMPARE_WITH_TIMEOUT(player.wordHeadCount(), 1, 5000);
    }

    // A head is found by a look at its file alone once the file has settled; a file changed
    // since, or changed just before its head was made, is not taken for the same.
    void headFoundByItsFileAlone()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(u"settled.wav"_s);
        const QByteArray tone = wavBytes(22050, 1, 300);
        writeFile(path, tone);
        spin(WordHeads::settledMs + 100);
        const PulseWordStream stream;
        WordHeads heads;
        QSignalSpy made(&heads, &WordHeads::made);
        heads.make(&stream, { path });
        QVERIFY(made.wait(5000));
        const std::optional<WordHeads::Unchanged> found = heads.findUnchanged(path);
        QVERIFY(found);
        QCOMPARE(found->bytes(), tone);

        const QByteArray silence = tone.left(44) + QByteArray(tone.size() - 44, '\0');
        writeFile(path, silence);
        QVERIFY(!heads.findUnchanged(path));
        QVERIFY(found->bytes().isEmpty()); // asked after the change: the head was all
        heads.make(&stream, { path });
        QVERIFY(made.wait(5000));
        QVERIFY(!heads.findUnchanged(path)); // changed just now
        QVERIFY(heads.find(path, silence));
    }

    // A word's file replaced after its head was made (here by silence of the same size) is
    // played from the new file: not even the head of the old one is heard.
    void changedFileNotPlayedFromItsHead()
    {
        resetDataFolders();
        writeFile(soundsFolder() + u"t.soundtheme"_s,
                  R"(<soundtheme name="T"><sound name="Sun" file="T/sun.wav"/></soundtheme>)");
        const QByteArray tone = wavBytes(22050, 1, 300);
        writeFile(soundsFolder() + u"T/sun.wav"_s, tone);
        FakeSpeechHost host;
        SpeechPlayer player(&host);
        QSignalSpy made(&player, &SpeechPlayer::wordHeadsMade);
        player.setWordsInPlay({ u"Sun"_s });
        QVERIFY(player.loadLanguage(u"t.soundtheme"_s));
        QTRY_VERIFY_WITH_TIMEOUT(player.isReady(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!made.isEmpty() && made.last().at(0).toInt() == 1, 5000);
        const qsizetype header = 44;
        writeFile(soundsFolder() + u"T/sun.wav"_s,
                  tone.left(header) + QByteArray(tone.size() - header, '\0'));

        QVERIFY(m_dir.isValid());
        const QString recording = m_dir.filePath(u"changed.wav"_s);
        QCOMPARE(m_server.startRecording(recording), QString());
        spin(300);
        player.play(u"Sun"_s);
        QVERIFY(player.isSpeaking());
        QTRY_VERIFY_WITH_TIMEOUT(!player.isSpeaking(), 5000);
        spin(200);
        QCOMPARE(m_server.stopRecording(), QString());
        const double peak = NullSinkServer::soxStat(recording).peak;
        QVERIFY2(peak >= 0 && peak < NullSinkServer::silent, qPrintable(QString::number(peak)));
    }

private:
    QTemporaryDir m_dir;
    NullSinkServer m_server;
    QByteArray m_long;
    QByteArray m_short;
};

QTEST_GUILESS_MAIN(TestWordStream)
#include "tst_wordstream.moc"
