// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"
#include "fuzzsupport.h"
#include "gameboard.h"

#include <QSvgRenderer>

// An input is a theme file, optionally followed by a line "==SVG==" and the drawing that the
// theme may name as "fuzz.svg". A drawing that passes the checks is given to the renderer, as
// the play area does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf("\n==SVG==\n");
    writeInput(fuzzFolder() + QStringLiteral("fuzz.theme"), split < 0 ? input : input.left(split));
    writeInput(fuzzFolder() + QStringLiteral("fuzz.svg"),
               split < 0 ? QByteArray() : input.mid(split + 9));

    Catalogue::scan(fuzzFolder(), QStringLiteral(".theme"));
    const std::optional<Gameboard> board
        = Gameboard::read(fuzzFolder(), QStringLiteral("fuzz.theme"));
    if (!board)
        return 0;
    QSvgRenderer renderer;
    if (renderer.load(board->drawing)) {
        renderer.boundsOnElement(QStringLiteral("background"));
        for (const PaletteObject &object : board->objects)
            renderer.elementExists(object.elementId);
    }
    return 0;
}
