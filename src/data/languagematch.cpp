// SPDX-License-Identifier: GPL-3.0-or-later
#include "languagematch.h"

#include <QLocale>

namespace LanguageMatch {

namespace {

// Matches language tags in a normalised form and returns an index into the caller's list. Empty
// tags therefore stay in offered, to keep the indexes equal, and are passed over only when
// languages are compared.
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

// The script a tag is written in, told or implied by its region ("zh-TW" is Traditional
// Chinese, "zh" and "zh-SG" Simplified); AnyScript when Qt does not know the language.
QLocale::Script script(const QString &normalisedTag)
{
    // QLocale knows "Hant" and "TW", not "hant" and "tw".
    QStringList parts = normalisedTag.split(QLatin1Char('-'));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString &part = parts[i];
        if (part.size() == 4)
            part[0] = part.at(0).toUpper();
        else if (part.size() == 2)
            part = part.toUpper();
    }
    const QLocale locale(parts.join(QLatin1Char('-')));
    return locale.language() == QLocale::C ? QLocale::AnyScript : locale.script();
}

// Whether two tags of the same language are read alike: a reader of Traditional Chinese gets
// the next language the desktop names rather than Simplified Chinese.
bool sameScript(const QString &offered, const QString &wanted)
{
    const QLocale::Script a = script(offered);
    const QLocale::Script b = script(wanted);
    return a == QLocale::AnyScript || b == QLocale::AnyScript || a == b;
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
            if (!offered.at(i).isEmpty() && language(offered.at(i)) == language(wanted)
                && sameScript(offered.at(i), wanted))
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
