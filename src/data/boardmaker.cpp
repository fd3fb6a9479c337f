// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardmaker.h"

#include "drawingcheck.h"
#include "gameboard.h"
#include "logging.h"
#include "ownname.h"
#include "safefile.h"
#include "safexml.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace BoardMaker {

namespace {

// The board's layout, as the shipped boards have it: the board area on the left, a palette
// of four columns on the right.
constexpr int boardWidth = 1600, boardHeight = 1000;
constexpr double areaX = 20, areaY = 20, areaWidth = 1068, areaHeight = 960;
constexpr double panelLeft = 1104, panelRight = 1584;
constexpr int columns = 4;
constexpr double gap = 8, pad = 6;
// Twice the board area's size: sharp at full screen, a few hundred kilobytes as JPEG.
const QSize pictureBound(2136, 1920);
// A PNG beyond this is written as JPEG, so that the drawing stays well within its limit.
constexpr qint64 pngLimit = qint64(4) * 1024 * 1024;

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

QSize fitted(QSize size, bool mayGrow)
{
    if (mayGrow || size.width() > pictureBound.width() || size.height() > pictureBound.height())
        size.scale(pictureBound, Qt::KeepAspectRatio);
    return size.expandedTo(QSize(1, 1));
}

// A JPEG is decoded straight at the smaller size (its decoder scales by halves), which keeps
// a 12-megapixel photo well under a second.
bool readScaled(QImageReader &reader, bool vector, QImage &image)
{
    QSize size = reader.size();
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    if (turned)
        size.transpose();
    QSize target = fitted(size, vector);
    if (turned)
        target.transpose();
    if (target != reader.size())
        reader.setScaledSize(target);
    return reader.read(&image) && !image.isNull();
}

QByteArray encoded(const QImage &picture, const QByteArray &format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(88);
    if (format == "jpeg" && picture.hasAlphaChannel()) {
        QImage flat(picture.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, picture);
        writer.write(flat);
    } else {
        writer.write(picture);
    }
    return bytes;
}

// The picture inside the drawing, as a data: URL (a drawing may name no outside file).
QByteArray dataUrl(const QImage &picture)
{
    QByteArray format = picture.hasAlphaChannel() ? "png" : "jpeg";
    QByteArray bytes = encoded(picture, format);
    if (format == "png" && bytes.size() > pngLimit) {
        format = "jpeg";
        bytes = encoded(picture, format);
    }
    return "data:image/" + format + ";base64," + bytes.toBase64();
}

QColor averageColour(const QImage &picture)
{
    const QColor colour = picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32)
                              .pixelColor(0, 0);
    return colour.darker(115);
}

// Copies the elements of a drawing whose ids are wanted, each with what it holds, into
// found (by id), without its id; the markup is written again, so nothing but elements and
// text is copied.
void copyElements(const QByteArray &drawing, const QSet<QString> &wanted,
                  QHash<QString, QString> &found)
{
    QXmlStreamReader reader(drawing);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString id = reader.attributes().value(QStringLiteral("id")).toString();
        if (!wanted.contains(id) || found.contains(id))
            continue;
        QString markup;
        QXmlStreamWriter writer(&markup);
        int depth = 0;
        QXmlStreamReader::TokenType token = reader.tokenType();
        do {
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                writer.writeStartElement(reader.qualifiedName().toString());
                const QXmlStreamAttributes attributes = reader.attributes();
                for (const QXmlStreamAttribute &attribute : attributes) {
                    if (attribute.qualifiedName() != QLatin1String("id"))
                        writer.writeAttribute(attribute);
                }
            } else if (token == QXmlStreamReader::EndElement) {
                writer.writeEndElement();
                --depth;
            } else if (token == QXmlStreamReader::Characters && !reader.isWhitespace()) {
                writer.writeCharacters(reader.text().toString());
            }
            if (depth > 0)
                token = reader.readNext();
        } while (depth > 0 && !reader.atEnd());
        found.insert(id, markup);
    }
}

struct PaletteEntry
{
    PaletteObject object;
    QString markup;
    QRectF bounds; // in the drawing it came from
};

// The palette pictures asked for, in their order, each once, with their gameboard's scale and
// sound; pictures whose gameboard or element cannot be read are left out.
QList<PaletteEntry> paletteEntries(const QList<Picture> &pictures)
{
    QHash<QString, QSet<QString>> wantedByTheme;
    for (const Picture &picture : pictures)
        wantedByTheme[picture.folder + picture.themeFile].insert(picture.elementId);
    QHash<QString, QHash<QString, PaletteObject>> objects;
    QHash<QString, QHash<QString, QString>> markup;
    for (const Picture &picture : pictures) {
        const QString key = picture.folder + picture.themeFile;
        if (objects.contains(key))
            continue;
        const std::optional<Gameboard> board = Gameboard::read(picture.folder, picture.themeFile);
        QHash<QString, PaletteObject> &byId = objects[key];
        if (!board)
            continue;
        for (const PaletteObject &object : board->objects)
            byId.insert(object.elementId, object);
        copyElements(board->drawing, wantedByTheme.value(key), markup[key]);
    }
    QList<PaletteEntry> entries;
    QSet<QString> taken;
    for (const Picture &picture : pictures) {
        const QString key = picture.folder + picture.themeFile;
        if (taken.contains(picture.elementId) || !markup[key].contains(picture.elementId)
            || !objects[key].contains(picture.elementId) || picture.bounds.isEmpty())
            continue;
        taken.insert(picture.elementId);
        entries.append({ objects[key].value(picture.elementId),
                         markup[key].value(picture.elementId), picture.bounds });
    }
    return entries;
}

// A palette picture in its box: its markup moved and scaled into it, over an unpainted
// square of the whole box (the spot a click picks it up, as on the shipped boards).
QString pictureMarkup(const PaletteEntry &entry, const QRectF &place)
{
    const QRectF &from = entry.bounds;
    const double scale = place.width() / std::max(from.width(), from.height());
    const double x = place.center().x() - scale * from.center().x();
    const double y = place.center().y() - scale * from.center().y();
    const double side = place.width() / scale;
    return QStringLiteral("<g id=\"%1\" transform=\"matrix(%2 0 0 %2 %3 %4)\">"
                          "<rect x=\"%5\" y=\"%6\" width=\"%7\" height=\"%7\" fill=\"none\"/>"
                          "%8</g>\n")
        .arg(entry.object.elementId.toHtmlEscaped(), QString::number(scale, 'f', 6), number(x),
             number(y), QString::number(from.center().x() - side / 2, 'f', 3),
             QString::number(from.center().y() - side / 2, 'f', 3), QString::number(side, 'f', 3),
             entry.markup);
}

// The side of a palette picture's box, for count pictures.
double boxSide(int count)
{
    const int rows = (count + columns - 1) / columns;
    return std::min((panelRight - panelLeft) / columns, areaHeight / rows) - gap - 2 * pad;
}

// The palette's tiles and pictures: the grid fills the column from top to bottom; a short last
// row is centred.
QString paletteMarkup(const QList<PaletteEntry> &entries)
{
    const int count = int(entries.size());
    const int rows = (count + columns - 1) / columns;
    const double cellWidth = (panelRight - panelLeft) / columns;
    const double cellHeight = areaHeight / rows;
    const double size = boxSide(count);
    QString tiles = QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"22\" "
                                   "fill=\"#ffffff\" fill-opacity=\"0.85\"/>\n")
                        .arg(number(panelLeft - 8), number(areaY - 8),
                             number(panelRight - panelLeft + 16), number(areaHeight + 16));
    QString groups;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        const double x = panelLeft + cellWidth * (i % columns + 0.5 + (columns - inRow) / 2.0);
        const double y = areaY + (row + 0.5) * cellHeight;
        tiles += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"18\" "
                                "fill=\"#f4f4f4\" stroke=\"#c8c8c8\" stroke-width=\"2\"/>\n")
                     .arg(number(x - (cellWidth - gap) / 2), number(y - (cellHeight - gap) / 2),
                          number(cellWidth - gap), number(cellHeight - gap));
        groups += pictureMarkup(entries.at(i), QRectF(x - size / 2, y - size / 2, size, size));
    }
    return tiles + groups;
}

QByteArray drawingFor(const QImage &picture, const QColor &colour,
                      const QList<PaletteEntry> &entries)
{
    QSizeF shown = QSizeF(picture.size()).scaled(areaWidth, areaHeight, Qt::KeepAspectRatio);
    const double x = areaX + (areaWidth - shown.width()) / 2;
    const double y = areaY + (areaHeight - shown.height()) / 2;
    const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                        "version=\"1.2\" baseProfile=\"tiny\" width=\"%1\" "
                                        "height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                                        "<rect width=\"%1\" height=\"%2\" fill=\"%3\"/>\n"
                                        "<rect id=\"background\" x=\"%4\" y=\"%5\" width=\"%6\" "
                                        "height=\"%7\" fill=\"%3\"/>\n")
                             .arg(boardWidth)
                             .arg(boardHeight)
                             .arg(colour.name(), number(areaX), number(areaY), number(areaWidth),
                                  number(areaHeight));
    const QString image
        = QStringLiteral("<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                         "preserveAspectRatio=\"none\" xlink:href=\"")
              .arg(number(x), number(y), number(shown.width()), number(shown.height()));
    return head.toUtf8() + image.toUtf8() + dataUrl(picture) + "\"/>\n"
        + paletteMarkup(entries).toUtf8() + "</svg>\n";
}

QByteArray themeFor(const QString &name, const QString &drawingFile, const QColor &colour,
                    const QList<PaletteEntry> &entries)
{
    QString theme
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<gameboard name=\"%1\" gameboard=\"%2\" bgcolor=\"%3\">\n")
              .arg(QString(name).replace(QLatin1Char('&'), QLatin1String("&&")).toHtmlEscaped(),
                   drawingFile.toHtmlEscaped(), colour.name());
    for (const PaletteEntry &entry : entries)
        theme += QStringLiteral("  <object name=\"%1\" sound=\"%2\" scale=\"%3\"/>\n")
                     .arg(entry.object.elementId.toHtmlEscaped(),
                          entry.object.sound.toHtmlEscaped(), QString::number(entry.object.scale));
    return (theme + QStringLiteral("</gameboard>\n")).toUtf8();
}

} // namespace

Fault readPicture(const QString &path, QImage &image)
{
    QByteArray data;
    if (!SafeFile::readRegularFile(path, data, maxFileSize))
        return Fault::NotAnImage;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    const bool vector = format == "svg";
    if (format != "png" && format != "jpeg" && !vector)
        return Fault::NotAnImage;
    if (vector && !DrawingCheck::isSafe(data))
        return Fault::Corrupt;
    const QSize size = reader.size();
    if (!size.isValid())
        return Fault::Corrupt;
    if (!vector && qint64(size.width()) * size.height() > maxPixels)
        return Fault::TooManyPixels;
    return readScaled(reader, vector, image) ? Fault::None : Fault::Corrupt;
}

Fault make(const QString &folder, const QString &name, const QImage &picture,
           const QList<Picture> &pictures, QString *themeFile)
{
    if (!OwnName::isAcceptable(name))
        return Fault::BadName;
    const QString base = name.trimmed();
    const QString theme = base + QStringLiteral(".theme");
    const QString drawing = base + QStringLiteral(".svg");
    if (QFileInfo::exists(folder + theme) || QFileInfo::exists(folder + drawing))
        return Fault::Exists;
    QList<PaletteEntry> entries = paletteEntries(pictures);
    if (entries.isEmpty() || entries.size() > maxPictures)
        return Fault::NoPictures;
    // Put on the board, a picture keeps the size it has on its own gameboard.
    const double side = boxSide(int(entries.size()));
    for (PaletteEntry &entry : entries)
        entry.object.scale *= std::max(entry.bounds.width(), entry.bounds.height()) / side;
    if (picture.isNull())
        return Fault::Corrupt;
    const QColor colour = averageColour(picture);
    // The drawing first: a theme without it would be a board that cannot be shown.
    if (!QDir().mkpath(folder)
        || !SafeFile::writeWhole(folder + drawing, drawingFor(picture, colour, entries)))
        return Fault::CannotWrite;
    if (!SafeFile::writeWhole(folder + theme, themeFor(base, drawing, colour, entries))) {
        QFile::remove(folder + drawing);
        return Fault::CannotWrite;
    }
    if (themeFile)
        *themeFile = theme;
    return Fault::None;
}

Fault remove(const QString &folder, const QString &themeFile)
{
    if (themeFile.contains(QLatin1Char('/')) || !QFileInfo(folder + themeFile).isFile())
        return Fault::NotOwn;
    QDomDocument document;
    const bool parsed = SafeXml::read(folder + themeFile, document);
    if (!QFile::remove(folder + themeFile))
        return Fault::CannotWrite;
    const QString drawing = document.documentElement().attribute(QStringLiteral("gameboard"));
    // Only a drawing of its own beside it: a theme may name another board's.
    if (parsed && !drawing.isEmpty() && !drawing.contains(QLatin1Char('/'))
        && QFileInfo(drawing).completeBaseName() == QFileInfo(themeFile).completeBaseName())
        QFile::remove(folder + drawing);
    return Fault::None;
}

} // namespace BoardMaker
