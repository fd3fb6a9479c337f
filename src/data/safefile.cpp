// SPDX-License-Identifier: GPL-3.0-or-later
#include "safefile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace SafeFile {

bool isRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool readRegularFile(const QString &path, QByteArray &data, qint64 maxSize)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxSize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte more tells a file that grew since it was looked at.
    data = file.read(maxSize + 1);
    return file.error() == QFile::NoError && data.size() <= maxSize;
}

} // namespace SafeFile
