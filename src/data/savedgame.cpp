// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedgame.h"

#include "logging.h"
#include "safefile.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

const QString headerPrefix = QStringLiteral("StickafaceSaveGameV");
const QString headerV2 = QStringLiteral("StickafaceSaveGameV2");
const QString headerV3 = QStringLiteral("StickafaceSaveGameV3");
const QString headerV4 = QStringLiteral("StickafaceSaveGameV4");
const QString headerV5 = QStringLiteral("StickafaceSaveGameV5");
static_assert(SavedGameCodec::newestVersion == 5, "headerV5 is the newest header");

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

LoadResult failed(QString &errorString, const QString &reason)
{
    errorString = reason;
    return LoadResult::Failed;
}

// A header shown short: it may be any 200 kB of noise.
QString shownHeader(const QString &header)
{
    const qsizetype shown = 40;
    QString text = header.left(shown);
    if (header.size() > shown)
        text += QStringLiteral("...");
    return text;
}

// The version a header names: the prefix and a number written plainly (no sign, no leading
// zero), or -1 for no version at all (empty, lower case, "V1", noise).
int versionOf(const QString &header)
{
    if (!header.startsWith(headerPrefix))
        return -1;
    const QStringView digits = QStringView(header).mid(headerPrefix.size());
    if (digits.isEmpty() || digits.size() > 6 || (digits.size() > 1 && digits.startsWith(u'0'))
        || !std::all_of(digits.begin(), digits.end(),
                        [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return -1;
    return digits.toInt();
}

LoadResult refuseHeader(const QString &header, QString &errorString)
{
    const int version = versionOf(header);
    if (version < 0)
        return failed(errorString,
                      QStringLiteral("saved game header is '%1', no version of one")
                          .arg(shownHeader(header)));
    errorString = QStringLiteral("saved game of version %1; this program reads %2 to %3")
                      .arg(version)
                      .arg(SavedGameCodec::oldestVersion)
                      .arg(SavedGameCodec::newestVersion);
    return version > SavedGameCodec::newestVersion ? LoadResult::NewerVersion
                                                   : LoadResult::OldVersion;
}

// The look as the fifth format stores it: a size step (a signed byte), a mirror byte and an
// angle in degrees clockwise. Anything but one of the looks the program makes is refused.
bool readLook(QDataStream &stream, PictureLook &look)
{
    quint8 stepByte = 0; // two's complement
    quint8 mirrored = 0;
    double angle = 0;
    stream >> stepByte >> mirrored >> angle;
    const int step = stepByte < 128 ? int(stepByte) : int(stepByte) - 256;
    const double turn = angle / 45.0;
    // NaN fails every comparison, so it is refused with the infinities.
    if (!(step >= PictureLook::smallestStep && step <= PictureLook::largestStep) || mirrored > 1
        || !(turn >= 0 && turn < PictureLook::turns) || turn != std::floor(turn))
        return false;
    look.sizeStep = step;
    look.mirrored = mirrored == 1;
    look.turn = int(turn);
    return true;
}

void writeLook(QDataStream &stream, const PictureLook &look)
{
    stream << qint8(look.sizeStep) << quint8(look.mirrored ? 1 : 0) << look.angle();
}

// Opens the file and reads its header, in text mode for the old versions that were written
// in it (their carriage returns are not part of the data).
LoadResult readHeader(QFile &file, QDataStream &stream, SavedGame &game, bool &withLooks,
                      QString &errorString)
{
    if (!SafeFile::isRegularFile(file.fileName(), &errorString))
        return LoadResult::Failed;
    if (!file.open(QIODevice::ReadOnly))
        return failed(errorString, QStringLiteral("cannot open it: %1").arg(file.errorString()));
    if (file.size() > SavedGameCodec::maximumFileSize)
        return failed(errorString,
                      SafeFile::tooLarge(file.size(), SavedGameCodec::maximumFileSize));
    stream.setDevice(&file);
    stream.setVersion(QDataStream::Qt_4_5);
    QString header;
    // An empty file, or one cut inside its header, is damaged, not of another version.
    if (!stringFits(file, file.size(), 0))
        return failed(errorString, QStringLiteral("its header claims more bytes than it has"));
    stream >> header;
    if (stream.status() != QDataStream::Ok)
        return failed(errorString,
                      file.size() == 0 ? QStringLiteral("empty file")
                                       : QStringLiteral("cut short in its header"));
    withLooks = header == headerV5;
    if (header == headerV4 || header == headerV5)
        return LoadResult::Ok;
    if (header != headerV2 && header != headerV3)
        return refuseHeader(header, errorString);
    game.positionsInPixels = header == headerV2;
    file.close();
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return failed(errorString, QStringLiteral("cannot open it: %1").arg(file.errorString()));
    stream.setDevice(&file);
    stream.setVersion(QDataStream::Qt_4_5);
    stream.resetStatus();
    stream >> header;
    return LoadResult::Ok;
}

LoadResult readBody(QFile &file, QDataStream &stream, bool withLooks, SavedGame &game,
                    QString &errorString)
{
    const qint64 size = file.size();
    if (stream.atEnd())
        return failed(errorString, QStringLiteral("names no gameboard"));
    if (!stringFits(file, size, 0))
        return failed(errorString, QStringLiteral("its gameboard's name is cut short or too long"));
    stream >> game.gameboard;
    if (stream.status() != QDataStream::Ok)
        return failed(errorString, QStringLiteral("its gameboard's name is cut short"));
    while (!stream.atEnd()) {
        // Made only for a refusal: a file may hold a hundred thousand pictures.
        const auto picture
            = [&game] { return QStringLiteral("picture %1: ").arg(game.items.size() + 1); };
        if (!stringFits(file, size, 16)) // the element id follows the position
            return failed(errorString, picture() + QStringLiteral("name cut short or too long"));
        SavedItem item;
        stream >> item.pos >> item.elementId >> item.zValue;
        const bool lookRead = !withLooks || readLook(stream, item.look);
        if (stream.status() != QDataStream::Ok)
            return failed(errorString, picture() + QStringLiteral("cut short"));
        if (!lookRead)
            return failed(errorString,
                          picture() + QStringLiteral("size, mirror or turn out of range"));
        if (game.items.size() == maximumItems) {
            errorString = QStringLiteral("more than %1 pictures").arg(maximumItems);
            return LoadResult::TooManyPictures;
        }
        if (!isSane(item))
            return failed(errorString,
                          picture() + QStringLiteral("position or depth out of range"));
        game.items.append(item);
    }
    if (file.error() != QFile::NoError)
        return failed(errorString, QStringLiteral("cannot read it: %1").arg(file.errorString()));
    return LoadResult::Ok;
}

} // namespace

namespace SavedGameCodec {

LoadResult read(const QString &path, SavedGame &game, QString *errorString)
{
    QFile file(path);
    QDataStream stream;
    SavedGame read;
    QString why;
    bool withLooks = false;
    LoadResult result = readHeader(file, stream, read, withLooks, why);
    if (result == LoadResult::Ok)
        result = readBody(file, stream, withLooks, read, why);
    if (result != LoadResult::Ok) {
        Logging::refused(path, why, errorString);
        return result;
    }
    game = std::move(read);
    return LoadResult::Ok;
}

bool writeTo(QIODevice &device, const SavedGame &game)
{
    QDataStream stream(&device);
    stream.setVersion(QDataStream::Qt_4_5);
    const bool withLooks = std::any_of(game.items.cbegin(), game.items.cend(),
                                       [](const SavedItem &item) { return !item.look.isPlain(); });
    stream << (withLooks ? headerV5 : headerV4) << game.gameboard;
    for (const SavedItem &item : game.items) {
        stream << item.pos << item.elementId << item.zValue;
        if (withLooks)
            writeLook(stream, item.look);
    }
    return stream.status() == QDataStream::Ok;
}

bool write(const QString &path, const SavedGame &game)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() does not notice a failed flush of the write buffer (a full disk) and would
    // replace the old file with a short one, so the buffer is flushed and checked first.
    return writeTo(file, game) && file.flush() && file.error() == QFile::NoError && file.commit();
}

} // namespace SavedGameCodec
