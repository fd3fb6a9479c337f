// SPDX-License-Identifier: GPL-3.0-or-later
#include "programtranslator.h"

#include "folderlisting.h"
#include "languagematch.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Where qt_add_translations puts the compiled catalogues in the program's resources.
const QString catalogueFolder = QStringLiteral(":/i18n/");
const QString cataloguePrefix = QStringLiteral("blipbuddy_");

// Qt lays the widgets out right to left while a catalogue installed translates this, Qt's own
// text, to "RTL". The program's Arabic catalogue says so itself, so that the window mirrors
// also where Qt's catalogue is missing.
[[maybe_unused]] const char *const layoutDirection[]
    = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                         "Translate this string to the string 'LTR' in left-to-right languages or "
                         "to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get "
                         "proper widget layout.");

} // namespace

ProgramTranslator::ProgramTranslator(const QStringList &uiLanguages)
{
    // English is offered too, so that a desktop preferring English before, say, German keeps
    // the English texts.
    const QStringList available = shippedLanguages() << QStringLiteral("en");
    const int found = LanguageMatch::firstMatch(uiLanguages, available);
    if (found < 0 || available.at(found) == QLatin1String("en"))
        return;
    if (!m_program.load(catalogueFolder + cataloguePrefix + available.at(found)))
        return;
    m_language = available.at(found);
    m_programInstalled = QCoreApplication::installTranslator(&m_program);
    // Qt's meta catalogue "qt_<lang>" pulls in qtbase_<lang> (file, print and message dialogs);
    // for Swedish and European Portuguese Debian ships a self-contained qt_<lang> instead.
    if (m_qt.load(QLocale(m_language), QStringLiteral("qt"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

ProgramTranslator::~ProgramTranslator()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
}

QStringList ProgramTranslator::shippedLanguages()
{
    QStringList codes;
    const QStringList files
        = FolderListing::namesEndingWith(catalogueFolder, QStringLiteral(".qm"), QDir::Files);
    for (const QString &file : files) {
        if (file.startsWith(cataloguePrefix, Qt::CaseInsensitive))
            codes.append(file.mid(cataloguePrefix.size()).chopped(3));
    }
    return codes;
}

QString ProgramTranslator::languageOfTexts()
{
    return QCoreApplication::translate("ProgramTranslator", "en",
                                       "the code of the language of this catalogue");
}
