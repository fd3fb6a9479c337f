// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

class QString;

// Silent by default, so that a child's terminal shows nothing new; a teacher or maintainer
// turns them on with QT_LOGGING_RULES='blipbuddy.*=true' (see HACKING.md).
Q_DECLARE_LOGGING_CATEGORY(lcData) // blipbuddy.data: why a data file was not used

namespace Logging {

// One line under blipbuddy.data naming the file and why it was not used; the reason also goes
// to errorString, when given (a reader's caller).
void refused(const QString &path, const QString &reason, QString *errorString = nullptr);

// For the readers' optional errorString: sets it, when given, to reason; returns false.
bool reject(QString *errorString, const QString &reason);

} // namespace Logging
