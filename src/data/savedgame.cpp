// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedgame.h"

#include "safefile.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>

namespace {

const QString headerV2 = QStringLiteral("StickafaceSaveGameV2");
const QString headerV3 = QStringLiteral("StickafaceSaveGameV3");
const QString headerV4 = QStringLiteral("StickafaceSaveGameV4");

using SavedGameCodec::maximumItems;

// QDataStream reserves memory for a string while it reads it, up to all the rest of the file,
// before it finds that the string runs past the end: noise took more memory than its size. A length
// field at offset that claims more bytes than the file of that size still holds, or more than
// a name may have, is refused unread. The size is passed in: asking the file for it costs a
// system call per record.
bool stringFits(QIODevice &device, qint64 size, int offset)
{
    char field[20];
    Q_ASSERT(offset + 4 <= int(sizeof field));
    if (device.peek(field, offset + 4) < offset + 4)
        return true; // cut short: the read itself fails
    const auto length = qFromBigEndian<quint32>(field + offset);
    return length == 0xffffffffu
        || (qint64(length) <= size - device.pos() - offset - 4
            && qint64(length) <= 2 * SavedGameCodec::maximumNameLength);
}

// NaN fails every comparison, so it is refused with the infinities.
bool isSane(const SavedItem &item)
{
    using SavedGameCodec::maximumPosition;
    return std::abs(item.pos.x()) < maximumPosition && std::abs(item.pos.y()) < maximumPosition
        && std::abs(item.zValue) < SavedGameCodec::maximumZValue;
}

// Opens the file and reads its header, in text mode for the old versions that were written
// in it (their carriage returns are not part of the data).
LoadResult readHeader(QFile &file, QDataStream &stream, SavedGame &game)
{
    if (!SafeFile::isRegularFile(file.fileName()) || !file.open(QIODevice::ReadOnly)
        || file.size() > SavedGameCodec::maximumFileSize)
        return LoadResult::Failed;
    stream.setDevice(&file);
    stream.setVersion(QDataStream::Qt_4_5);
    QString header;
    // An empty file, or one cut inside its header, is damaged, not of another version.
    if (!stringFits(file, file.size(), 0))
        return LoadResult::Failed;
    stream >> header;
    if (stream.status() != QDataStream::Ok)
        return LoadResult::Failed;
    if (header == headerV4)
        return LoadResult::Ok;
    if (header != headerV2 && header != headerV3)
        return LoadResult::OldVersion;
    game.positionsInPixels = header == headerV2;
    file.close();
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return LoadResult::Failed;
    stream.setDevice(&file);
    stream.setVersion(QDataStream::Qt_4_5);
    stream.resetStatus();
    stream >> header;
    return LoadResult::Ok;
}

bool readBody(QFile &file, QDataStream &stream, SavedGame &game)
{
    const qint64 size = file.size();
    if (stream.atEnd() || !stringFits(file, size, 0))
        return false;
    stream >> game.gameboard;
    if (stream.status() != QDataStream::Ok)
        return false;
    while (!stream.atEnd()) {
        if (!stringFits(file, size, 16)) // the element id follows the position
            return false;
        SavedItem item;
        stream >> item.pos >> item.elementId >> item.zValue;
        if (stream.status() != QDataStream::Ok || game.items.size() == maximumItems
            || !isSane(item))
            return false;
        game.items.append(item);
    }
    return file.error() == QFile::NoError;
}

} // namespace

namespace SavedGameCodec {

LoadResult read(const QString &path, SavedGame &game)
{
    QFile file(path);
    QDataStream stream;
    SavedGame read;
    const LoadResult header = readHeader(file, stream, read);
    if (header != LoadResult::Ok)
        return header;
    if (!readBody(file, stream, read))
        return LoadResult::Failed;
    game = std::move(read);
    return LoadResult::Ok;
}

bool write(const QString &path, const SavedGame &game)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_5);
    stream << headerV4 << game.gameboard;
    for (const SavedItem &item : game.items)
        stream << item.pos << item.elementId << item.zValue;
    // commit() does not notice a failed flush of the write buffer (a full disk) and would
    // replace the old file with a short one, so the buffer is flushed and checked first.
    return stream.status() == QDataStream::Ok && file.flush() && file.error() == QFile::NoError
        && file.commit();
}

} // namespace SavedGameCodec
