// SPDX-License-Identifier: GPL-3.0-or-later
// The game's decoder on shipped recordings, on words of other formats, and on damaged, cut
// and foreign files; and what the speech player does with a word it cannot decode.
#include "fakespeechhost.h"
#include "pulseoutput.h"
#include "pulsewordstream.h"
#include "soundfiledecoder.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "wordhead.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

QString shipped(const QString &relative)
{
    return QStringLiteral(BLIPBUDDY_SHIPPED_SOUNDS "/") + relative;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Every sample, read in pieces of the given size in bytes (bounded, so that a decoder that
// never ends fails instead of hanging).
std::vector<float> decodeAll(SoundFileDecoder &decoder, qsizetype piece)
{
    std::vector<float> pcm;
    QByteArray buffer(piece, Qt::Uninitialized);
    for (int reads = 0; reads < 10000000 && pcm.size() < 16 * 1024 * 1024; ++reads) {
        const qsizetype got = decoder.read(buffer.data(), buffer.size());
        if (got == 0)
            break;
        const auto samples = reinterpret_cast<const float *>(buffer.constData());
        pcm.insert(pcm.end(), samples, samples + got / SoundFileDecoder::bytesPerSample);
    }
    return pcm;
}

float peakOf(const std::vector<float> &pcm)
{
    float peak = 0;
    for (const float sample : pcm)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Where the n-th Ogg page starts (0 for the first), or -1.
qsizetype pageStart(const QByteArray &data, int n)
{
    qsizetype at = -1;
    for (int i = 0; i <= n; ++i) {
        at = data.indexOf("OggS", at + 1);
        if (at < 0)
            return -1;
    }
    return at;
}

// The frames in a file, as sox counts them.
qint64 soxFrameCount(const QString &path)
{
    QProcess sox;
    sox.start(QStringLiteral("soxi"), { QStringLiteral("-s"), path });
    if (!sox.waitForFinished(10000) || sox.exitCode() != 0)
        return -1;
    return sox.readAllStandardOutput().trimmed().toLongLong();
}

// A tone at half of full scale, in the format sox's options give, after leadSeconds of silence.
QString makeWithSox(const QTemporaryDir &dir, const QString &name, const QStringList &format,
                    double leadSeconds = 0)
{
    const QString path = dir.filePath(name);
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              QStringList { u"-n"_s } + format
                  + QStringList { path, u"synth"_s, u"0.5"_s, u"sine"_s, u"440"_s, u"vol"_s,
                                  u"0.5"_s, u"pad"_s, QString::number(leadSeconds) });
    if (!sox.waitForFinished(10000) || sox.exitCode() != 0)
        return {};
    return path;
}

// wavBytes() with one field of its header replaced.
QByteArray wavWith(qsizetype offset, quint32 value, int size)
{
    QByteArray wav = wavBytes(8000, 1, 200);
    char bytes[4];
    qToLittleEndian(value, bytes);
    wav.replace(offset, size, bytes, size);
    return wav;
}

} // namespace

class TestSoundFileDecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        isolateSettings();
        if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty())
            QFAIL("sox is missing; install the packages listed in tools/debian-packages.txt");
        QVERIFY(m_dir.isValid());
        // Nothing of this test is heard.
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_dir.filePath(u"no-server"_s)));
    }

    void shippedWord_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("English, short") << u"English/sun.ogg"_s;
        QTest::newRow("English, long") << u"English/strawberry.ogg"_s;
        QTest::newRow("Español (folder not ASCII)") << u"Español/sun.ogg"_s;
        QTest::newRow("Türkçe") << u"Türkçe/sun.ogg"_s;
    }

    // A shipped word decodes to as many 22,050 Hz mono samples as sox finds, whatever the
    // size of the pieces it is read in (a piece of no whole frame gives nothing).
    void shippedWord()
    {
        QFETCH(QString, file);
        const QByteArray data = readAll(shipped(file));
        QVERIFY2(!data.isEmpty(), qPrintable(shipped(file)));
        const qint64 expected = soxFrameCount(shipped(file));
        QVERIFY(expected > 22050 / 10);

        std::unique_ptr<SoundFileDecoder> whole = SoundFileDecoder::open(data, nullptr);
        QVERIFY(whole);
        QCOMPARE(whole->sampleRate(), 22050);
        QCOMPARE(whole->channelCount(), 1);
        const std::vector<float> pcm = decodeAll(*whole, 1 << 20);
        QCOMPARE(qint64(pcm.size()), expected);
        QVERIFY(whole->atEnd());
        QCOMPARE(whole->read(QByteArray(64, 0).data(), 64), 0);

        for (const qsizetype piece : { 4, 12, 1000, 1323 * 4 }) {
            std::unique_ptr<SoundFileDecoder> pieces = SoundFileDecoder::open(data, nullptr);
            QVERIFY(pieces);
            QVERIFY2(decodeAll(*pieces, piece) == pcm, qPrintable(QString::number(piece)));
        }
        std::unique_ptr<SoundFileDecoder> tiny = SoundFileDecoder::open(data, nullptr);
        QCOMPARE(tiny->read(QByteArray(3, 0).data(), 3), 0);
        QVERIFY(!tiny->atEnd());
    }

    void formats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("format"); // sox's options
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels"); // as the stream takes them
        QTest::newRow("WAV, 8 kHz mono")
            << u"a.wav"_s << QStringList { u"-r"_s, u"8000"_s } << 8000 << 1;
        QTest::newRow("WAV, 8-bit")
            << u"b.wav"_s << QStringList { u"-r"_s, u"11025"_s, u"-b"_s, u"8"_s } << 11025 << 1;
        QTest::newRow("WAV, float, 44.1 kHz stereo")
            << u"c.wav"_s
            << QStringList { u"-r"_s, u"44100"_s, u"-c"_s, u"2"_s, u"-e"_s, u"floating-point"_s }
            << 44100 << 2;
        QTest::newRow("WAV, four channels: mixed to mono")
            << u"d.wav"_s << QStringList { u"-r"_s, u"48000"_s, u"-c"_s, u"4"_s } << 48000 << 1;
        QTest::newRow("FLAC, 16 kHz mono")
            << u"e.flac"_s << QStringList { u"-r"_s, u"16000"_s } << 16000 << 1;
        QTest::newRow("FLAC, 96 kHz stereo, 24-bit")
            << u"f.flac"_s << QStringList { u"-r"_s, u"96000"_s, u"-c"_s, u"2"_s, u"-b"_s, u"24"_s }
            << 96000 << 2;
        QTest::newRow("Ogg Vorbis, 44.1 kHz stereo")
            << u"g.ogg"_s << QStringList { u"-r"_s, u"44100"_s, u"-c"_s, u"2"_s } << 44100 << 2;
    }

    // Words of other formats decode whole, at their own rate, as loud as they are.
    void formats()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, format);
        QFETCH(int, rate);
        QFETCH(int, channels);
        const QString path = makeWithSox(m_dir, name, format);
        QVERIFY(!path.isEmpty());
        QString error;
        std::unique_ptr<SoundFileDecoder> decoder = SoundFileDecoder::open(readAll(path), &error);
        QVERIFY2(decoder, qPrintable(error));
        QCOMPARE(decoder->sampleRate(), rate);
        QCOMPARE(decoder->channelCount(), channels);
        const std::vector<float> pcm = decodeAll(*decoder, 4096);
        QCOMPARE(qint64(pcm.size()), soxFrameCount(path) * channels);
        const float peak = peakOf(pcm);
        QVERIFY2(peak > 0.45f && peak < 0.55f, qPrintable(QString::number(peak)));
    }

    // Decoders side by side (one opened while the other is half read) each decode as alone.
    void decodersSideBySide()
    {
        const QString stereoPath
            = makeWithSox(m_dir, u"stereo.ogg"_s, { u"-r"_s, u"44100"_s, u"-c"_s, u"2"_s });
        QVERIFY(!stereoPath.isEmpty());
        const QByteArray mono = readAll(shipped(u"English/strawberry.ogg"_s));
        const QByteArray stereo = readAll(stereoPath);
        const std::vector<float> monoAlone
            = decodeAll(*SoundFileDecoder::open(mono, nullptr), 4096);
        const std::vector<float> stereoAlone
            = decodeAll(*SoundFileDecoder::open(stereo, nullptr), 4096);

        std::unique_ptr<SoundFileDecoder> first = SoundFileDecoder::open(mono, nullptr);
        QVERIFY(first);
        QByteArray half(qsizetype(monoAlone.size()) * 2, Qt::Uninitialized);
        const qsizetype got = first->read(half.data(), half.size());
        std::vector<float> monoTogether(reinterpret_cast<const float *>(half.constData()),
                                        reinterpret_cast<const float *>(half.constData())
                                            + got / 4);
        std::unique_ptr<SoundFileDecoder> second = SoundFileDecoder::open(stereo, nullptr);
        QVERIFY(second);
        QVERIFY(decodeAll(*second, 4096) == stereoAlone);
        second.reset();
        const std::vector<float> rest = decodeAll(*first, 4096);
        monoTogether.insert(monoTogether.end(), rest.begin(), rest.end());
        QVERIFY(monoTogether == monoAlone);
    }

    void headThenTail_data()
    {
        QTest::addColumn<QString>("name"); // a shipped word, or made by sox
        QTest::addColumn<QStringList>("format"); // sox's options
        QTest::addColumn<double>("silence"); // seconds of it before sox's tone
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<bool>("quietLead"); // frames before the first audible one
        QTest::newRow("shipped Ogg Vorbis, its lead-in")
            << u"English/sun.ogg"_s << QStringList() << 0.0 << false << true;
        QTest::newRow("Ogg Vorbis, 44.1 kHz stereo")
            << u"h.ogg"_s << QStringList { u"-r"_s, u"44100"_s, u"-c"_s, u"2"_s } << 0.0 << false
            << false;
        QTest::newRow("WAV, four channels: mixed to mono")
            << u"i.wav"_s << QStringList { u"-r"_s, u"48000"_s, u"-c"_s, u"4"_s } << 0.0 << false
            << false;
        QTest::newRow("FLAC, 16 kHz mono")
            << u"j.flac"_s << QStringList { u"-r"_s, u"16000"_s } << 0.0 << false << false;
        QTest::newRow("a word shorter than its head")
            << u"k.wav"_s << QStringList() << 0.0 << true << false;
        QTest::newRow("silence longer than a lead-in: only the first of it skipped")
            << u"l.wav"_s << QStringList { u"-r"_s, u"22050"_s } << 0.25 << false << true;
        QTest::newRow("Ogg Vorbis after 30 ms of silence")
            << u"m.ogg"_s << QStringList { u"-r"_s, u"22050"_s } << 0.03 << false << true;
    }

    // A word started from its head and continued by a decoder that skips the head gives,
    // sample for sample, the word decoded from its start, but for the quiet frames before its
    // first audible one: nothing heard lost, nothing twice. Those frames are all below the
    // audible level (at most a lead-in's worth of them) and the head begins at a loud one.
    void headThenTail()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, format);
        QFETCH(double, silence);
        QFETCH(bool, wholeWord);
        QFETCH(bool, quietLead);
        QByteArray data;
        if (wholeWord)
            data = wavBytes(22050, 1, PulseOutput::firstWriteMs / 2);
        else if (format.isEmpty())
            data = readAll(shipped(name));
        else
            data = readAll(makeWithSox(m_dir, name, format, silence));
        QVERIFY(!data.isEmpty());
        const std::vector<float> whole = decodeAll(*SoundFileDecoder::open(data, nullptr), 4096);

        const PulseWordStream stream;
        QString error;
        const WordHead head = stream.decodeHead(data, &error);
        QVERIFY2(head.isValid(), qPrintable(error));
        QCOMPARE(head.wholeWord, wholeWord);
        const qsizetype lead = head.leadFrames;
        const qsizetype mostLead = qsizetype(head.rate) * SoundFileDecoder::quietStartMostMs / 1000;
        QVERIFY2(quietLead ? lead > 1 : lead <= 1, qPrintable(QString::number(lead)));
        QVERIFY(lead <= mostLead);
        const auto wholeAt = [&](qsizetype frame) { return whole.begin() + frame * head.channels; };
        QVERIFY(std::all_of(whole.begin(), wholeAt(lead), [](float sample) {
            return std::abs(sample) <= SoundFileDecoder::audibleLevel;
        }));
        if (silence * 1000 > SoundFileDecoder::quietStartMostMs)
            QCOMPARE(lead, mostLead);
        else
            QVERIFY(std::any_of(wholeAt(lead), wholeAt(lead + 1), [](float sample) {
                return std::abs(sample) > SoundFileDecoder::audibleLevel;
            }));
        const qsizetype headFrames
            = qsizetype(PulseOutput::bytesFor(head.rate, head.channels, PulseOutput::firstWriteMs))
            / (4 * head.channels);
        QCOMPARE(head.frames(),
                 wholeWord ? qsizetype(whole.size()) / head.channels - lead : headFrames);

        std::unique_ptr<SoundFileDecoder> tail = SoundFileDecoder::open(data, nullptr);
        QCOMPARE(tail->skipFrames(lead + head.frames()), lead + head.frames());
        const auto first = reinterpret_cast<const float *>(head.samples.constData());
        std::vector<float> joined(first, first + head.samples.size() / 4);
        const std::vector<float> rest = decodeAll(*tail, 1000);
        joined.insert(joined.end(), rest.begin(), rest.end());
        QVERIFY(std::equal(joined.begin(), joined.end(), wholeAt(lead), whole.end()));
    }

    // A sound played without a head skips the same quiet start, then reads on as before.
    void quietStartSkippedByTheDecoder()
    {
        const QByteArray data
            = readAll(makeWithSox(m_dir, u"n.wav"_s, { u"-r"_s, u"22050"_s }, 0.02));
        const std::vector<float> whole = decodeAll(*SoundFileDecoder::open(data, nullptr), 4096);
        std::unique_ptr<SoundFileDecoder> decoder = SoundFileDecoder::open(data, nullptr);
        const qsizetype skipped = decoder->skipQuietStart(22050);
        const qsizetype silence = 441; // 20 ms, then the sine (whose first sample may be 0)
        QVERIFY2(skipped == silence || skipped == silence + 1,
                 qPrintable(QString::number(skipped)));
        QVERIFY(decoder->skipQuietStart(22050) == 0); // once, before the first read
        const std::vector<float> rest = decodeAll(*decoder, 7);
        QVERIFY(std::equal(rest.begin(), rest.end(), whole.begin() + skipped, whole.end()));
    }

    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<qint64>("mostFrames"); // what a file that opens may decode at most
        const QByteArray word = readAll(shipped(u"English/strawberry.ogg"_s));
        const qint64 wordFrames = soxFrameCount(shipped(u"English/strawberry.ogg"_s));
        const qsizetype audio = pageStart(word, 2); // the headers take the first two pages
        QVERIFY(audio > 0);
        const qint64 wavFrames = 8000 * 200 / 1000;

        QTest::newRow("empty") << QByteArray() << false << qint64(0);
        QByteArray random(4096, Qt::Uninitialized);
        QRandomGenerator(20240611).fillRange(reinterpret_cast<quint32 *>(random.data()), 1024);
        QTest::newRow("random bytes") << random << false << qint64(0);
        QTest::newRow("WAV header only") << wavBytes().left(44) << true << qint64(0);
        QTest::newRow("WAV whose header claims more data")
            << wavWith(40, 0x7ffffff0, 4) << true << wavFrames;
        QTest::newRow("WAV whose RIFF size lies") << wavWith(4, 12, 4) << true << wavFrames;
        QTest::newRow("WAV cut in its data")
            << wavBytes(8000, 1, 200).left(44 + 1001) << true << qint64(500);
        QTest::newRow("WAV at 0 Hz") << wavWith(24, 0, 4) << false << qint64(0);
        QTest::newRow("WAV at 500 Hz") << wavWith(24, 500, 4) << false << qint64(0);
        QTest::newRow("WAV of 0 channels") << wavWith(22, 0, 2) << false << qint64(0);
        QTest::newRow("Ogg cut to 200 bytes") << word.left(200) << false << qint64(0);
        QTest::newRow("Ogg signature, then noise")
            << QByteArray("OggS" + QByteArray(300, '\x5a')) << false << qint64(0);
        QTest::newRow("Ogg cut in the setup header")
            << word.left(audio - 100) << false << qint64(0);
        QByteArray foreign = word;
        foreign.replace(foreign.indexOf("\x01vorbis"), 7, "\x01vorbiz");
        QTest::newRow("Ogg, but not Vorbis") << foreign << false << qint64(0);
        QTest::newRow("Ogg headers only") << word.left(audio) << true << qint64(0);
        QTest::newRow("Ogg cut in the audio")
            << word.left(audio + (word.size() - audio) / 2) << true << wordFrames;
        QByteArray noisy = word;
        for (qsizetype i = audio + 60; i < noisy.size(); i += 37)
            noisy[i] = char(noisy[i] ^ 0x5a);
        QTest::newRow("Ogg audio damaged") << noisy << true << wordFrames;
        QByteArray lying = word;
        const qsizetype last = lying.lastIndexOf("OggS");
        lying.replace(last + 6, 8, QByteArray(8, '\x7f')); // the end far beyond the data
        QTest::newRow("Ogg whose last page claims a huge length") << lying << true << wordFrames;
        QTest::newRow("Ogg with a page repeated")
            << word.left(audio) + word.mid(audio, 200) + word.mid(audio) << true << wordFrames;
    }

    // Damaged data either does not open, with a reason, or decodes no more than is there, at
    // most full scale, and ends instead of hanging or crashing.
    void damagedFile()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, opens);
        QFETCH(qint64, mostFrames);
        QString error;
        std::unique_ptr<SoundFileDecoder> decoder = SoundFileDecoder::open(data, &error);
        QCOMPARE(decoder != nullptr, opens);
        if (!decoder) {
            QVERIFY(!error.isEmpty());
            return;
        }
        const std::vector<float> pcm = decodeAll(*decoder, 4096);
        QVERIFY2(qint64(pcm.size()) <= mostFrames * decoder->channelCount(),
                 qPrintable(QString::number(pcm.size())));
        QVERIFY(peakOf(pcm) <= 1.f);
        QVERIFY(decoder->atEnd());
    }

    void damagedWordSkipped_data() { damagedFile_data(); }

    // A word the stream cannot decode, picked up twice in a row, is skipped each time with a
    // line in the log, and the next good word is spoken.
    void damagedWordSkipped()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, opens);
        resetDataFolders();
        writeFile(soundsFolder() + u"t.soundtheme"_s, R"(<soundtheme name="T">
  <sound name="Red" file="T/red.word"/><sound name="Blue" file="T/blue.wav"/></soundtheme>)");
        writeFile(soundsFolder() + u"T/red.word"_s, data);
        writeFile(soundsFolder() + u"T/blue.wav"_s, wavBytes());
        FakeSpeechHost host;
        SpeechPlayer player(&host);
        QVERIFY(player.loadLanguage(u"t.soundtheme"_s));
        QSignalSpy words(&player, &SpeechPlayer::wordStarted);
        for (int pickUp = 0; pickUp < 2; ++pickUp) {
            if (!opens)
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression(u"^Speech: skipped .*/T/red\\.word: "_s));
            player.play(u"Red"_s);
        }
        QCOMPARE(words.size(), opens ? 2 : 0);
        player.play(u"Blue"_s);
        QCOMPARE(words.size(), opens ? 3 : 1);
        QCOMPARE(words.last().at(0).toString(), soundsFolder() + u"T/blue.wav"_s);
        // Whatever was given to the stream, with no server it is silent.
        QVERIFY(!player.isReady());
        QTRY_VERIFY(!player.isSpeaking());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSoundFileDecoder)
#include "tst_soundfiledecoder.moc"
