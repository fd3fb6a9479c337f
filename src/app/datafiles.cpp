// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>

namespace DataFiles {

QString picsFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/pics/");
}

QString soundsFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/sounds/");
}

QString iconsFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/icons/");
}

bool readXml(const QString &path, QDomDocument &document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return bool(document.setContent(&file));
}

QList<CatalogueEntry> scanCatalogue(const QString &folder, const QString &pattern)
{
    QList<CatalogueEntry> entries;
    const QStringList names = QDir(folder).entryList({ pattern });
    for (const QString &name : names) {
        QDomDocument document;
        if (!readXml(folder + name, document))
            continue;
        entries.append({ name, document.documentElement().attribute(QStringLiteral("name")) });
    }
    return entries;
}

} // namespace DataFiles
