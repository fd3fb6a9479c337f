// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QStringList>

// Lists a folder as a QDir name filter "*<suffix>" does, and in the same order, without the
// filter: QDir turns each one into a regular expression, which loaded and ran PCRE2's
// compiler at every start (half a megabyte of memory and a millisecond for four listings).
namespace FolderListing {

// The names of folder's entries (of the kinds filters asks for) that end with suffix in any
// letter case.
QStringList namesEndingWith(const QString &folder, const QString &suffix,
                            QDir::Filters filters = QDir::AllEntries);

} // namespace FolderListing
