// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "folderlisting.h"
#include "logging.h"
#include "safefile.h"
#include "safexml.h"

namespace Catalogue {

QList<Entry> scan(const QString &folder, const QString &suffix)
{
    QList<Entry> entries;
    const QStringList names = FolderListing::namesEndingWith(folder, suffix);
    for (const QString &name : names) {
        QByteArray xml;
        SafeXml::Root root;
        QString why;
        if (!SafeFile::readRegularFile(folder + name, xml, SafeXml::fileSizeLimit, &why)
            || !SafeXml::readRoot(xml, root, &why)) {
            Logging::refused(folder + name, why);
            continue;
        }
        entries.append({ name, root.name, root.lang, root.localNames });
    }
    return entries;
}

} // namespace Catalogue
