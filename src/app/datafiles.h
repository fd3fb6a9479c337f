// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QDomDocument;

// Where the shipped data lives (beside the executable) and how its XML files are read.
namespace DataFiles {

QString picsFolder(); // application directory + "/pics/"
QString soundsFolder(); // application directory + "/sounds/"
QString iconsFolder(); // application directory + "/icons/"

// Reads and parses a whole XML file; false when it cannot be opened, is not well-formed or is
// not tame (below).
bool readXml(const QString &path, QDomDocument &document);

// Whether an XML document may be handed to a parser that builds all of it in memory: its
// entity references cannot expand it beyond a few million characters (a file of a few hundred
// bytes can otherwise stand for gigabytes), and it nests no deeper than maxDepth elements.
bool isTameXml(const QByteArray &xml, int maxDepth = -1);

struct CatalogueEntry
{
    QString fileName; // bare file name, as listed
    QString displayName; // the root element's "name" attribute
};

// Lists folder for pattern (case-insensitive, sorted by name ignoring case) and returns the
// entries that parse as XML; the others are left out silently.
QList<CatalogueEntry> scanCatalogue(const QString &folder, const QString &pattern);

} // namespace DataFiles
