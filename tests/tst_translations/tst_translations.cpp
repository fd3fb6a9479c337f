// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language: which catalogue the desktop's languages choose, that each
// shipped one reaches every menu, entry, tip and message, that Qt's own dialogs follow, and (run
// under a German or French locale, EXPECTED_LANGUAGE naming it) a first start as such a desktop.
#include "programtranslator.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QMediaPlayer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <memory>

using namespace TestSupport;

namespace {

const QStringList shipped { "de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr" };

// The texts a user reads without opening a dialog: menu titles, their entries and the toolbar.
// Entries taken from the data files (gameboards, languages) are left out.
QStringList programTexts(TopLevel &window)
{
    QStringList texts;
    const QList<QAction *> menus = window.menuBar()->actions();
    for (QAction *menu : menus) {
        texts.append(menu->text());
        const QList<QAction *> entries = menu->menu()->actions();
        for (QAction *entry : entries) {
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
    QStringList seen;
    QStringList clashes;
    for (QAction *action : actions) {
        const QString text = action->text();
        const int at = text.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size())
            continue;
        const QString letter = text.mid(at + 1, 1).toLower();
        if (seen.contains(letter))
            clashes.append(letter + QStringLiteral(" in ") + text);
        seen.append(letter);
    }
    return clashes;
}

QAction *entryNamed(TopLevel &window, int menuIndex, int entryIndex)
{
    return window.menuBar()->actions().at(menuIndex)->menu()->actions().at(entryIndex);
}

void writeLanguageFixtures()
{
    const QList<QPair<QString, QString>> themes { { "english", "en" },
                                                  { "deutsch", "de" },
                                                  { "francais", "fr" } };
    for (const auto &theme : themes) {
        writeFile(soundsFolder() + theme.first + QStringLiteral(".soundtheme"),
                  QStringLiteral("<soundtheme name=\"%1\" lang=\"%2\">"
                                 "<sound name=\"Red\" file=\"%1/red.wav\"/></soundtheme>")
                      .arg(theme.first, theme.second)
                      .toUtf8());
        writeFile(soundsFolder() + theme.first + QStringLiteral("/red.wav"), QByteArray("RIFF"));
    }
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        isolateSettings();
        resetDataFolders();
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("Garden"));
        writeLanguageFixtures();
        // What the English program shows, to compare each language against.
        TopLevel window;
        m_english = programTexts(window);
    }
    void init() { clearSettings(); }

    void builtInCatalogues() { QCOMPARE(ProgramTranslator::shippedLanguages(), shipped); }

    void languageForDesktop_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << QStringList { "de-DE", "de-Latn-DE", "de" } << "de";
        QTest::newRow("Swiss German") << QStringList { "de-CH", "de-Latn-CH" } << "de";
        QTest::newRow("unshipped first") << QStringList { "cs-CZ", "fr-FR" } << "fr";
        QTest::newRow("English first") << QStringList { "en-US", "en", "de" } << "en";
        QTest::newRow("European Portuguese") << QStringList { "pt-PT" } << "pt";
        QTest::newRow("Swedish in Finland") << QStringList { "sv-FI" } << "sv";
        QTest::newRow("nothing shipped") << QStringList { "ja-JP" } << "en";
        QTest::newRow("C locale") << QStringList { "C" } << "en";
        QTest::newRow("none") << QStringList() << "en";
    }

    void languageForDesktop()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        const ProgramTranslator translator(uiLanguages);
        QCOMPARE(translator.language(), expected);
        const QString game = QCoreApplication::translate("TopLevel", "&Game");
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
        const ProgramTranslator translator({ language });
        QCOMPARE(translator.language(), language);
        QVERIFY(translator.hasQtCatalogue());
        // (Debian's Swedish catalogue predates Qt 5 and names no dialog buttons, so this asks
        // the file dialog's own text.)
        QVERIFY(QCoreApplication::translate("QFileDialog", "File &name:")
                != QLatin1String("File &name:"));

        ModalCatcher catcher;
        TopLevel window;
        QCOMPARE(catcher.texts(), QStringList());
        const QStringList texts = programTexts(window);
        QCOMPARE(texts.size(), m_english.size());
        // Words that the language shares with English.
        const QHash<QString, QStringList> sameAsEnglish { { "nl", { "&Help" } } };
        for (int i = 0; i < texts.size(); ++i) {
            if (texts.at(i) == m_english.at(i)
                && !sameAsEnglish.value(language).contains(texts.at(i)))
                QFAIL(qPrintable(QStringLiteral("still English: ") + texts.at(i)));
        }
        const QList<QAction *> menus = window.menuBar()->actions();
        for (QAction *menu : menus)
            QCOMPARE(clashingMnemonics(menu->menu()->actions()), QStringList());

        entryNamed(window, 4, 0)->trigger(); // Help, About
        QCOMPARE(catcher.messages.size(), 1);
        const QString about = catcher.messages.first().text;
        QVERIFY(!about.startsWith(QLatin1String("Blip Buddy is a game")));
        QCOMPARE(about.count(QLatin1String("<br>")), 3);
        // The licences and credits survive the translation word for word.
        for (const char *credit : { "GPL-3.0-or-later", "Adwaita", "GNOME", "CC BY-SA 3.0",
                                    "LGPL-3", "Twemoji", "CC-BY 4.0", "eSpeak NG" })
            QVERIFY2(about.contains(QLatin1String(credit)), credit);
        QVERIFY(about.endsWith(QLatin1String(BLIPBUDDY_VERSION)));
    }

    // The desktop's language (this run's locale) from main's own call on: menus, the file
    // dialog with its file type, and a first start that speaks and stores that language.
    void desktopLanguage()
    {
        const QString expected = qEnvironmentVariableIsSet("EXPECTED_LANGUAGE")
            ? qEnvironmentVariable("EXPECTED_LANGUAGE")
            : QStringLiteral("en");
        const ProgramTranslator translator(QLocale::system().uiLanguages());
        QCOMPARE(translator.language(), expected);
        const QHash<QString, QStringList> menuBars {
            { "en", { "&Game", "&Edit", "&Game Board", "&Speech", "&Help" } },
            { "de", { "&Spiel", "&Bearbeiten", "Spiel&feld", "S&prache", "&Hilfe" } },
            { "fr", { "&Jeu", "É&dition", "&Plateau", "&Voix", "&Aide" } },
        };
        const QHash<QString, QStringList> fileDialogs {
            // file type, Cancel button
            { "en", { "Stickaface files (*.stickface)", "Cancel" } },
            { "de", { "Stickaface-Dateien (*.stickface)", "Abbrechen" } },
            { "fr", { "Fichiers Stickaface (*.stickface)", "Annuler" } },
        };
        const QHash<QString, QString> themes { { "en", "english.soundtheme" },
                                               { "de", "deutsch.soundtheme" },
                                               { "fr", "francais.soundtheme" } };
        QVERIFY(menuBars.contains(expected));

        QStringList seen;
        ModalCatcher catcher;
        TopLevel window;
        QCOMPARE(catcher.texts(), QStringList());
        QStringList titles;
        const QList<QAction *> menus = window.menuBar()->actions();
        for (QAction *menu : menus)
            titles.append(menu->text());
        QCOMPARE(titles, menuBars.value(expected));

        catcher.dialogHandler = [&seen](QWidget *modal) {
            auto dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return;
            seen = QStringList {
                dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText(),
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text()
            };
            dialog->reject();
        };
        entryNamed(window, 0, 1)->trigger(); // Game, Load
        QCOMPARE(seen, fileDialogs.value(expected));

        const QString theme = themes.value(expected);
        QVERIFY(window.soundEnabled());
        auto player = window.findChild<SpeechPlayer *>()->mediaObject();
        window.playSound(QStringLiteral("Red"));
        QCOMPARE(player->source().toLocalFile(),
                 soundsFolder() + theme.section(QLatin1Char('.'), 0, 0)
                     + QStringLiteral("/red.wav"));
        QSettings settings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy"));
        QCOMPARE(settings.value(QStringLiteral("Language")).toString(), theme);
        QCOMPARE(settings.value(QStringLiteral("Sound")).toString(), QStringLiteral("on"));
    }

private:
    QStringList m_english;
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
