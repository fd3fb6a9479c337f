// SPDX-License-Identifier: GPL-3.0-or-later
#include "safexml.h"

#include "safefile.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace {

// What the entity references of one document may expand to in all, in characters.
const qint64 expansionLimit = qint64(1) << 22;

// With rootName and rootLang, the document must also be well formed, and they get its root
// element's "name" and "lang" attributes.
bool scanXml(const QByteArray &xml, int maxDepth, QString *rootName, QString *rootLang)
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
            if (rootName && depth == 0) {
                *rootName = reader.attributes().value(QLatin1String("name")).toString();
                *rootLang = reader.attributes().value(QLatin1String("lang")).toString();
            }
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

namespace SafeXml {

bool read(const QString &path, QDomDocument &document)
{
    QByteArray xml;
    return SafeFile::readRegularFile(path, xml, fileSizeLimit) && isTame(xml, depthLimit)
        && bool(document.setContent(xml));
}

bool isTame(const QByteArray &xml, int maxDepth)
{
    return scanXml(xml, maxDepth, nullptr, nullptr);
}

bool readRootNameAndLanguage(const QByteArray &xml, QString &rootName, QString &rootLang)
{
    return scanXml(xml, depthLimit, &rootName, &rootLang);
}

} // namespace SafeXml
