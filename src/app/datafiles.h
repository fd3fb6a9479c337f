// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QDomDocument;

// Where the shipped data lives (beside the executable) and how its XML files are read.
namespace DataFiles {

QString picsFolder(); // application directory + "/pics/"
QString soundsFolder(); // application directory + "/sounds/"
QString iconsFolder(); // application directory + "/icons/"

// Reads and parses a whole XML file; false when it cannot be opened or is not well-formed.
bool readXml(const QString &path, QDomDocument &document);

struct CatalogueEntry
{
    QString fileName; // bare file name, as listed
    QString displayName; // the root element's "name" attribute
};

// Lists folder for pattern (case-insensitive, sorted by name ignoring case) and returns the
// entries that parse as XML; the others are left out silently.
QList<CatalogueEntry> scanCatalogue(const QString &folder, const QString &pattern);

} // namespace DataFiles
