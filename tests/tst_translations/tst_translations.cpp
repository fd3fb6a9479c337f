// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language: which catalogue the desktop's languages choose, that each
// shipped one reaches every menu, entry, tip and message, that Qt's own dialogs follow, and (run
// under each language's locale, EXPECTED_LANGUAGE naming the catalogue it must choose) a first
// start as such a desktop.
#include "programtranslator.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <memory>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// Checks the program's translations from the outside, by building real main windows and reading
// the texts they show. The first step writes gameboards and speech themes to isolated data folders
// and records the texts and board names of an English window. Later tests install a translator for
// a list of languages, build a new window under it and compare its texts with that record or with
// fixed tables. The helpers walk the menu bar and toolbar in display order, so both the record and
// the comparison depend on menu positions. The last test takes its language from the locale of the
// process instead of a list, so it covers one desktop per run.
const QStringList shipped
    = u"ar cs de el es fi fr hi hu it nl pl pt ro ru sv tr uk zh_CN"_s.split(QLatin1Char(' '));
// The languages Debian's qt6-translations-l10n has no qtbase catalogue for: their dialogs'
// buttons stay English.
const QStringList withoutQtCatalogue = u"el hi ro"_s.split(QLatin1Char(' '));

// The texts a user reads without opening a dialog: menu titles, their entries and the toolbar.
// Entries taken from the data files (gameboards, languages) are left out: see boardNames.
QStringList programTexts(TopLevel &window)
{
    QStringList texts;
    const QList<QAction *> menus = window.menuBar()->actions();
    // Each action of the menu bar must own a menu, since its entries are read without a null
    // check.
    for (QAction *menu : menus) {
        texts.append(menu->text());
        const QList<QAction *> entries = menu->menu()->actions();
        for (QAction *entry : entries) {
            // An entry that carries a string in its data is one built from a data file, so a
            // non-empty string is what leaves it out. Separators have no text to translate.
            if (!entry->isSeparator() && entry->data().toString().isEmpty())
                texts.append(entry->text());
        }
    }
    const QList<QAction *> tools = window.findChild<QToolBar *>()->actions();
    for (QAction *tool : tools) {
        if (!tool->isSeparator())
            texts.append(tool->toolTip());
    }
    return texts;
}

// The mnemonic letters of a menu's entries that appear more than once.
QStringList clashingMnemonics(const QList<QAction *> &actions)
{
    // Letters are compared in lower case and in entry order. With "&Open" followed by "C&opy" the
    // second entry is reported as "o in C&opy", and a third entry using the letter would be
    // reported as well.
    QStringList seen;
    QStringList clashes;
    for (QAction *action : actions) {
        const QString text = action->text();
        const int at = text.indexOf(QLatin1Char('&'));
        // Skips a text without a mnemonic (at is -1) and one that ends in "&", where no letter
        // follows. Separators drop out here too, as their text is empty.
        if (at < 0 || at + 1 >= text.size())
            continue;
        const QString letter = text.mid(at + 1, 1).toLower();
        if (seen.contains(letter))
            clashes.append(letter + QStringLiteral(" in ") + text);
        seen.append(letter);
    }
    return clashes;
}

// The Game Board menu's entries, by theme file.
QMap<QString, QString> boardNames(TopLevel &window)
{
    QMap<QString, QString> names;
    // The menu is found by its position, third in the bar, because its title changes with the
    // language. An entry without a file name would go under the empty key, and a second one would
    // replace the first.
    const QList<QAction *> entries = window.menuBar()->actions().at(2)->menu()->actions();
    for (QAction *entry : entries)
        names.insert(entry->data().toString(), entry->text());
    return names;
}

// The shipped gameboards, so that their names are checked with the program's texts.
void copyShippedGameboards()
{
    // The file names are appended directly to this path, so it has to end in a slash. QFile::copy
    // does not overwrite, so the target folder must not hold these files yet. A failed QVERIFY
    // leaves only this helper: the test is marked as failed, but its caller carries on.
    const QString shipped = QStringLiteral(BLIPBUDDY_SHIPPED_PICS);
    const QStringList files = QDir(shipped).entryList({ u"*.theme"_s, u"*.svg"_s }, QDir::Files);
    for (const QString &file : files)
        QVERIFY(QFile::copy(shipped + file, picsFolder() + file));
}

// Finds an entry by position, so that the same call works in every language. Both indexes count
// from 0 and separators count as entries, so inserting or moving an entry shifts the ones after
// it.
QAction *entryNamed(TopLevel &window, int menuIndex, int entryIndex)
{
    return window.menuBar()->actions().at(menuIndex)->menu()->actions().at(entryIndex);
}

void writeLanguageFixtures()
{
    QList<QPair<QString, QString>> themes { { u"english"_s, u"en"_s },
                                            { u"deutsch"_s, u"de"_s },
                                            { u"francais"_s, u"fr"_s } };
    // The other languages' themes are named by their code, as "zh" is for "zh_CN".
    for (const QString &code : shipped) {
        // Keeps the part before the underscore: "zh_CN" gives "zh", and a code without an
        // underscore stays whole. German and French are skipped below because they already have
        // themes named by word.
        const QString language = code.section(QLatin1Char('_'), 0, 0);
        if (language != QLatin1String("de") && language != QLatin1String("fr"))
            themes.append({ language, language });
    }
    for (const auto &theme : themes) {
        // Both uses of %1 take the theme's name, so "zh" gives zh.soundtheme, which points to
        // zh/red.wav. The folder differs for each theme, and that lets desktopLanguage() tell from
        // the path of a played file which language spoke.
        writeFile(soundsFolder() + theme.first + QStringLiteral(".soundtheme"),
                  QStringLiteral("<soundtheme name=\"%1\" lang=\"%2\">"
                                 "<sound name=\"Red\" file=\"%1/red.wav\"/></soundtheme>")
                      .arg(theme.first, theme.second)
                      .toUtf8());
        // The sound file has to exist under the path its theme names, as a word is really played
        // from it later.
        writeFile(soundsFolder() + theme.first + QStringLiteral("/red.wav"), wavBytes());
    }
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase() once before
// the others and init() before each test and each of its data rows. A slot ending in _data
// supplies the rows for the test of the same name.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The settings are isolated before anything else, so that no window made here reads or
        // changes the user's own. The data folders must be filled before the window below is
        // built, because its menus are read straight afterwards.
        isolateSettings();
        resetDataFolders();
        copyShippedGameboards();
        writeLanguageFixtures();
        // What the English program shows, to compare each language against.
        TopLevel window;
        // Recorded while no translator exists, so these are the source texts themselves.
        m_english = programTexts(window);
        m_englishBoards = boardNames(window);
        // Fixes the number of boards, so that an empty or incomplete menu cannot make the later
        // comparisons of names pass with little to compare.
        QCOMPARE(m_englishBoards.size(), 10);
    }
    // Without this a language stored by one window would be found by the next, and
    // desktopLanguage() would no longer see a first start.
    void init() { clearSettings(); }

    // The lists are compared element by element, so the order of the codes matters as well as the
    // set. A new catalogue has to be entered in the list at the same place.
    void builtInCatalogues() { QCOMPARE(ProgramTranslator::shippedLanguages(), shipped); }

    void languageForDesktop_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << QStringList { u"de-DE"_s, u"de-Latn-DE"_s, u"de"_s } << u"de"_s;
        // There is no plain "de" in this list, so the region has to be dropped to find the
        // catalogue.
        QTest::newRow("Swiss German") << QStringList { u"de-CH"_s, u"de-Latn-CH"_s } << u"de"_s;
        // Danish has no catalogue, so the search goes on to the next language instead of falling
        // back to English.
        QTest::newRow("unshipped first") << QStringList { u"da-DK"_s, u"fr-FR"_s } << u"fr"_s;
        // English has no catalogue either, but it ends the search: the German after it must not be
        // chosen.
        QTest::newRow("English first") << QStringList { u"en-US"_s, u"en"_s, u"de"_s } << u"en"_s;
        QTest::newRow("European Portuguese") << QStringList { u"pt-PT"_s } << u"pt"_s;
        QTest::newRow("Swedish in Finland") << QStringList { u"sv-FI"_s } << u"sv"_s;
        QTest::newRow("nothing shipped") << QStringList { u"ja-JP"_s } << u"en"_s;
        // Each language a desktop names as Qt lists it for LANG=<locale>.UTF-8.
        QTest::newRow("Arabic, Egypt")
            << QStringList { u"ar-EG"_s, u"ar-Arab-EG"_s, u"ar"_s } << u"ar"_s;
        QTest::newRow("Arabic, Morocco") << QStringList { u"ar-MA"_s, u"ar-Arab-MA"_s } << u"ar"_s;
        QTest::newRow("Greek") << QStringList { u"el-GR"_s, u"el-Grek-GR"_s, u"el"_s } << u"el"_s;
        QTest::newRow("Russian") << QStringList { u"ru-RU"_s, u"ru-Cyrl-RU"_s, u"ru"_s } << u"ru"_s;
        QTest::newRow("Ukrainian")
            << QStringList { u"uk-UA"_s, u"uk-Cyrl-UA"_s, u"uk"_s } << u"uk"_s;
        QTest::newRow("Russian in Ukraine")
            << QStringList { u"ru-UA"_s, u"ru-Cyrl-UA"_s } << u"ru"_s;
        QTest::newRow("Hindi") << QStringList { u"hi-IN"_s, u"hi-Deva-IN"_s, u"hi"_s } << u"hi"_s;
        QTest::newRow("Romanian") << QStringList { u"ro-RO"_s, u"ro-Latn-RO"_s, u"ro"_s }
                                  << u"ro"_s;
        QTest::newRow("Romanian, Moldova") << QStringList { u"ro-MD"_s } << u"ro"_s;
        QTest::newRow("Czech") << QStringList { u"cs-CZ"_s, u"cs-Latn-CZ"_s, u"cs"_s } << u"cs"_s;
        QTest::newRow("Hungarian")
            << QStringList { u"hu-HU"_s, u"hu-Latn-HU"_s, u"hu"_s } << u"hu"_s;
        QTest::newRow("Finnish") << QStringList { u"fi-FI"_s, u"fi-Latn-FI"_s, u"fi"_s } << u"fi"_s;
        QTest::newRow("Chinese, China")
            << QStringList { u"zh-CN"_s, u"zh-Hans-CN"_s, u"zh"_s } << u"zh_CN"_s;
        QTest::newRow("Chinese, Singapore")
            << QStringList { u"zh-SG"_s, u"zh-Hans-SG"_s } << u"zh_CN"_s;
        QTest::newRow("Chinese alone")
            << QStringList { u"zh"_s, u"zh-Hans-CN"_s, u"zh-CN"_s } << u"zh_CN"_s;
        // The script decides here, not the region: Hong Kong with "Hans" gets the Simplified
        // catalogue, while the Hong Kong row below, with "Hant", does not.
        QTest::newRow("Simplified script, Hong Kong")
            << QStringList { u"zh-Hans-HK"_s } << u"zh_CN"_s;
        // Traditional Chinese is not offered Simplified: the desktop's next language, else English.
        QTest::newRow("Chinese, Taiwan") << QStringList { u"zh-TW"_s, u"zh-Hant-TW"_s } << u"en"_s;
        QTest::newRow("Chinese, Hong Kong")
            << QStringList { u"zh-HK"_s, u"zh-Hant-HK"_s } << u"en"_s;
        QTest::newRow("Traditional script") << QStringList { u"zh-Hant"_s } << u"en"_s;
        // Both Traditional entries are passed over and the third one matches, so refusing
        // Traditional Chinese must not end the search.
        QTest::newRow("Taiwan, then Simplified")
            << QStringList { u"zh-TW"_s, u"zh-Hant-TW"_s, u"zh-CN"_s } << u"zh_CN"_s;
        QTest::newRow("Taiwan, then German") << QStringList { u"zh-TW"_s, u"de-DE"_s } << u"de"_s;
        // Sharing the Cyrillic script is not enough to be offered Russian. The next row gets
        // Russian only because the desktop lists it.
        QTest::newRow("Serbian") << QStringList { u"sr"_s, u"sr-Cyrl-RS"_s, u"sr-RS"_s } << u"en"_s;
        QTest::newRow("Serbian, then Russian")
            << QStringList { u"sr"_s, u"sr-Cyrl-RS"_s, u"ru"_s } << u"ru"_s;
        QTest::newRow("C locale") << QStringList { u"C"_s } << u"en"_s;
        QTest::newRow("none") << QStringList() << "en";
    }

    void languageForDesktop()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        // The translator has to stay alive while texts are looked up. The rows share one process,
        // so an English row after a translated one also shows that the earlier catalogue went away
        // with its translator.
        const ProgramTranslator translator(uiLanguages);
        QCOMPARE(translator.language(), expected);
        const QString game = QCoreApplication::translate("TopLevel", "&Game");
        // Checks both directions at once: the text is unchanged exactly when English is expected.
        // For "de" the lookup gives "&Spiel", so both sides are false; for "en" both are true.
        QCOMPARE(game == QLatin1String("&Game"), expected == QLatin1String("en"));
    }

    // Every shipped language reaches every text of the window and the About box, keeps the
    // mnemonics of each menu apart, and brings Qt's own catalogue for the dialogs.
    void everyShippedLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : shipped)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyShippedLanguage()
    {
        QFETCH(QString, language);
        // The code is passed as the catalogue is named, so "zh_CN" with an underscore must be
        // understood as well as the "zh-CN" of a desktop.
        const ProgramTranslator translator({ language });
        QCOMPARE(translator.language(), language);
        // The expectation is exact, so a Qt installation that lacks a catalogue fails, and so does
        // one that has a catalogue for a language listed as having none.
        const bool qtHasIt = !withoutQtCatalogue.contains(language);
        QCOMPARE(translator.hasQtCatalogue(), qtHasIt);
        // (Debian's Swedish catalogue predates Qt 5 and names no dialog buttons, so this asks
        // the file dialog's own text.)
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:")
                     != QLatin1String("File &name:"),
                 qtHasIt);
        // Qt mirrors the widgets while the catalogues say so (both say "RTL" for Arabic).
        QCOMPARE(QGuiApplication::layoutDirection(),
                 language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);

        // Made before the window, so that a message shown while the window is being built is
        // caught too. The empty list below says that there was none.
        ModalCatcher catcher;
        TopLevel window;
        QCOMPARE(catcher.texts(), QStringList());
        const QStringList texts = programTexts(window);
        // The two lists are paired by index in the loop below. A different length stops the test
        // here, before the loop could compare unrelated texts or read past the end.
        QCOMPARE(texts.size(), m_english.size());
        // Words that the language shares with English.
        const QHash<QString, QStringList> sameAsEnglish { { u"nl"_s, { u"&Help"_s } } };
        for (int i = 0; i < texts.size(); ++i) {
            // A text without a translation comes back as its source text, so being equal to the
            // English one is the sign of a gap. "&Help" is accepted for Dutch only; in any other
            // language it fails.
            if (texts.at(i) == m_english.at(i)
                && !sameAsEnglish.value(language).contains(texts.at(i)))
                QFAIL(qPrintable(QStringLiteral("still English: ") + texts.at(i)));
        }
        // Board names the language shares with English.
        const QHash<QString, QStringList> boardsAsEnglish { { u"fr"_s, { u"&Jungle"_s } },
                                                            { u"it"_s, { u"&Picnic"_s } },
                                                            { u"nl"_s, { u"&Jungle"_s } },
                                                            { u"ro"_s, { u"&Picnic"_s } } };
        const QMap<QString, QString> boards = boardNames(window);
        // The map sorts its keys by theme file, so this compares which boards are offered,
        // whatever order the menu shows them in.
        QCOMPARE(boards.keys(), m_englishBoards.keys());
        for (auto it = boards.cbegin(); it != boards.cend(); ++it) {
            if (it.value() == m_englishBoards.value(it.key())
                && !boardsAsEnglish.value(language).contains(it.value()))
                QFAIL(qPrintable(QStringLiteral("board still English: ") + it.value()));
        }
        const QList<QAction *> menus = window.menuBar()->actions();
        for (QAction *menu : menus)
            QCOMPARE(clashingMnemonics(menu->menu()->actions()), QStringList());

        entryNamed(window, 4, 0)->trigger(); // Help, About
        // Also guards the first() below, which needs a message to be there.
        QCOMPARE(catcher.messages.size(), 1);
        const QString about = catcher.messages.first().text;
        QVERIFY(!about.startsWith(QLatin1String("Blip Buddy is a game")));
        // The line breaks are part of the translated text, so a translation that drops or adds one
        // changes the layout and fails here.
        QCOMPARE(about.count(QLatin1String("<br>")), 5);
        // The licences and credits survive the translation word for word.
        for (const char *credit :
             { "GPL-3.0-or-later", "Adwaita", "GNOME", "CC BY-SA 3.0", "LGPL-3", "Twemoji",
               "CC-BY 4.0", "eSpeak NG", "libsndfile", "LGPL-2.1-or-later", "libvorbis", "Xiph.Org",
               "BSD-3-Clause", "Unicode CLDR", "Unicode License v3" })
            QVERIFY2(about.contains(QLatin1String(credit)), credit);
        // The version has to be the very end of the text, so a translation must keep its place for
        // it last.
        QVERIFY(about.endsWith(QLatin1String(BLIPBUDDY_VERSION)));
    }

    // The desktop's language (this run's locale) from main's own call on: menus, the file
    // dialog with its file type, and a first start that speaks and stores that language.
    void desktopLanguage()
    {
        // A run without the variable expects English, so its locale must be one that leads to
        // English.
        const QString expected = qEnvironmentVariableIsSet("EXPECTED_LANGUAGE")
            ? qEnvironmentVariable("EXPECTED_LANGUAGE")
            : QStringLiteral("en");
        const ProgramTranslator translator(QLocale::system().uiLanguages());
        QCOMPARE(translator.language(), expected);
        const QHash<QString, QStringList> menuBars {
            { u"en"_s, { u"&Game"_s, u"&Edit"_s, u"Game &Board"_s, u"&Speech"_s, u"&Help"_s } },
            { u"de"_s,
              { u"&Spiel"_s, u"&Bearbeiten"_s, u"Spiel&feld"_s, u"S&prache"_s, u"&Hilfe"_s } },
            { u"fr"_s, { u"&Jeu"_s, u"É&dition"_s, u"&Plateau"_s, u"&Voix"_s, u"&Aide"_s } },
            { u"ar"_s,
              { u"&اللعبة"_s, u"تعديلا&ت"_s, u"لوحات الألعا&ب"_s, u"الكلا&م"_s, u"مساعد&ة"_s } },
            { u"el"_s,
              { u"&Παιχνίδι"_s, u"&Επεξεργασία"_s, u"&Ταμπλό"_s, u"&Φωνή"_s, u"&Βοήθεια"_s } },
            { u"ru"_s,
              { u"&Игра"_s, u"&Правка"_s, u"Игровое по&ле"_s, u"&Голос"_s, u"&Справка"_s } },
            { u"uk"_s, { u"&Гра"_s, u"&Зміни"_s, u"Ігрове &поле"_s, u"Г&олос"_s, u"&Довідка"_s } },
            { u"hi"_s,
              { u"खेल (&G)"_s, u"संपादन (&E)"_s, u"खेल का बोर्ड (&B)"_s, u"आवाज़ (&S)"_s,
                u"सहायता (&H)"_s } },
            { u"zh_CN"_s,
              { u"游戏(&G)"_s, u"编辑(&E)"_s, u"场景(&B)"_s, u"语音(&S)"_s, u"帮助(&H)"_s } },
            { u"ro"_s, { u"&Joc"_s, u"&Editare"_s, u"&Tablă de joc"_s, u"&Voce"_s, u"&Ajutor"_s } },
            { u"cs"_s,
              { u"&Hra"_s, u"Úp&ravy"_s, u"Hrací &plocha"_s, u"&Zvuk"_s, u"&Nápověda"_s } },
            { u"hu"_s,
              { u"&Játék"_s, u"S&zerkesztés"_s, u"Játék&tábla"_s, u"&Hang"_s, u"Sú&gó"_s } },
            { u"fi"_s, { u"&Peli"_s, u"&Muokkaa"_s, u"Pelil&auta"_s, u"P&uhe"_s, u"&Ohje"_s } },
        };
        // The two texts come from different catalogues: the file type from the program's, the
        // button from Qt's. Greek therefore has a translated file type next to an English
        // "Cancel".
        const QHash<QString, QStringList> fileDialogs {
            // file type, Cancel button
            { u"en"_s, { u"Blip Buddy files (*.stickface)"_s, u"Cancel"_s } },
            { u"de"_s, { u"Blip-Buddy-Dateien (*.stickface)"_s, u"Abbrechen"_s } },
            { u"fr"_s, { u"Fichiers Blip Buddy (*.stickface)"_s, u"Annuler"_s } },
            { u"ar"_s, { u"ملفات Blip Buddy (*.stickface)"_s, u"ألغِ"_s } },
            { u"el"_s, { u"Αρχεία Blip Buddy (*.stickface)"_s, u"Cancel"_s } },
            { u"ru"_s, { u"Файлы Blip Buddy (*.stickface)"_s, u"Отмена"_s } },
            { u"uk"_s, { u"Файли Blip Buddy (*.stickface)"_s, u"Скасувати"_s } },
            { u"hi"_s, { u"Blip Buddy फ़ाइलें (*.stickface)"_s, u"Cancel"_s } },
            { u"zh_CN"_s, { u"Blip Buddy 文件 (*.stickface)"_s, u"取消"_s } },
            { u"ro"_s, { u"Fișiere Blip Buddy (*.stickface)"_s, u"Cancel"_s } },
            { u"cs"_s, { u"Soubory Blip Buddy (*.stickface)"_s, u"Zrušit"_s } },
            { u"hu"_s, { u"Blip Buddy-fájlok (*.stickface)"_s, u"Mégse"_s } },
            { u"fi"_s, { u"Blip Buddy -tiedostot (*.stickface)"_s, u"Peru"_s } },
        };
        // The fixture languages: English, German and French by name, the others by code.
        const QHash<QString, QString> themesByName { { u"en"_s, u"english.soundtheme"_s },
                                                     { u"de"_s, u"deutsch.soundtheme"_s },
                                                     { u"fr"_s, u"francais.soundtheme"_s } };
        // "fr" is found in the table and gives francais.soundtheme. "zh_CN" is not, so its part
        // before the underscore gives zh.soundtheme.
        const QString theme = themesByName.value(
            expected, expected.section(QLatin1Char('_'), 0, 0) + QStringLiteral(".soundtheme"));
        // Looking up a missing key would only give an empty list. A shipped language that has no
        // row in the table, such as "it", is stopped here with a clear failure.
        QVERIFY(menuBars.contains(expected));

        // Declared before the catcher because the handler writes to it by reference. It stays
        // empty if no file dialog appears, and the comparison then fails.
        QStringList seen;
        ModalCatcher catcher;
        TopLevel window;
        QCOMPARE(catcher.texts(), QStringList());
        QStringList titles;
        const QList<QAction *> menus = window.menuBar()->actions();
        for (QAction *menu : menus)
            titles.append(menu->text());
        QCOMPARE(titles, menuBars.value(expected));
        const QHash<QString, QString> gardens { { u"en"_s, u"&Garden"_s },
                                                { u"de"_s, u"&Garten"_s },
                                                { u"fr"_s, u"&Au jardin"_s } };
        // Only these three languages have a board name to compare; the others skip the check.
        if (gardens.contains(expected))
            QCOMPARE(boardNames(window).value(u"default_theme.theme"_s), gardens.value(expected));
        QCOMPARE(window.isRightToLeft(), expected == QLatin1String("ar"));

        catcher.dialogHandler = [&seen](QWidget *modal) {
            auto dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return;
            // "fileTypeCombo" is the object name inside Qt's own file dialog. A native dialog of
            // the platform has no such child, so the window must use Qt's.
            seen = QStringList {
                dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText(),
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text()
            };
            // Closes the dialog without choosing a file, so the board stays as it was for the
            // checks that follow.
            dialog->reject();
        };
        entryNamed(window, 0, 1)->trigger(); // Game, Load
        QCOMPARE(seen, fileDialogs.value(expected));

        QVERIFY(window.soundEnabled());
        // The spy must be connected before the sound is asked for. The count is read without
        // waiting, so the signal has to arrive during playSound().
        QSignalSpy words(window.findChild<SpeechPlayer *>(), &SpeechPlayer::wordStarted);
        window.playSound(QStringLiteral("Red"));
        QCOMPARE(words.size(), 1);
        // Cutting the theme's name at the dot gives its folder: zh.soundtheme leads to zh/red.wav.
        // The path thus shows that the voice follows the desktop's language.
        QCOMPARE(words.first().at(0).toString(),
                 soundsFolder() + theme.section(QLatin1Char('.'), 0, 0)
                     + QStringLiteral("/red.wav"));
        // The window is still open at this point, so the choice must have been stored at the start
        // and not on closing. What is stored is the theme's file name, not the language code.
        QSettings settings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy"));
        QCOMPARE(settings.value(QStringLiteral("Language")).toString(), theme);
        QCOMPARE(settings.value(QStringLiteral("Sound")).toString(), QStringLiteral("on"));
    }

private:
    // In the order programTexts() returns them, since they are compared by index. Filled once by
    // initTestCase() and only read after that.
    QStringList m_english;
    QMap<QString, QString> m_englishBoards; // by theme file
};

// Supplies main() with the application object that widgets need before they can be created. The
// moc output is included below because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
