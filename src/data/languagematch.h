// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QStringList>

// Finds which of the languages on offer suits the user, as the desktop orders its languages.
namespace LanguageMatch {

// The index in available (BCP 47 tags such as "de" or "pt-BR") of the first one that matches a
// UI language, the UI languages taken in their order: the same tag if there is one, else the
// same language in the same script ("de-CH" finds "de", "zh-SG" finds "zh-CN", "zh-TW" does not).
// -1 when none matches. Case and "_" or "-" do not matter.
int firstMatch(const QStringList &uiLanguages, const QStringList &available);

// The text of byLanguage (BCP 47 tag -> text) that matches language as firstMatch does, else
// fallback.
QString textIn(const QMap<QString, QString> &byLanguage, const QString &language,
               const QString &fallback);

} // namespace LanguageMatch
