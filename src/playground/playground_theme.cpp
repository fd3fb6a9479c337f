// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "datafiles.h"
#include "todraw.h"
#include "toplevel.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QHash>
#include <QUndoStack>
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
    // Parsing took longer than drawing the board at start-up. Without entities, and in an
    // encoding that keeps ASCII as it is (no zero bytes, unlike UTF-16), every element and
    // processing instruction shows in the bytes as written, so a drawing without these
    // words needs no parse here.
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

// A <use> draws the element it refers to again, with everything inside it, on every repaint:
// ten groups that each use the one before twice make a thousand copies, forty a million
// million, and the game would never finish a repaint. The drawing is weighed first: each
// element counts once for every time it would be drawn, and references that go round in a
// circle are refused.
bool hasBoundedReferences(const QByteArray &data)
{
    constexpr qint64 limit = 200000;
    struct Node
    {
        QList<int> parts; // children, and the element a <use> refers to
        QString reference; // a <use>'s target id, resolved once all ids are known
        qint64 weight = 0; // 0: not weighed yet; -1: being weighed
    };
    QList<Node> nodes;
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
        nodes.append(Node());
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
        return true; // the renderer refuses it itself
    for (Node &node : nodes) {
        const auto target = ids.constFind(node.reference);
        if (!node.reference.isEmpty() && target != ids.constEnd())
            node.parts.append(target.value());
    }

    // Each element's weight after the weights of its parts, without recursion: a chain of
    // references can be as long as the drawing.
    QList<std::pair<int, int>> stack; // element, next part to weigh
    for (int root = 0; root < nodes.size(); ++root) {
        if (nodes.at(root).weight != 0)
            continue;
        nodes[root].weight = -1;
        stack.append({ root, 0 });
        while (!stack.isEmpty()) {
            auto &[index, next] = stack.last();
            Node &node = nodes[index];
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

// The drawing must be a file inside the pics folder: a theme may use sub-folders, but it
// must not reach out of the folder or name a directory.
bool readDrawing(const QString &drawingFile, QByteArray &data)
{
    const QFileInfo info(DataFiles::picsFolder() + drawingFile);
    const QString pics = QFileInfo(DataFiles::picsFolder()).canonicalFilePath() + QLatin1Char('/');
    if (!info.isFile() || !info.canonicalFilePath().startsWith(pics))
        return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    // The renderer would inflate a compressed drawing without bound (1 MB of it took 3 GB),
    // and would expand entities without bound; neither kind of drawing is let through.
    bool usesReferences = false;
    return file.error() == QFile::NoError && !data.startsWith("\x1f\x8b")
        && DataFiles::isTameXml(data) && isSelfContained(data, usesReferences)
        && (!usesReferences || hasBoundedReferences(data));
}

} // namespace

void PlayGround::registerGameboards()
{
    const auto entries
        = DataFiles::scanCatalogue(DataFiles::picsFolder(), QStringLiteral("*.theme"));
    for (const DataFiles::CatalogueEntry &entry : entries)
        m_topLevel->registerGameboard(entry.displayName, entry.fileName);
}

bool PlayGround::loadGameboard(const QString &themeFile)
{
    QDomDocument document;
    if (!DataFiles::readXml(DataFiles::picsFolder() + themeFile, document))
        return false;
    const QDomElement root = document.documentElement();

    QColor color;
    color.setNamedColor(root.attribute(QStringLiteral("bgcolor"), QStringLiteral("#fff")));
    if (!color.isValid())
        color = Qt::white;

    // Everything that can fail is checked before the shared renderer is touched: the board
    // on screen is drawn through it, so a failed load must leave it alone.
    const QDomNodeList objects = root.elementsByTagName(QStringLiteral("object"));
    if (objects.isEmpty())
        return false;
    QByteArray drawing;
    if (!readDrawing(root.attribute(QStringLiteral("gameboard")), drawing))
        return false;
    // With no drawing yet there is nothing to protect, so the first drawing is parsed only
    // once: at start-up the second parse took a fifth of the window's set-up. A drawing that
    // this gameboard loaded before, byte for byte, parses again and is not tried first either.
    const bool firstDrawing = !m_renderer.isValid();
    if (firstDrawing) {
        if (!m_renderer.load(drawing))
            return false;
    } else if (m_loadedDrawings.value(themeFile) != drawing) {
        QSvgRenderer probe;
        if (!probe.load(drawing))
            return false;
    }

    cancelPickUp();
    if (!firstDrawing)
        m_renderer.load(drawing);
    m_loadedDrawings.insert(themeFile, drawing);
    m_objectSounds.clear();

    m_scene = m_scenes.value(themeFile);
    if (!m_scene) {
        m_scene = new QGraphicsScene;
        m_scenes.insert(themeFile, m_scene);
        auto background = new QGraphicsSvgItem;
        background->setPos(0, 0);
        background->setSharedRenderer(&m_renderer);
        background->setZValue(0);
        // An SVG item renders itself afresh on every repaint when it is larger than its
        // maximum cache size, 1024 x 768 by default: too small for a full-screen board.
        background->setMaximumCacheSize(QSize(4096, 4096));
        m_scene->addItem(background);
    }
    // The drawing's rectangle, which the view centres. Left to grow, the scene's rectangle was
    // recomputed from every item after each change (a move asks for it twice), and an item in
    // a background area reaching outside the drawing moved the whole board off centre.
    m_scene->setSceneRect(QRectF(QPointF(0, 0), m_renderer.defaultSize()));

    for (int i = 0; i < objects.count(); ++i) {
        const QDomElement object = objects.at(i).toElement();
        const QString id = object.attribute(QStringLiteral("name"));
        if (!m_renderer.elementExists(id)) {
            qDebug().noquote() << id << "does not exist. Check" << themeFile;
            continue;
        }
        m_objectSounds.insert(id, object.attribute(QStringLiteral("sound")));
        m_objectScales.insert(
            id, object.attribute(QStringLiteral("scale"), QStringLiteral("1")).toDouble());
    }

    setBackgroundBrush(QBrush(color, Qt::SolidPattern));
    m_gameboardFile = themeFile;
    setScene(m_scene);
    fitGameboardInView();

    m_undoStack = m_undoStacks.value(m_gameboardFile);
    if (!m_undoStack) {
        m_undoStack = new QUndoStack;
        m_undoStacks.insert(m_gameboardFile, m_undoStack);
        m_undoGroup.addStack(m_undoStack);
    }
    m_undoGroup.setActiveStack(m_undoStack);
    return true;
}
