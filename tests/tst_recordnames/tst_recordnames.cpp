// SPDX-License-Identifier: GPL-3.0-or-later
// "Record Names...": a name recorded from the sound server's microphone (a pipe source of a
// private PulseAudio server, fed a known word) becomes a language of its own, trimmed and as
// loud as the shipped words, which the game then speaks; a microphone that is absent, muted or
// taken away gets a message and writes nothing.
#include "filetestsupport.h"
#include "nullsinkserver.h"
#include "ownlanguage.h"
#include "recordnamesdialog.h"
#include "soundtheme.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"
#include "windowfixture.h"
#include "wordshaping.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

using namespace TestSupport;
using namespace FileTestSupport;
using namespace Qt::StringLiterals;

namespace {

constexpr int rate = 48000;
constexpr int wordMs = 400;

// Silence, a word of wordMs (a tone that rises and falls), silence: float samples.
QByteArray knownWord()
{
    QByteArray bytes;
    auto put = [&bytes](float value) { bytes.append(reinterpret_cast<const char *>(&value), 4); };
    for (int i = 0; i < rate * 3 / 10; ++i)
        put(0.f);
    const int length = rate * wordMs / 1000;
    for (int i = 0; i < length; ++i)
        put(float(0.3 * std::sin(2 * M_PI * 300 * i / rate) * std::sin(M_PI * (i + 0.5) / length)
                  + 0.0));
    for (int i = 0; i < rate * 3 / 10; ++i)
        put(0.f);
    return bytes;
}

QPushButton *buttonOf(QWidget *dialog, const QString &text)
{
    const auto buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QString statusOf(QWidget *dialog)
{
    return dialog->findChild<QLabel *>(u"status"_s)->text();
}

} // namespace

class TestRecordNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        isolateSettings();
        const QStringList missing = NullSinkServer::missingTools();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
        const QString error = m_server.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void cleanupTestCase() { m_server.stop(); }

    void init()
    {
        resetToFixtureGameboards();
        clearOwnFolders();
        writeFile(soundsFolder() + u"fixture.soundtheme"_s,
                  "<soundtheme name=\"Fixture\" lang=\"en\">"
                  "<sound name=\"Red\" file=\"Fixture/red.wav\" text=\"red\"/>"
                  "<sound name=\"Blue\" file=\"Fixture/blue.wav\" text=\"blue\"/></soundtheme>");
        writeFile(soundsFolder() + u"Fixture/red.wav"_s, wavBytes());
        writeFile(soundsFolder() + u"Fixture/blue.wav"_s, wavBytes());
        QVERIFY(addMicrophone());
        qunsetenv("PULSE_SOURCE");
    }
    void cleanup() { removeMicrophone(); }

    // The word fed to the microphone is kept trimmed to its length, at the shipped words'
    // loudness, as FLAC; the game speaks it and names the picture with the words typed.
    void recordsAName()
    {
        TopLevel window;
        speechEntry(window, u"&Fixture"_s)->trigger();
        QStringList seen;
        runDialog(window, [this, &seen](QWidget *dialog) {
            dialog->findChild<QLineEdit *>()->setText(u"Grandma"_s);
            QLineEdit *words = dialog->findChildren<QLineEdit *>().at(1);
            QCOMPARE(words->text(), u"red"_s);
            words->setText(u"big red"_s);
            emit words->textEdited(words->text());
            recordWord(dialog, true);
            seen.append(statusOf(dialog));
            buttonOf(dialog, u"&Save the Language"_s)->click();
        });
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().startsWith(u"Recorded."_s), qPrintable(seen.first()));
        const QString flac = userSoundsFolder() + u"Grandma/Red.flac"_s;
        QVERIFY(QFile::exists(userSoundsFolder() + u"Grandma.soundtheme"_s));
        // It decodes, and is the word's length give or take 50 ms.
        const double seconds
            = NullSinkServer::run(u"soxi"_s, { u"-D"_s, flac }).trimmed().toDouble();
        QVERIFY2(std::abs(seconds - wordMs / 1000.0) < 0.05, qPrintable(QString::number(seconds)));
        // Spoken in the new language, which the Speech menu shows and has chosen.
        QAction *grandma = speechEntry(window, u"&Grandma"_s);
        QVERIFY(grandma && grandma->isChecked());
        QSignalSpy words(window.findChild<SpeechPlayer *>(), &SpeechPlayer::wordStarted);
        window.playSound(u"Red"_s);
        QCOMPARE(words.size(), 1);
        QCOMPARE(words.first().first().toString(), flac);
        QCOMPARE(window.pictureName(u"Red"_s), u"Big red"_s);
        // A picture without a recording speaks the language it was made from.
        window.playSound(u"Blue"_s);
        QCOMPARE(words.last().first().toString(), soundsFolder() + u"Fixture/blue.wav"_s);
    }

    // A full disk as the language is saved: a message, and no sound theme naming a file that
    // is not whole.
    void fullDisk()
    {
        TopLevel window;
        speechEntry(window, u"&Fixture"_s)->trigger();
        QString status;
        runDialog(window, [&](QWidget *dialog) {
            dialog->findChild<QLineEdit *>()->setText(u"Grandma"_s);
            recordWord(dialog, true);
            FileSizeLimit limit(1024);
            QVERIFY(limit.isActive());
            buttonOf(dialog, u"&Save the Language"_s)->click();
            status = statusOf(dialog);
        });
        QVERIFY2(status.contains(u"could not be written"_s), qPrintable(status));
        QVERIFY(!QFile::exists(userSoundsFolder() + u"Grandma.soundtheme"_s));
        QVERIFY(!QFile::exists(userSoundsFolder() + u"Grandma/Red.flac"_s));
        QVERIFY(!speechEntry(window, u"&Grandma"_s));
    }

    // Two games saving a language of one name at once: the sound theme is whole either way.
    void twoGamesAtOnce()
    {
        const std::optional<SoundTheme> base
            = SoundTheme::read(soundsFolder() + u"fixture.soundtheme"_s);
        QVERIFY(base);
        const QList<OwnLanguage::Word> words { { u"Red"_s, u"red"_s, wavBytes(48000, 1, 300) } };
        for (int round = 0; round < 10; ++round) {
            std::thread other(
                [&] { OwnLanguage::write(userSoundsFolder(), u"Grandma"_s, *base, words); });
            OwnLanguage::write(userSoundsFolder(), u"Grandma"_s, *base, words);
            other.join();
            const std::optional<SoundTheme> written
                = SoundTheme::read(userSoundsFolder() + u"Grandma.soundtheme"_s);
            QVERIFY(written);
            QCOMPARE(written->fileFor(u"Red"_s), u"Grandma/Red.flac"_s);
            QCOMPARE(readAll(userSoundsFolder() + u"Grandma/Red.flac"_s), words.first().recording);
        }
    }

    // Trimming and loudness of a known signal.
    void shapesAWord()
    {
        QList<float> samples;
        const QByteArray bytes = knownWord();
        for (qsizetype i = 0; i < bytes.size(); i += 4)
            samples.append(*reinterpret_cast<const float *>(bytes.constData() + i));
        const QList<float> word = WordShaping::trimmed(samples, rate);
        QVERIFY(std::abs(word.size() - rate * wordMs / 1000) < rate / 20);
        const double loudness = WordShaping::loudness(WordShaping::normalised(word, rate), rate);
        QVERIFY2(std::abs(loudness - WordShaping::targetLoudness) < 0.5,
                 qPrintable(QString::number(loudness)));
        QCOMPARE(WordShaping::trimmed(QList<float>(rate, 0.f), rate), QList<float>());
    }

    // Each fault of the microphone: a message, and no language written.
    void microphoneFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("absent") << u"absent"_s << u"No microphone was found"_s;
        QTest::newRow("muted") << u"muted"_s << u"muted"_s;
        QTest::newRow("taken away") << u"taken away"_s << u"went away"_s;
        QTest::newRow("silent") << u"silent"_s << u"Nothing was heard"_s;
        QTest::newRow("no sound server") << u"no server"_s << u"cannot be reached"_s;
    }
    void microphoneFaults()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        if (fault == u"absent"_s)
            qputenv("PULSE_SOURCE", "no_such_microphone");
        if (fault == u"muted"_s)
            NullSinkServer::run(u"pactl"_s, { u"set-source-mute"_s, u"mic"_s, u"1"_s });
        const QByteArray server = qgetenv("PULSE_SERVER");
        const auto restoreServer = qScopeGuard([&server] { qputenv("PULSE_SERVER", server); });
        if (fault == u"no server"_s)
            qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        TopLevel window;
        speechEntry(window, u"&Fixture"_s)->trigger();
        QStringList seen;
        runDialog(window, [&](QWidget *dialog) {
            dialog->findChild<QLineEdit *>()->setText(u"Grandma"_s);
            buttonOf(dialog, u"&Record"_s)->click();
            QTest::qWait(400);
            if (fault == u"taken away"_s) {
                removeMicrophone();
                QTest::qWait(300);
            }
            if (buttonOf(dialog, u"S&top"_s)->isEnabled())
                buttonOf(dialog, u"S&top"_s)->click();
            seen.append(statusOf(dialog));
            buttonOf(dialog, u"&Save the Language"_s)->click();
            seen.append(statusOf(dialog));
            dialog->close();
        });
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen.first().contains(message), qPrintable(seen.first()));
        QVERIFY2(seen.last().contains(u"record at least one"_s), qPrintable(seen.last()));
        QVERIFY(!QFile::exists(userSoundsFolder() + u"Grandma.soundtheme"_s));
    }

private:
    // Opens Record Names through its menu entry and runs steps in the dialog's own loop.
    void runDialog(TopLevel &window, const std::function<void(QWidget *)> &steps)
    {
        ModalCatcher catcher;
        bool ran = false;
        catcher.dialogHandler = [&](QWidget *modal) {
            auto dialog = qobject_cast<RecordNamesDialog *>(modal);
            if (!dialog || ran)
                return;
            ran = true;
            QTimer::singleShot(0, dialog, [dialog, &steps] {
                steps(dialog);
                if (dialog->isVisible())
                    dialog->reject();
            });
        };
        actionNamed(window, u"&Record Names..."_s)->trigger();
        QVERIFY(ran);
    }

    // Records the known word: Record, then the word into the pipe once the stream is up.
    void recordWord(QWidget *dialog, bool feed)
    {
        buttonOf(dialog, u"&Record"_s)->click();
        QTest::qWait(400);
        if (feed) {
            const int fd = ::open(QFile::encodeName(m_pipe).constData(), O_WRONLY | O_NONBLOCK);
            QVERIFY(fd >= 0);
            const QByteArray word = knownWord();
            qsizetype written = 0;
            QElapsedTimer clock;
            clock.start();
            while (written < word.size() && clock.elapsed() < 5000) {
                const ssize_t n
                    = ::write(fd, word.constData() + written, size_t(word.size() - written));
                if (n > 0)
                    written += n;
                else
                    QTest::qWait(5);
            }
            ::close(fd);
            QCOMPARE(written, word.size());
        }
        QTest::qWait(500);
        buttonOf(dialog, u"S&top"_s)->click();
    }

    bool addMicrophone()
    {
        m_pipe = m_dir.filePath(u"mic.pipe"_s);
        QFile::remove(m_pipe);
        const QString id
            = NullSinkServer::run(u"pactl"_s,
                                  { u"load-module"_s, u"module-pipe-source"_s, u"source_name=mic"_s,
                                    u"file="_s + m_pipe, u"format=float32le"_s, u"rate=48000"_s,
                                    u"channels=1"_s })
                  .trimmed();
        m_module = id;
        NullSinkServer::run(u"pactl"_s, { u"set-default-source"_s, u"mic"_s });
        return !id.isEmpty() && id.toInt() >= 0;
    }
    void removeMicrophone()
    {
        if (!m_module.isEmpty())
            NullSinkServer::run(u"pactl"_s, { u"unload-module"_s, m_module });
        m_module.clear();
    }

    NullSinkServer m_server;
    QTemporaryDir m_dir;
    QString m_pipe;
    QString m_module;
};

QTEST_MAIN(TestRecordNames)
#include "tst_recordnames.moc"
