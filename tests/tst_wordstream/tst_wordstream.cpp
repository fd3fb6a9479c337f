// SPDX-License-Identifier: GPL-3.0-or-later
// The words' stream on a private PulseAudio server with a null sink, driven from this thread
// as the window drives it while the stream's own thread decodes: words cut off over and over,
// streams of other formats opened between them, damaged words, a server that hangs.
#include "nullsinkserver.h"
#include "pulsewordstream.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

private:
    NullSinkServer m_server;
    QByteArray m_long;
    QByteArray m_short;
};

QTEST_GUILESS_MAIN(TestWordStream)
#include "tst_wordstream.moc"
