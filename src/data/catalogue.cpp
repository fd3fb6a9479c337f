// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "safefile.h"
#include "safexml.h"

#include <QDir>

namespace Catalogue {

QList<Entry> scan(const QString &folder, const QString &pattern)
{
    QList<Entry> entries;
    const QStringList names = QDir(folder).entryList({ pattern });
    for (const QString &name : names) {
        QByteArray xml;
        QString displayName;
        QString languageCode;
        if (!SafeFile::readRegularFile(folder + name, xml, SafeXml::fileSizeLimit)
            || !SafeXml::readRootNameAndLanguage(xml, displayName, languageCode))
            continue;
        entries.append({ name, displayName, languageCode });
    }
    return entries;
}

} // namespace Catalogue
