// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawingcheck.h"

#include "logging.h"
#include "safefile.h"
#include "safexml.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

QStringView localName(QStringView name)
{
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

// The renderer reads at once any file that a drawing names in an <image> or in an
// xml-stylesheet instruction: a named pipe would stop the game for good, and /dev/zero would
// be read for ever. A drawing must carry its images itself (data: URLs) and name no style
// sheet. Also tells whether the drawing has any <use>, which must be weighed.
bool isSelfContained(const QByteArray &data, bool &usesReferences)
{
    usesReferences = false;
    // A parse costs more than drawing the board. Without entities, and in an encoding that
    // keeps ASCII as it is (no zero bytes, unlike UTF-16), every element and processing
    // instruction shows in the bytes as written, so a drawing without these words needs none.
    const char *const words[]
        = { "<image", ":image", "<use", ":use", "xml-stylesheet", "<!ENTITY" };
    if (!data.contains('\0')
        && std::none_of(std::begin(words), std::end(words),
                        [&data](const char *word) { return data.contains(word); }))
        return true;
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::ProcessingInstruction
            && reader.processingInstructionTarget() == QLatin1String("xml-stylesheet"))
            return false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = localName(reader.name());
        if (name == QLatin1String("use"))
            usesReferences = true;
        if (name != QLatin1String("image"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (localName(attribute.name()) == QLatin1String("href")
                && !attribute.value().startsWith(QLatin1String("data:")))
                return false;
        }
    }
    return true;
}

struct ReferenceNode
{
    QList<int> parts; // children, and the element a <use> refers to
    QString reference; // a <use>'s target id, resolved once all ids are known
    qint64 weight = 0; // 0: not weighed yet; -1: being weighed
};

// Every element as a node whose parts are its children and, for a <use>, the element it
// refers to; false when the drawing does not parse (the renderer refuses it itself).
bool readReferenceGraph(const QByteArray &data, QList<ReferenceNode> &nodes)
{
    QHash<QString, int> ids;
    QList<int> open;
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            open.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const int index = int(nodes.size());
        nodes.append(ReferenceNode());
        if (!open.isEmpty())
            nodes[open.last()].parts.append(index);
        open.append(index);
        const QXmlStreamAttributes attributes = reader.attributes();
        const bool use = localName(reader.name()) == QLatin1String("use");
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QStringView name = localName(attribute.name());
            if (name == QLatin1String("id"))
                ids.insert(attribute.value().toString(), index);
            else if (use && name == QLatin1String("href") && attribute.value().startsWith(u'#'))
                nodes[index].reference = attribute.value().mid(1).toString();
        }
    }
    if (reader.hasError())
        return false;
    for (ReferenceNode &node : nodes) {
        const auto target = ids.constFind(node.reference);
        if (!node.reference.isEmpty() && target != ids.constEnd())
            node.parts.append(target.value());
    }
    return true;
}

// Each element's weight after the weights of its parts, without recursion: a chain of
// references can be as long as the drawing. False at a circle or a weight over the limit.
bool weighWithin(QList<ReferenceNode> &nodes, qint64 limit)
{
    QList<std::pair<int, int>> stack; // element, next part to weigh
    for (int root = 0; root < nodes.size(); ++root) {
        if (nodes.at(root).weight != 0)
            continue;
        nodes[root].weight = -1;
        stack.append({ root, 0 });
        while (!stack.isEmpty()) {
            auto &[index, next] = stack.last();
            ReferenceNode &node = nodes[index];
            if (next < node.parts.size()) {
                const int part = node.parts.at(next++);
                if (nodes.at(part).weight == -1)
                    return false;
                if (nodes.at(part).weight == 0) {
                    nodes[part].weight = -1;
                    stack.append({ part, 0 });
                }
                continue;
            }
            qint64 weight = 1;
            for (int part : std::as_const(node.parts))
                weight += nodes.at(part).weight;
            if (weight > limit)
                return false;
            node.weight = weight;
            stack.removeLast();
        }
    }
    return true;
}

// A <use> draws the element it refers to again, with everything inside it, on every repaint:
// ten groups that each use the one before twice make a thousand copies, forty a million
// million, and the game would never finish a repaint. The drawing is weighed first: each
// element counts once for every time it would be drawn, and references that go round in a
// circle are refused.
bool hasBoundedReferences(const QByteArray &data)
{
    QList<ReferenceNode> nodes;
    if (!readReferenceGraph(data, nodes))
        return true; // the renderer refuses it itself
    return weighWithin(nodes, 200000);
}

} // namespace

namespace DrawingCheck {

bool readDrawing(const QString &picsFolder, const QString &drawingFile, QByteArray &data,
                 QString *errorString)
{
    if (drawingFile.isEmpty())
        return Logging::reject(errorString,
                               QStringLiteral("names no drawing (its root element "
                                              "has no \"gameboard\" attribute)"));
    const QFileInfo info(picsFolder + drawingFile);
    const QString pics = QFileInfo(picsFolder).canonicalFilePath() + QLatin1Char('/');
    const QString named = QStringLiteral("names the drawing %1, which ").arg(drawingFile);
    if (!info.exists())
        return Logging::reject(errorString, named + QStringLiteral("is missing"));
    if (!info.isFile())
        return Logging::reject(errorString, named + QStringLiteral("is not a file"));
    if (!info.canonicalFilePath().startsWith(pics))
        return Logging::reject(errorString,
                               named + QStringLiteral("is outside the folder of gameboards"));
    QString why;
    if (SafeFile::readRegularFile(info.filePath(), data, sizeLimit, &why) && isSafe(data, &why))
        return true;
    return Logging::reject(errorString, QStringLiteral("the drawing %1: %2").arg(drawingFile, why));
}

bool isSafe(const QByteArray &data, QString *errorString)
{
    // The renderer would inflate a compressed drawing without bound (a small file can stand
    // for gigabytes), and would expand entities without bound; neither is let through.
    if (data.startsWith("\x1f\x8b"))
        return Logging::reject(errorString, QStringLiteral("compressed (svgz)"));
    if (!SafeXml::isTame(data, -1, errorString))
        return false;
    bool usesReferences = false;
    if (!isSelfContained(data, usesReferences))
        return Logging::reject(errorString,
                               QStringLiteral("names an outside file (an image or a style sheet)"));
    if (usesReferences && !hasBoundedReferences(data))
        return Logging::reject(errorString,
                               QStringLiteral("its <use> references go round in a "
                                              "circle or repeat it without bound"));
    return true;
}

} // namespace DrawingCheck
