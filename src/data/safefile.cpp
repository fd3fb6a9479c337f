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

bool readRegularFile(const QString &path, QByteArray &data)
{
    if (!isRegularFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    return file.error() == QFile::NoError;
}

} // namespace SafeFile
