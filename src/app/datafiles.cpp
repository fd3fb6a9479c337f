// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

// What the entity references of one document may expand to in all, in characters.
const qint64 expansionLimit = qint64(1) << 22;
// Far deeper than any theme file; the DOM parser slows down with the square of the depth,
// so that 100,000 nested elements took minutes.
const int xmlDepthLimit = 256;

// Only a file: opening a named pipe would wait for a writer for ever, and reading a device
// such as /dev/zero would never end.
bool readRegularFile(const QString &path, QByteArray &data)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    return file.error() == QFile::NoError;
}

// The tameness check of isTameXml. With rootName, the document must also be well formed,
// and rootName gets its root element's "name" attribute: all the catalogue needs, in the
// same pass.
bool scanXml(const QByteArray &xml, int maxDepth, QString *rootName)
{
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false); // as the document parser reads it
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // The reader stops any one reference that expands to more than its limit, so
            // each reference (each "&") stands for at most that many characters.
            if (!reader.entityDeclarations().isEmpty()
                && xml.count('&') * qint64(reader.entityExpansionLimit()) > expansionLimit)
                return false;
            break;
        case QXmlStreamReader::StartElement:
            if (rootName && depth == 0)
                *rootName = reader.attributes().value(QLatin1String("name")).toString();
            if (maxDepth < 0) // the entities are declared before the first element
                return true;
            if (++depth > maxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // Otherwise a document that does not parse is refused by the parser itself.
    return !rootName || !reader.hasError();
}

} // namespace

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
    QByteArray xml;
    return readRegularFile(path, xml) && isTameXml(xml, xmlDepthLimit)
        && bool(document.setContent(xml));
}

bool isTameXml(const QByteArray &xml, int maxDepth)
{
    return scanXml(xml, maxDepth, nullptr);
}

QList<CatalogueEntry> scanCatalogue(const QString &folder, const QString &pattern)
{
    QList<CatalogueEntry> entries;
    const QStringList names = QDir(folder).entryList({ pattern });
    for (const QString &name : names) {
        QByteArray xml;
        QString displayName;
        if (!readRegularFile(folder + name, xml) || !scanXml(xml, xmlDepthLimit, &displayName))
            continue;
        entries.append({ name, displayName });
    }
    return entries;
}

} // namespace DataFiles
