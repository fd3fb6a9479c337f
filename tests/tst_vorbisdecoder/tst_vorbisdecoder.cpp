// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own Ogg Vorbis decoder on shipped recordings and on damaged, cut and foreign
// files, and which player the speech player gives each of them to.
#include "fakespeechhost.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "vorbisdecoder.h"

#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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

// Every sample, read in pieces of the given size (bounded, so that a decoder that never
// ends fails instead of hanging).
QByteArray decodeAll(VorbisDecoder &decoder, qsizetype piece)
{
    QByteArray pcm;
    QByteArray buffer(piece, Qt::Uninitialized);
    for (int reads = 0; reads < 10000000 && pcm.size() < 64 * 1024 * 1024; ++reads) {
        const qsizetype got = decoder.read(buffer.data(), buffer.size());
        if (got == 0)
            break;
        pcm.append(buffer.constData(), got);
    }
    return pcm;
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

// The samples in a file, as sox (through libvorbisfile) counts them.
qint64 soxSampleCount(const QString &path)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), { QStringLiteral("--i"), QStringLiteral("-s"), path });
    if (!sox.waitForFinished(10000) || sox.exitCode() != 0)
        return -1;
    return sox.readAllStandardOutput().trimmed().toLongLong();
}

QString makeWithSox(const QTemporaryDir &dir, const QString &name, const QStringList &format)
{
    const QString path = dir.filePath(name);
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              QStringList { u"-n"_s } + format
                  + QStringList { path, u"synth"_s, u"0.5"_s, u"sine"_s, u"440"_s });
    if (!sox.waitForFinished(10000) || sox.exitCode() != 0)
        return {};
    return path;
}

} // namespace

class TestVorbisDecoder : public QObject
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
    // size of the pieces it is read in.
    void shippedWord()
    {
        QFETCH(QString, file);
        const QByteArray data = readAll(shipped(file));
        QVERIFY2(!data.isEmpty(), qPrintable(shipped(file)));
        const qint64 expected = soxSampleCount(shipped(file));
        QVERIFY(expected > 22050 / 10);

        std::unique_ptr<VorbisDecoder> whole = VorbisDecoder::open(data);
        QVERIFY(whole);
        QCOMPARE(whole->sampleRate(), 22050);
        QCOMPARE(whole->channelCount(), 1);
        const QByteArray pcm = decodeAll(*whole, 1 << 20);
        QCOMPARE(pcm.size(), expected * 2);
        QVERIFY(whole->atEnd());
        QCOMPARE(whole->read(QByteArray(64, 0).data(), 64), 0);

        for (const qsizetype piece : { 2, 6, 1000, 1323 }) {
            std::unique_ptr<VorbisDecoder> pieces = VorbisDecoder::open(data);
            QVERIFY(pieces);
            QVERIFY2(decodeAll(*pieces, piece) == pcm, qPrintable(QString::number(piece)));
        }
    }

    // Decoders of different setups side by side (the stereo word replaces the shared
    // codebooks while the mono one is half read) each decode as they do alone.
    void setupsSideBySide()
    {
        const QString stereoPath
            = makeWithSox(m_dir, u"stereo.ogg"_s, { u"-r"_s, u"44100"_s, u"-c"_s, u"2"_s });
        QVERIFY(!stereoPath.isEmpty());
        const QByteArray mono = readAll(shipped(u"English/strawberry.ogg"_s));
        const QByteArray stereo = readAll(stereoPath);

        std::unique_ptr<VorbisDecoder> alone = VorbisDecoder::open(mono);
        QVERIFY(alone);
        const QByteArray monoAlone = decodeAll(*alone, 4096);
        alone.reset();
        std::unique_ptr<VorbisDecoder> stereoFirst = VorbisDecoder::open(stereo);
        QVERIFY(stereoFirst);
        const QByteArray stereoAlone = decodeAll(*stereoFirst, 4096);
        stereoFirst.reset();

        std::unique_ptr<VorbisDecoder> first = VorbisDecoder::open(mono);
        QVERIFY(first);
        QByteArray monoTogether;
        QByteArray buffer(monoAlone.size() / 2, Qt::Uninitialized);
        monoTogether.append(buffer.constData(), first->read(buffer.data(), buffer.size()));
        std::unique_ptr<VorbisDecoder> second = VorbisDecoder::open(stereo);
        QVERIFY(second);
        QCOMPARE(second->sampleRate(), 44100);
        QCOMPARE(second->channelCount(), 2);
        QVERIFY(decodeAll(*second, 4096) == stereoAlone);
        second.reset();
        monoTogether += decodeAll(*first, 4096);
        QVERIFY(monoTogether == monoAlone);
    }

    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("opens");
        const QByteArray word = readAll(shipped(u"English/strawberry.ogg"_s));
        const qsizetype audio = pageStart(word, 2); // the headers take the first two pages
        QVERIFY(audio > 0);

        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not Ogg (WAV)") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) << false;
        QTest::newRow("Ogg signature, then noise")
            << QByteArray("OggS" + QByteArray(300, '\x5a')) << false;
        QTest::newRow("cut in the first header") << word.left(40) << false;
        QTest::newRow("cut in the setup header") << word.left(audio - 100) << false;
        QByteArray foreign = word;
        foreign.replace(foreign.indexOf("\x01vorbis"), 7, "\x01vorbiz");
        QTest::newRow("Ogg, but not Vorbis") << foreign << false;

        QTest::newRow("headers only") << word.left(audio) << true;
        QTest::newRow("cut in the audio") << word.left(audio + (word.size() - audio) / 2) << true;
        QByteArray noisy = word;
        for (qsizetype i = audio + 60; i < noisy.size(); i += 37)
            noisy[i] = char(noisy[i] ^ 0x5a);
        QTest::newRow("audio damaged") << noisy << true;
        QByteArray lying = word;
        const qsizetype last = lying.lastIndexOf("OggS");
        lying.replace(last + 6, 8, QByteArray(8, '\x7f')); // the end far beyond the data
        QTest::newRow("last page claims a huge length") << lying << true;
        QTest::newRow("a page repeated")
            << word.left(audio) + word.mid(audio, 200) + word.mid(audio) << true;
    }

    // Damaged data opens only when its headers are whole, and decodes no more than the whole
    // word, ending instead of hanging or crashing.
    void damagedFile()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, opens);
        const qsizetype whole = 2 * soxSampleCount(shipped(u"English/strawberry.ogg"_s));
        std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::open(data);
        QCOMPARE(decoder != nullptr, opens);
        if (!decoder)
            return;
        const QByteArray pcm = decodeAll(*decoder, 4096);
        QVERIFY2(pcm.size() <= whole, qPrintable(QString::number(pcm.size())));
        QVERIFY(decoder->atEnd());
    }

    void routeOfAWord_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("decoded");
        const QByteArray word = readAll(shipped(u"English/sun.ogg"_s));
        QTest::newRow("Ogg Vorbis") << word << true;
        QTest::newRow("Ogg Vorbis, audio cut") << word.left(word.size() * 3 / 4) << true;
        QTest::newRow("Ogg Vorbis, headers cut") << word.left(60) << false;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("WAV") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) << false;
    }

    // Files the game's decoder opens are spoken through its stream and never reach the media
    // player; any other file goes to the media player, as it always did.
    void routeOfAWord()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, decoded);
        resetDataFolders();
        writeFile(soundsFolder() + u"t.soundtheme"_s,
                  R"(<soundtheme name="T"><sound name="Red" file="T/red.word"/></soundtheme>)");
        writeFile(soundsFolder() + u"T/red.word"_s, content);
        FakeSpeechHost host;
        SpeechPlayer player(&host);
        QVERIFY(player.loadLanguage(u"t.soundtheme"_s));
        QSignalSpy words(&player, &SpeechPlayer::wordStarted);
        player.play(u"Red"_s);
        QCOMPARE(words.size(), 1);
        QCOMPARE(words.first().at(0).toString(), soundsFolder() + u"T/red.word"_s);
        QCOMPARE(words.first().at(1).toBool(), decoded);
        const QUrl source = player.mediaObject()->source();
        QCOMPARE(source.isEmpty(), decoded);
        // Whatever was given to the stream, with no server it is silent.
        QVERIFY(!player.isReady());
        QTRY_VERIFY(!player.isSpeaking());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestVorbisDecoder)
#include "tst_vorbisdecoder.moc"
