// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game codec without a window: the bytes it writes are the format's, and what it
// reads it writes back byte for byte.
#include "capturedlog.h"
#include "savedgame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The byte order is fixed whatever the host: be32(8) is 00 00 00 08. The explicit length of 4
// keeps the zero bytes, where a constructor taking only the pointer would stop at the first.
QByteArray be32(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray beDouble(double value)
{
    quint64 bits = 0;
    // Copies the bit pattern rather than converting the number, so 1.0 becomes 3F F0 followed by
    // six zero bytes.
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToBigEndian(bits, bytes);
    return QByteArray(bytes, 8);
}

// A QString as QDataStream writes it: its length in bytes, then UTF-16 big-endian.
QByteArray utf16(const QString &text)
{
    // size() counts UTF-16 units, two bytes each: "fish" gets a length of 8, then 00 66 00 69 00
    // 73 00 68.
    QByteArray bytes = be32(quint32(text.size() * 2));
    for (QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

// A file that can't be opened gives the same empty array as an empty one; either way the
// comparison with non-empty expected bytes fails.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QTest runs each private slot as a test, except that refusalSaysWhy_data() supplies the rows for
// refusalSaysWhy(). Every test works in its own QTemporaryDir, so none depends on files left by
// another.
class TestDataCodec : public QObject
{
    Q_OBJECT

private slots:
    void writesTheFormat()
    {
        QTemporaryDir dir;
        SavedGame game;
        game.gameboard = QStringLiteral("ocean.theme");
        game.items = { { QPointF(3.625, -7.5), QStringLiteral("fish"), 2 },
                       { QPointF(100, 60), QStringLiteral("crab"), 1 } };
        const QString path = dir.filePath(QStringLiteral("board.stickface"));
        QVERIFY(SavedGameCodec::write(path, game));
        // Built by hand, not through the codec, so a mistake shared by write and read still shows.
        // Each picture is x, y, name, depth, with the integer depth stored as a double; no count
        // precedes the pictures.
        const QByteArray expected = utf16(QStringLiteral("StickafaceSaveGameV4"))
            + utf16(QStringLiteral("ocean.theme")) + beDouble(3.625) + beDouble(-7.5)
            + utf16(QStringLiteral("fish")) + beDouble(2) + beDouble(100) + beDouble(60)
            + utf16(QStringLiteral("crab")) + beDouble(1);
        QCOMPARE(readAll(path), expected);

        SavedGame read;
        QCOMPARE(SavedGameCodec::read(path, read), LoadResult::Ok);
        QCOMPARE(read.gameboard, game.gameboard);
        QCOMPARE(read.items, game.items);
        QVERIFY(!read.positionsInPixels);
        const QString again = dir.filePath(QStringLiteral("again.stickface"));
        QVERIFY(SavedGameCodec::write(again, read));
        QCOMPARE(readAll(again), expected);
    }

    // A failed read leaves what it was given as it was.
    void failedReadChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cut.stickface"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Header and gameboard are whole, but the only picture stops after its x. The failure thus
        // comes after "a.theme" could have been read, which is what makes the check for
        // "kept.theme" below meaningful.
        file.write(utf16(QStringLiteral("StickafaceSaveGameV4")) + utf16(QStringLiteral("a.theme"))
                   + beDouble(1));
        // Flushes the buffered bytes, so that the codec sees them when it opens the path itself.
        file.close();
        SavedGame game;
        game.gameboard = QStringLiteral("kept.theme");
        QCOMPARE(SavedGameCodec::read(path, game), LoadResult::Failed);
        QCOMPARE(game.gameboard, QStringLiteral("kept.theme"));
        QVERIFY(game.items.isEmpty());
    }

    // A refused file says why: through errorString, and in one line of blipbuddy.data that
    // names it.
    void refusalSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind"); // "file", "large", "missing" or "folder"
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("reason");
        const QByteArray head = utf16(QStringLiteral("StickafaceSaveGameV4"));
        const QByteArray name = utf16(QStringLiteral("a.theme"));
        // Lacks the closing depth: a row that wants a whole picture must append one more double.
        const QByteArray record = beDouble(1) + beDouble(2) + utf16(QStringLiteral("red"));
        const QString file = QStringLiteral("file");
        const int failed = int(LoadResult::Failed);
        QTest::newRow("empty file") << QByteArray() << file << failed << u"empty file"_s;
        // Twenty bytes are the 4-byte length, which claims 40, and only 16 bytes of text.
        QTest::newRow("header cut short")
            << head.left(20) << file << failed << u"its header claims more bytes than it has"_s;
        QTest::newRow("another header") << utf16(QStringLiteral("Foo")) + name << file << failed
                                        << u"saved game header is 'Foo', no version of one"_s;
        QTest::newRow("long header, shown short")
            << utf16(QString(500, u'x')) << file << failed
            << u"saved game header is '"_s + QString(40, u'x') + u"...', no version"_s;
        QTest::newRow("an old version")
            << utf16(QStringLiteral("StickafaceSaveGameV1")) + name << file
            << int(LoadResult::OldVersion)
            << u"saved game of version 1; this program reads 2 to %1"_s.arg(
                   SavedGameCodec::newestVersion);
        QTest::newRow("a newer version")
            << utf16(QStringLiteral("StickafaceSaveGameV%1").arg(SavedGameCodec::newestVersion + 1))
                + name
            << file << int(LoadResult::NewerVersion)
            << u"saved game of version %1; this program reads 2 to %2"_s
                   .arg(SavedGameCodec::newestVersion + 1)
                   .arg(SavedGameCodec::newestVersion);
        QTest::newRow("header only") << head << file << failed << u"names no gameboard"_s;
        // The first picture is complete with its depth of 3. The second has 10 bytes, all of x and
        // two of y, so the reason counts pictures from 1.
        QTest::newRow("second picture cut short")
            << head + name + record + beDouble(3) + record.left(10) << file << failed
            << u"picture 2: cut short"_s;
        // The record is complete and 1e300 is a finite double, so only its size can be the ground
        // for refusal.
        QTest::newRow("position out of range") << head + name + beDouble(1e300) + beDouble(2)
                + utf16(QStringLiteral("red"))
                + beDouble(3) << file << failed << u"picture 1: position or depth out of range"_s;
        // The sizes are spelled out here, while the test makes the file from maximumFileSize + 1;
        // changing that limit means changing this text too.
        QTest::newRow("too large") << QByteArray() << u"large"_s << failed
                                   << u"file too large (16777217 bytes, at most 16777216)"_s;
        QTest::newRow("no such file")
            << QByteArray() << u"missing"_s << failed << u"no such file"_s;
        QTest::newRow("a folder") << QByteArray() << u"folder"_s << failed
                                  << u"a folder, not a file"_s;
    }

    void refusalSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(int, result);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("refused.stickface"));
        // A folder takes the file's own name; for "missing" nothing is created at all.
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        if (kind == QLatin1String("file") || kind == QLatin1String("large")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            // Growing the file by resize avoids building 16 MB in memory. The file closes at the
            // end of this block, before the read.
            if (kind == QLatin1String("large"))
                QVERIFY(file.resize(SavedGameCodec::maximumFileSize + 1));
        }
        const CapturedLog log;
        SavedGame game;
        QString why;
        QCOMPARE(int(SavedGameCodec::read(path, game, &why)), result);
        // Rows may give just part of the message, as "no version" does for the long header.
        QVERIFY2(why.contains(reason), qPrintable(why));
        // Comparing the whole list also catches a second line, or a logged reason that differs
        // from errorString.
        QCOMPARE(log.lines(),
                 QStringList { u"blipbuddy.data: Cannot use "_s + path + u": "_s + why });
    }
};

QTEST_GUILESS_MAIN(TestDataCodec)
#include "tst_datacodec.moc"
