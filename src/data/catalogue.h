// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>
#include <QString>

// The gameboards or languages found in a data folder.
namespace Catalogue {

struct Entry
{
    QString fileName; // bare file name, as listed
    QString displayName; // the root element's "name" attribute
    QString languageCode; // the root element's "lang" attribute, empty when it has none
    QMap<QString, QString> localNames; // displayName in other languages (SafeXml::Root)
    QString folder; // where it was found, ending with '/'
};

// The endings of the gameboards' and the languages' files.
inline QString gameboardSuffix()
{
    return QStringLiteral(".theme");
}
inline QString languageSuffix()
{
    return QStringLiteral(".soundtheme");
}

// Lists the files of folder whose names end with suffix (case-insensitive, sorted by name
// ignoring case) and returns those whose root element reads (SafeXml::readRoot) within
// SafeXml's size limit; each of the others is left out with one line of blipbuddy.data naming
// it and saying why. The rest of a file is checked when it is chosen: a gameboard or language
// broken beyond its root is listed, and refused then.
QList<Entry> scan(const QString &folder, const QString &suffix);

// scan() of each folder in turn, a name found in an earlier folder coming first: a later
// file of the same name is left out, unless the earlier one was refused. Sorted by name.
QList<Entry> scanAll(const QStringList &folders, const QString &suffix);

} // namespace Catalogue
