// SPDX-License-Identifier: GPL-3.0-or-later
#include "safefile.h"

#include "logging.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace {

// Reads and writes whole files, passing the reason for a refused read to Logging::reject().
// Reading looks at the path with QFileInfo, which follows links, so a link to a regular file
// passes; the size is then checked before and after the read. Writing goes through QSaveFile, so
// the path keeps its earlier content until commit(), and writePng() hands its bytes to
// writeWhole() for the same reason.
bool isRegular(const QFileInfo &info, QString *errorString)
{
    if (info.isFile())
        return true;
    // exists() follows the link, so a dangling one is caught here, before the next test would call
    // it no such file.
    if (info.isSymLink() && !info.exists())
        return Logging::reject(
            errorString,
            QStringLiteral("a link to %1, which is missing").arg(info.symLinkTarget()));
    if (!info.exists())
        return Logging::reject(errorString, QStringLiteral("no such file"));
    return Logging::reject(
        errorString,
        info.isDir() ? QStringLiteral("a folder, not a file")
                     : QStringLiteral("not a regular file (a pipe, a device or a socket)"));
}

} // namespace

namespace SafeFile {

QString tooLarge(qint64 size, qint64 maxSize)
{
    return QStringLiteral("file too large (%1 bytes, at most %2)").arg(size).arg(maxSize);
}

bool isRegularFile(const QString &path, QString *errorString)
{
    return isRegular(QFileInfo(path), errorString);
}

bool readRegularFile(const QString &path, QByteArray &data, qint64 maxSize, QString *errorString)
{
    // One look at the file: a word's file is read at every pick-up.
    const QFileInfo info(path);
    // Comes before open(), as opening a pipe for reading can wait for a writer.
    if (!isRegular(info, errorString))
        return false;
    const qint64 size = info.size();
    if (size > maxSize)
        return Logging::reject(errorString, tooLarge(size, maxSize));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Logging::reject(errorString,
                               QStringLiteral("cannot open it: %1").arg(file.errorString()));
    // One byte more tells a file that grew since it was looked at.
    data = file.read(maxSize + 1);
    if (file.error() != QFile::NoError)
        return Logging::reject(errorString,
                               QStringLiteral("cannot read it: %1").arg(file.errorString()));
    // With maxSize 10 the read asks for 11 bytes: 10 pass, 11 mean that the file grew. data is
    // already overwritten by then, so it counts only when true is returned.
    if (data.size() > maxSize)
        return Logging::reject(errorString,
                               QStringLiteral("file too large (it grew beyond %1 bytes while "
                                              "it was read)")
                                   .arg(maxSize));
    return true;
}

bool writePng(const QString &path, const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    // The picture is encoded in memory first, so a failed encoding stops before the path is
    // touched.
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") && writeWhole(path, png);
}

bool writeWhole(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // commit() misses a failed flush of the write buffer (a full disk), so flush first.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush()
        && file.commit();
}

} // namespace SafeFile
