// SPDX-License-Identifier: GPL-3.0-or-later
#include "safexml.h"

#include "logging.h"
#include "safefile.h"

#include <QDomDocument>
#include <QMap>
#include <QXmlStreamReader>

namespace {

// What the entity references of one document may expand to in all, in characters.
const qint64 expansionLimit = qint64(1) << 22;

QString at(qint64 line, qint64 column, const QString &message)
{
    return QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(message);
}

// The text of a <name xml:lang="..."> child of the root, which the reader stands on.
void readLocalName(QXmlStreamReader &reader, QMap<QString, QString> &names)
{
    const QString language = reader.attributes().value(QLatin1String("xml:lang")).toString();
    const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
    if (!language.isEmpty() && !text.isEmpty())
        names.insert(language, text);
}

// With root, root gets what its root element says, and the document is read only up to the
// first child of the root that is not one of its names: a catalogue lists dozens of files, and
// each is read whole when it is chosen.
// Only the first length bytes of xml are parsed (all of them when length is -1).
bool scanXml(const QByteArray &xml, int maxDepth, SafeXml::Root *root, QString *errorString,
             qsizetype length = -1)
{
    QXmlStreamReader reader(length < 0 ? xml : QByteArray::fromRawData(xml.constData(), length));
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
            if (root && depth == 0) {
                root->name = reader.attributes().value(QLatin1String("name")).toString();
                root->lang = reader.attributes().value(QLatin1String("lang")).toString();
            }
            if (maxDepth < 0) // the entities are declared before the first element
                return true;
            if (++depth > maxDepth)
                return Logging::reject(
                    errorString,
                    at(reader.lineNumber(), reader.columnNumber(),
                       QStringLiteral("elements nested deeper than %1").arg(maxDepth)));
            if (root && depth == 2) {
                if (reader.name() != QLatin1String("name"))
                    return true;
                readLocalName(reader, root->localNames); // up to its end element
                --depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (--depth == 0 && root)
                return true;
            break;
        default:
            break;
        }
    }
    // Otherwise a document that does not parse is refused by the parser itself. A root
    // element read whole ended the loop above.
    if (root && reader.hasError())
        return Logging::reject(
            errorString, at(reader.lineNumber(), reader.columnNumber(), reader.errorString()));
    return true;
}

} // namespace

namespace SafeXml {

bool read(const QString &path, QDomDocument &document, QString *errorString)
{
    QByteArray xml;
    return SafeFile::readRegularFile(path, xml, fileSizeLimit, errorString)
        && parse(xml, document, errorString);
}

bool parse(const QByteArray &xml, QDomDocument &document, QString *errorString)
{
    if (!isTame(xml, depthLimit, errorString))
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
    return scanXml(xml, maxDepth, nullptr, errorString);
}

bool readRoot(const QByteArray &xml, Root &root, QString *errorString)
{
    // The reader decodes all the text it is given before its first token: a root and its
    // names take a kilobyte or two of a language's 25. Any failure within the head, its cut
    // too, is taken for one of the whole file.
    const qsizetype head = 4096;
    if (xml.size() > head) {
        root = {};
        if (scanXml(xml, depthLimit, &root, nullptr, head))
            return true;
    }
    root = {};
    return scanXml(xml, depthLimit, &root, errorString);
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
