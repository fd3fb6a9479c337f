// SPDX-License-Identifier: GPL-3.0-or-later
#include "logging.h"

#include <QString>

// Refusals are logged as information, below the default threshold.
Q_LOGGING_CATEGORY(lcData, "blipbuddy.data", QtWarningMsg)

namespace Logging {

void refused(const QString &path, const QString &reason, QString *errorString)
{
    qCInfo(lcData).noquote() << QStringLiteral("Cannot use %1: %2").arg(path, reason);
    reject(errorString, reason);
}

bool reject(QString *errorString, const QString &reason)
{
    if (errorString)
        *errorString = reason;
    return false;
}

} // namespace Logging
