// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "folderlisting.h"
#include "logging.h"
#include "safefile.h"
#include "safexml.h"

#include <QSet>

#include <algorithm>

namespace Catalogue {

// Builds the list of gameboards or languages from the root element of each matching file. scanAll
// runs scan on one folder after another, keeps the first entry for each file name and sorts once
// at the end, because the entries arrive folder by folder. A file that cannot be read is logged
// and skipped in scan, so it never takes a name from a later folder.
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
        entries.append({ name, root.name, root.lang, root.localNames, folder });
    }
    return entries;
}

QList<Entry> scanAll(const QStringList &folders, const QString &suffix)
{
    QList<Entry> entries;
    QSet<QString> taken;
    for (const QString &folder : folders) {
        const QList<Entry> found = scan(folder, suffix);
        for (const Entry &entry : found) {
            // Names are compared with their letter case here, so A.theme and a.theme from two
            // folders both stay.
            if (!taken.contains(entry.fileName)) {
                taken.insert(entry.fileName);
                entries.append(entry);
            }
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.fileName.compare(b.fileName, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

} // namespace Catalogue
