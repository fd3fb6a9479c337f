// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownname.h"

#include <QString>

#include <algorithm>

namespace OwnName {

// Trims the name first, as OwnLanguage does for its paths, then tests the rest; the length counts
// UTF-16 units, and "a..b" is refused too.
bool isAcceptable(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > maxLength || trimmed.startsWith(QLatin1Char('.'))
        || trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('\\'))
        || trimmed.contains(QLatin1String("..")))
        return false;
    // The two separators are not in Unicode's control category, so they are named apart.
    return std::none_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator;
    });
}

} // namespace OwnName
