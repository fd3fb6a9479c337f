// SPDX-License-Identifier: GPL-3.0-or-later
#include "languagematch.h"

namespace LanguageMatch {

namespace {

QString normalised(const QString &tag)
{
    QString result = tag.toLower();
    result.replace(QLatin1Char('_'), QLatin1Char('-'));
    return result;
}

QString language(const QString &normalisedTag)
{
    return normalisedTag.section(QLatin1Char('-'), 0, 0);
}

} // namespace

int firstMatch(const QStringList &uiLanguages, const QStringList &available)
{
    QStringList offered;
    for (const QString &tag : available)
        offered.append(normalised(tag));
    for (const QString &uiLanguage : uiLanguages) {
        const QString wanted = normalised(uiLanguage);
        if (wanted.isEmpty())
            continue;
        const int same = offered.indexOf(wanted);
        if (same >= 0)
            return same;
        for (int i = 0; i < offered.size(); ++i) {
            if (!offered.at(i).isEmpty() && language(offered.at(i)) == language(wanted))
                return i;
        }
    }
    return -1;
}

QString textIn(const QMap<QString, QString> &byLanguage, const QString &language,
               const QString &fallback)
{
    const int found = firstMatch({ language }, byLanguage.keys());
    return found < 0 ? fallback : byLanguage.value(byLanguage.keys().at(found));
}

} // namespace LanguageMatch
