// SPDX-License-Identifier: GPL-3.0-or-later
#include "safexml.h"

#include "logging.h"
#include "safefile.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace {

// What the entity references of one document may expand to in all, in characters.
const qint64 expansionLimit = qint64(1) << 22;

QString at(qint64 line, qint64 column, const QString &message)
{
    return QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(message);
}

// With rootName and rootLang, the document must also be well formed, and they get its root
// element's "name" and "lang" attributes.
bool scanXml(const QByteArray &xml, int maxDepth, QString *rootName, QString *rootLang,
             QString *errorString)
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
                return Logging::reject(
                    errorString,
                    QStringLiteral("its entities could expand it beyond %1 characters")
                        .arg(expansionLimit));
            break;
        case QXmlStreamReader::StartElement:
            if (rootName && depth == 0) {
                *rootName = reader.attributes().value(QLatin1String("name")).toString();
                *rootLang = reader.attributes().value(QLatin1String("lang")).toString();
            }
            if (maxDepth < 0) // the entities are declared before the first element
                return true;
            if (++depth > maxDepth)
                return Logging::reject(
                    errorString,
                    at(reader.lineNumber(), reader.columnNumber(),
                       QStringLiteral("elements nested deeper than %1").arg(maxDepth)));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // Otherwise a document that does not parse is refused by the parser itself.
    if (rootName && reader.hasError())
        return Logging::reject(
            errorString, at(reader.lineNumber(), reader.columnNumber(), reader.errorString()));
    return true;
}

} // namespace

namespace SafeXml {

bool read(const QString &path, QDomDocument &document, QString *errorString)
{
    QByteArray xml;
    if (!SafeFile::readRegularFile(path, xml, fileSizeLimit, errorString)
        || !isTame(xml, depthLimit, errorString))
        return false;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(xml, &message, &line, &column))
        return Logging::reject(errorString, at(line, column, message));
    return true;
}

bool isTame(const QByteArray &xml, int maxDepth, QString *errorString)
{
    return scanXml(xml, maxDepth, nullptr, nullptr, errorString);
}

bool readRootNameAndLanguage(const QByteArray &xml, QString &rootName, QString &rootLang,
                             QString *errorString)
{
    return scanXml(xml, depthLimit, &rootName, &rootLang, errorString);
}

QString noneListed(const QDomElement &root, const QString &expectedRoot, const QString &kind,
                   const QString &child)
{
    if (root.tagName() != expectedRoot)
        return QStringLiteral("not %1: root element is <%2>, and it lists no <%3>")
            .arg(kind, root.tagName(), child);
    return QStringLiteral("lists no <%1>").arg(child);
}

} // namespace SafeXml
