// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTranslator>

// The program's texts and those of Qt's own dialogs and buttons in one language: the first of
// the user's UI languages that the program has a catalogue for, or English (the texts in the
// code) when English comes first or none matches.
class ProgramTranslator
{
public:
    // Installs the catalogues on the application, which must outlive this object.
    explicit ProgramTranslator(const QStringList &uiLanguages);
    ~ProgramTranslator();

    ProgramTranslator(const ProgramTranslator &) = delete;
    ProgramTranslator &operator=(const ProgramTranslator &) = delete;

    // The chosen language's code, "en" for English.
    QString language() const { return m_language; }
    // Whether Qt's catalogue for it was found (Debian's qt6-translations-l10n).
    bool hasQtCatalogue() const { return m_qtInstalled; }

    // The codes of the catalogues built into the program, English not among them.
    static QStringList shippedLanguages();
    // The code of the language the program's texts are shown in now, "en" for English: that of
    // the catalogue installed, whichever installed it.
    static QString languageOfTexts();
    // Lays the application out in the direction of that language (right to left for Arabic),
    // whether or not a catalogue says so through Qt's QT_LAYOUT_DIRECTION.
    static void followDirectionOfTexts();

private:
    QTranslator m_program;
    QTranslator m_qt;
    QString m_language = QStringLiteral("en");
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};
