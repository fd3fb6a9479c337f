// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QByteArray;
class QImage;
class QString;

namespace SafeFile {

// Reads a whole regular file of at most maxSize bytes. Anything else is refused unopened:
// opening a named pipe would wait for a writer for ever, reading a device such as /dev/zero
// would never end, and a larger file is not worth its parse. On a refusal errorString, when
// given, says why.
bool readRegularFile(const QString &path, QByteArray &data, qint64 maxSize,
                     QString *errorString = nullptr);

// Whether path names a regular file, for readers that open it themselves; errorString as above.
bool isRegularFile(const QString &path, QString *errorString = nullptr);

// Writes data as the whole of path through a QSaveFile: the file is there whole or as it was
// before, also on a full disk.
bool writeWhole(const QString &path, const QByteArray &data);
// The image as a PNG file, written as writeWhole does. Encoded in memory first: Qt's PNG
// writer whose file fails halfway (a full disk) leaves through libpng's error path, which
// loses the memory it held.
bool writePng(const QString &path, const QImage &image);

// "file too large (size bytes, at most maxSize)"
QString tooLarge(qint64 size, qint64 maxSize);

} // namespace SafeFile
