// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

class QByteArray;
class QDomDocument;
class QDomElement;

// XML from files that anyone may have written, read without letting them stop the program.
namespace SafeXml {

// Far deeper than any data file; the DOM parser slows down with the square of the depth, so
// that a deep file would stop the program for minutes.
constexpr int depthLimit = 256;

// The largest theme or sound theme file read: the shipped ones have a few kilobytes, a theme
// of hundreds of pictures or a language of thousands of words far less than this.
constexpr qint64 fileSizeLimit = qint64(1024) * 1024;

// Reads and parses a whole XML file; false when it is not a regular file, is larger than
// fileSizeLimit, is not well-formed or is not tame (below). Each errorString, when given, says
// why a document was refused ("line 3, column 7: ...").
bool read(const QString &path, QDomDocument &document, QString *errorString = nullptr);
// The same for a file's bytes read already (within fileSizeLimit).
bool parse(const QByteArray &xml, QDomDocument &document, QString *errorString = nullptr);

// Whether an XML document may be handed to a parser that builds all of it in memory: its
// entity references cannot expand it beyond a few million characters (a file of a few hundred
// bytes can otherwise stand for gigabytes), and it nests no deeper than maxDepth elements
// (-1: no limit).
bool isTame(const QByteArray &xml, int maxDepth = -1, QString *errorString = nullptr);

// What a data file says of itself in its root element.
struct Root
{
    QString name; // its "name" attribute
    QString lang; // its "lang" attribute
    // The name in other languages, from child elements <name xml:lang="de">...</name> (older
    // readers look for other children only); BCP 47 tag -> name.
    QMap<QString, QString> localNames;
};

// Reads the root element of a document (an attribute it lacks is empty) and the names at the
// start of it, checking that much as isTame with depthLimit does and that it is well formed
// that far. The rest, from the root's first other child on, is not read: the readers of a
// file check it whole when it is used (read()).
bool readRoot(const QByteArray &xml, Root &root, QString *errorString = nullptr);

// Why a file whose root is root lists none of the child elements a reader needs: it names the
// root element when that is not expectedRoot (kind, "a gameboard", is what it is not). Roots
// of another name are read all the same: older files may have one.
QString noneListed(const QDomElement &root, const QString &expectedRoot, const QString &kind,
                   const QString &child);

} // namespace SafeXml
