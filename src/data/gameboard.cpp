// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameboard.h"

#include "drawingcheck.h"
#include "safexml.h"

#include <QDomDocument>

// Turns a theme file into a board: the XML is parsed, its object elements are looked up, the
// drawing is loaded, and only then are the other attributes copied. Each early return drops the
// half-filled board, so the caller gets a complete one or nothing.
std::optional<Gameboard> Gameboard::read(const QString &picsFolder, const QString &themeFile)
{
    QDomDocument document;
    if (!SafeXml::read(picsFolder + themeFile, document))
        return std::nullopt;
    const QDomElement root = document.documentElement();
    const QDomNodeList objects = root.elementsByTagName(QStringLiteral("object"));
    if (objects.isEmpty())
        return std::nullopt;

    Gameboard board;
    if (!DrawingCheck::readDrawing(picsFolder, root.attribute(QStringLiteral("gameboard")),
                                   board.drawing))
        return std::nullopt;
    board.displayName = root.attribute(QStringLiteral("name"));
    board.backgroundColor
        = QColor::fromString(root.attribute(QStringLiteral("bgcolor"), QStringLiteral("#fff")));
    // A bgcolor that does not parse gives an invalid QColor and ends up white, like a missing one.
    if (!board.backgroundColor.isValid())
        board.backgroundColor = Qt::white;
    for (int i = 0; i < objects.count(); ++i) {
        const QDomElement object = objects.at(i).toElement();
        board.objects.append(
            { object.attribute(QStringLiteral("name")), object.attribute(QStringLiteral("sound")),
              object.attribute(QStringLiteral("scale"), QStringLiteral("1")).toDouble() });
    }
    return board;
}
