// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QByteArray;
class QString;

namespace SafeFile {

// Reads a whole regular file. Anything else is refused unopened: opening a named pipe would
// wait for a writer for ever, and reading a device such as /dev/zero would never end.
bool readRegularFile(const QString &path, QByteArray &data);

// Whether path names a regular file, for readers that open it themselves.
bool isRegularFile(const QString &path);

} // namespace SafeFile
