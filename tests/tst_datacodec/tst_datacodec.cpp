// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game codec without a window: the bytes it writes are the format's, and what it
// reads it writes back byte for byte.
#include "savedgame.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>

namespace {

// Builds the expected file bytes by hand, from big-endian numbers and length-prefixed text, so the
// codec is checked against the layout itself and not merely against its own reader. One test
// writes a board, compares the file with those bytes, reads it back and writes it again to the
// same bytes. The other hands the reader a file that ends inside an item and checks that the
// caller's game keeps its values.
QByteArray be32(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray beDouble(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToBigEndian(bits, bytes);
    return QByteArray(bytes, 8);
}

// A QString as QDataStream writes it: its length in bytes, then UTF-16 big-endian.
QByteArray utf16(const QString &text)
{
    // The length counts bytes, two for each UTF-16 unit: "fish" gives 8, then 8 bytes of text, 12
    // in all.
    QByteArray bytes = be32(quint32(text.size() * 2));
    for (QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

// A file that cannot be opened reads as empty, which cannot equal the expected bytes, so the
// comparison fails there.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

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
        // No item count is stored: the items follow the gameboard name until the file ends, and an
        // item's whole number goes out as a double too.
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
        // The gameboard name is complete but the item stops after its first coordinate, so a
        // reader that filled in the game as it went would leave "a.theme" behind.
        file.write(utf16(QStringLiteral("StickafaceSaveGameV4")) + utf16(QStringLiteral("a.theme"))
                   + beDouble(1));
        file.close();
        SavedGame game;
        game.gameboard = QStringLiteral("kept.theme");
        QCOMPARE(SavedGameCodec::read(path, game), LoadResult::Failed);
        QCOMPARE(game.gameboard, QStringLiteral("kept.theme"));
        QVERIFY(game.items.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDataCodec)
#include "tst_datacodec.moc"
