// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameboard.h"

#include "drawingcheck.h"
#include "logging.h"
#include "safexml.h"

#include <QDomDocument>
#include <QFileInfo>

namespace {

// Turns a theme file and the drawing it names into a Gameboard. readBoard does the reading and
// puts the reason for a failure into a string, read logs that reason and passes it on, and
// readFirst tries one folder after another until a board loads. A board comes back whole or not at
// all.
std::optional<Gameboard> readBoard(const QString &picsFolder, const QString &themeFile,
                                   QString &errorString)
{
    QDomDocument document;
    if (!SafeXml::read(picsFolder + themeFile, document, &errorString))
        return std::nullopt;
    const QDomElement root = document.documentElement();
    // Finds the objects at any depth below the root, in the order of the file, which is also their
    // order in the board.
    const QDomNodeList objects = root.elementsByTagName(QStringLiteral("object"));
    if (objects.isEmpty()) {
        errorString = SafeXml::noneListed(root, QStringLiteral("gameboard"),
                                          QStringLiteral("a gameboard"), QStringLiteral("object"));
        return std::nullopt;
    }

    Gameboard board;
    // A root without the attribute gives an empty name, which readDrawing refuses with a reason of
    // its own.
    if (!DrawingCheck::readDrawing(picsFolder, root.attribute(QStringLiteral("gameboard")),
                                   board.drawing, &errorString))
        return std::nullopt;
    board.displayName = root.attribute(QStringLiteral("name"));
    board.backgroundColor
        = QColor::fromString(root.attribute(QStringLiteral("bgcolor"), QStringLiteral("#fff")));
    // A colour that cannot be parsed does not cost the board; it gets the same white as one that
    // names none.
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

} // namespace

std::optional<Gameboard> Gameboard::read(const QString &picsFolder, const QString &themeFile,
                                         QString *errorString)
{
    QString why;
    std::optional<Gameboard> board = readBoard(picsFolder, themeFile, why);
    if (!board)
        Logging::refused(picsFolder + themeFile, why, errorString);
    return board;
}

std::optional<Gameboard> Gameboard::readFirst(const QStringList &picsFolders,
                                              const QString &themeFile, QString *folder)
{
    for (const QString &candidate : picsFolders) {
        if (!QFileInfo::exists(candidate + themeFile))
            continue;
        // A copy that is refused does not end the search, so a broken board in the user's folder
        // gives way to a readable one of the same name in a later folder.
        std::optional<Gameboard> board = read(candidate, themeFile);
        if (board) {
            if (folder)
                *folder = candidate;
            return board;
        }
    }
    return std::nullopt;
}
