// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderlisting.h"

namespace FolderListing {

// Takes the entries of the wanted kinds in QDir's default order, then drops in place those without
// the suffix.
QStringList namesEndingWith(const QString &folder, const QString &suffix, QDir::Filters filters)
{
    QStringList names = QDir(folder).entryList(filters);
    names.removeIf(
        [&](const QString &name) { return !name.endsWith(suffix, Qt::CaseInsensitive); });
    return names;
}

} // namespace FolderListing
