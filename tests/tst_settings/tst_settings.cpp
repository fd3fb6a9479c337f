// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered gameboard, language and sound switch, and choosing them from the menus.
#include "playground.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// Gameboard file names relative to picsFolder(). The same string names the fixture file, finds the
// menu entry and is the stored "Gameboard" value, and comparisons are exact.
const QString defaultBoard = QStringLiteral("default_theme.theme");
const QString otherBoard = QStringLiteral("other.theme");
const QString thirdBoard = QStringLiteral("third.theme");
const QString brokenBoard = QStringLiteral("broken.theme"); // listed, but fails to load
// Sound theme file names relative to soundsFolder(). The fixture themes carry no "lang", so a
// first start finds English through the file name english.soundtheme itself; renaming this
// constant would change what firstStartChoosesLanguage() gets.
const QString english = QStringLiteral("english.soundtheme");
const QString german = QStringLiteral("german.soundtheme");
const QString silent = QStringLiteral("silent.soundtheme"); // listed, but fails to load
// Both texts are compared word for word with what ModalCatcher collects, so they have to change
// together with the program's messages.
const QString playgroundError = QStringLiteral("Error while loading the playground.");
const QString soundError = QStringLiteral("Error while loading the sound file.");

// The background colours that tell the fixture gameboards apart.
const QColor defaultColour(0x33, 0x66, 0x99);
// Qt::red is #ff0000 and Qt::green is #00ff00, the strings that init() writes into these boards. A
// colour changed in one place has to be changed in the other, or the background checks fail.
const QColor otherColour(Qt::red);
const QColor thirdColour(Qt::green);

// A file that cannot be opened reads as empty, just like an empty file. A before-and-after
// comparison therefore proves something only when the file is known to exist, which
// startWritesNothing() makes sure of through the inode.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes these three keys and leaves others, such as "SoundEffects" and "Window", as they are. An
// empty language is still written: a key that is present but empty means a choice of no sound,
// while a missing key means a first start. All parameters are strings, so a swapped order would
// compile.
void prepareStore(const QString &sound, const QString &gameboard, const QString &language)
{
    putStored(QStringLiteral("Sound"), sound);
    putStored(QStringLiteral("Gameboard"), gameboard);
    putStored(QStringLiteral("Language"), language);
}

// A store that names the language, or (empty) one that chose "&No Sound".
void startFrom(const QString &language)
{
    prepareStore(language.isEmpty() ? QStringLiteral("off") : QStringLiteral("on"), defaultBoard,
                 language);
}

// A write replaces the file (a new one is renamed over it): its inode tells a write that
// put the same bytes back.
ino_t inodeOf(const QString &path)
{
    // Returns 0 when stat() fails, so callers must rule out 0 before they compare two results: two
    // failures would look like an unchanged file. The temporary from encodeName() lives until the
    // end of the full expression, which keeps the pointer valid during the call.
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Fills the store with values that no write of the program produces, to see whether it writes.
void tamperStore()
{
    prepareStore(QStringLiteral("tampered"), QStringLiteral("tampered.theme"),
                 QStringLiteral("tampered.soundtheme"));
}

// One changed key is enough to make this false, so a write that touches a single value is noticed
// too. It is meaningful only after tamperStore().
bool storeTampered()
{
    return stored(QStringLiteral("Sound")) == QLatin1String("tampered")
        && stored(QStringLiteral("Gameboard")) == QLatin1String("tampered.theme")
        && stored(QStringLiteral("Language")) == QLatin1String("tampered.soundtheme");
}

// Builds a complete WAV file in memory: a 44-byte header and 800 samples, 844 bytes in all. At
// 8000 samples a second it lasts a tenth of a second.
QByteArray tinyWav()
{
    QByteArray wav;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's byte order:
    // 8000 is 0x1F40 and becomes 40 1F 00 00.
    auto put32 = [&wav](quint32 value) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((value >> (8 * i)) & 0xff));
    };
    auto put16 = [&wav](quint16 value) {
        wav.append(char(value & 0xff));
        wav.append(char(value >> 8));
    };
    // 8-bit WAV samples are unsigned with 0x80 as the midpoint, so a run of this value is silence;
    // zero bytes would be full negative deflection.
    const QByteArray samples(800, char(0x80));
    wav.append("RIFF");
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data chunk's header and the samples, here 36 + 800 = 836.
    put32(36 + samples.size());
    wav.append("WAVEfmt ");
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes. Adding or
    // dropping a field means changing this and the 36 above.
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    // Sample rate, then bytes per second. They are equal because one mono 8-bit sample takes one
    // byte; the next two fields say the same as 1 byte per frame and 8 bits per sample.
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    wav.append("data");
    put32(samples.size());
    wav.append(samples);
    return wav;
}

// A sound theme whose sound "Red" plays <file>, with the folder that enables its entry.
void writeSoundTheme(const QString &fileName, const QString &name, const QString &file)
{
    // The two-argument arg() replaces both places in one pass, so a "%2" inside the name would not
    // be taken for a placeholder. The values go into the XML unescaped, so names passed here have
    // to be free of markup characters.
    writeFile(
        soundsFolder() + fileName,
        QStringLiteral("<soundtheme name=\"%1\"><sound name=\"Red\" file=\"%2\"/></soundtheme>")
            .arg(name, file)
            .toUtf8());
    writeFile(soundsFolder() + file, tinyWav());
    // The folder is called after the theme's name, not its file: german.soundtheme is named
    // "Deutsch" and needs the folder "Deutsch". mkpath() also succeeds when the folder already
    // exists.
    QDir().mkpath(soundsFolder() + name);
}

// A sound theme named after its file, with that "lang" (none when empty) and, if asked, the
// folder that enables its entry.
void writeLanguageTheme(const QString &fileName, const QString &lang, bool withFolder)
{
    // Takes the part before the first dot, so "deutsch.soundtheme" gives "deutsch", which serves
    // as theme name and as folder name.
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
    // Without a language the attribute is left out altogether instead of being written as lang="".
    // The leading space belongs to the attribute, so the tag stays well-formed both ways.
    const QString langAttribute
        = lang.isEmpty() ? QString() : QStringLiteral(" lang=\"%1\"").arg(lang);
    writeFile(soundsFolder() + fileName,
              QStringLiteral("<soundtheme name=\"%1\"%2><sound name=\"Red\" file=\"%1/red.wav\"/>"
                             "</soundtheme>")
                  .arg(name, langAttribute)
                  .toUtf8());
    // The sound is written in either case and then goes away with its folder, so a theme without a
    // folder still names a sound file and differs from the others only by what is on disk.
    writeFile(soundsFolder() + name + QStringLiteral("/red.wav"), tinyWav());
    if (!withFolder)
        QDir(soundsFolder() + name).removeRecursively();
}

// Parses, has an entry, but has no object: loading it fails.
void writeBrokenTheme(const QString &fileName, const QString &name)
{
    writeFile(
        picsFolder() + fileName,
        QStringLiteral("<gameboard name=\"%1\" gameboard=\"fixture.svg\"/>").arg(name).toUtf8());
}

// The result is never null: qFatal() ends the whole test program when the entry is missing.
// Callers can therefore use the action at once, and a misspelt file name stops the run with its
// name in the message.
QAction *entryOrFail(QMenu *menu, const QString &fileName)
{
    if (QAction *action = entryFor(menu, fileName))
        return action;
    qFatal("no menu entry for %s", qPrintable(fileName));
}

// Of the menu's choices of one (its action group): the Speech menu's Sound Effects switch is
// none of them.
QStringList checkedData(QMenu *menu)
{
    // Entries come in menu order. An action without data gives an invalid variant, which turns
    // into an empty string, so a list with one empty string means that "&No Sound" is checked,
    // while an empty list means that nothing is.
    QStringList result;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isChecked() && action->actionGroup())
            result.append(action->data().toString());
    }
    return result;
}

// Looks at one window through its menus and play area the way a user would.
struct Ui
{
    // Looks the widgets up once. The window must be fully constructed before and must outlive this
    // object, which keeps a reference and bare pointers. "&No Sound" is found by position, as the
    // first action of the Speech menu, so moving it there would break many checks.
    explicit Ui(TopLevel &window)
        : window(window)
        , playGround(playGroundOf(window))
        , boards(menuTitled(window, QStringLiteral("Game &Board")))
        , speech(menuTitled(window, QStringLiteral("&Speech")))
        , noSound(speech->actions().first())
    { }

    QAction *board(const QString &file) const { return entryOrFail(boards, file); }
    QAction *language(const QString &file) const { return entryOrFail(speech, file); }
    QString shown() const { return playGround->currentGameboard(); }
    // The colour shows what was really loaded into the play area, whereas shown() gives only the
    // name it reports. Tests use both to tell a reload of the same board from no load at all.
    QColor colour() const { return playGround->backgroundBrush().color(); }
    QStringList checkedBoards() const { return checkedData(boards); }
    // The checked entries of the Speech menu; "&No Sound" has no data and counts as "".
    QStringList checkedLanguages() const { return checkedData(speech); }

    // The sound file that speaking "Red" hands to the speech's stream, relative to the sounds
    // folder; empty when nothing is played.
    QString spokenRed() const
    {
        // The spy has to exist before playSound(), since it records only signals emitted during
        // its lifetime. It is read right after the call, so a word that started later would count
        // as not played.
        QSignalSpy words(window.findChild<SpeechPlayer *>(), &SpeechPlayer::wordStarted);
        window.playSound(QStringLiteral("Red"));
        // If several words started, the last one counts. Cutting off the length of the sounds
        // folder turns the absolute path into a form such as "English/red.wav", the same as in the
        // fixture themes.
        return words.isEmpty() ? QString()
                               : words.last().at(0).toString().mid(soundsFolder().size());
    }

    // Members are initialised in this order, not in that of the constructor's list. noSound is
    // read from speech and so has to stay below it. Nothing here is owned or freed.
    TopLevel &window;
    PlayGround *playGround;
    QMenu *boards;
    QMenu *speech;
    QAction *noSound;
};

} // namespace

// Each test follows one pattern: fill the store and the fixture folders, construct a TopLevel,
// which counts as a program start, act through Ui, then compare screen, menus, store and messages.
// A restart is a second TopLevel after the first has gone out of scope. A slot ending in "_data"
// supplies the rows for the slot of the same name, which then runs once per row.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, ahead of the first init(), whose clearSettings() already touches the
    // store; the isolation has to be in place by then.
    void initTestCase() { isolateSettings(); }
    // Qt Test runs this before each test function and each data row. Tests may therefore break,
    // remove or rewrite fixtures without cleaning up, which matters because a failing check
    // returns at once and skips the rest of its function.
    void init()
    {
        // Clearing comes first, since the reset would otherwise take away the fixtures written
        // below.
        clearSettings();
        resetDataFolders();
        writeFixtureGameboard(defaultBoard, QStringLiteral("&Garden"), QStringLiteral("#336699"));
        writeFixtureGameboard(otherBoard, QStringLiteral("Other"), QStringLiteral("#ff0000"));
        writeFixtureGameboard(thirdBoard, QStringLiteral("Third"), QStringLiteral("#00ff00"));
        writeBrokenTheme(brokenBoard, QStringLiteral("Broken"));
        writeSoundTheme(english, QStringLiteral("English"), QStringLiteral("English/red.wav"));
        writeSoundTheme(german, QStringLiteral("Deutsch"), QStringLiteral("Deutsch/rot.wav"));
        // Well-formed but without a single sound. The folder "Silent" makes its entry selectable,
        // so that the failure happens while the theme loads and not because the entry is disabled.
        writeFile(soundsFolder() + silent, "<soundtheme name=\"Silent\"/>");
        QDir().mkpath(soundsFolder() + QStringLiteral("Silent"));
    }

    // A store without a "Language" key has never been given one: the start chooses a language
    // (here, under the tests' C locale and with fixture themes that carry no "lang", the file
    // english.soundtheme), turns sound on and stores both. Other keys already there do not
    // count; an empty "Language" is a choice of no sound and stays one.
    void firstStartChoosesLanguage_data()
    {
        QTest::addColumn<QStringList>("before"); // key=value; "Language" absent unless named
        QTest::addColumn<bool>("spoken"); // else "&No Sound"
        QTest::newRow("empty store") << QStringList() << true;
        // The missing "Language" key decides: this start still picks English and turns sound on
        // against the stored "off", while the stored gameboard is kept.
        QTest::newRow("sound off, no language key")
            << QStringList { QStringLiteral("Sound=off"), QStringLiteral("Gameboard=other.theme") }
            << true;
        // The reverse case: the key is there but empty, so the stored "on" gives way and "off" is
        // written.
        QTest::newRow("empty language, sound on")
            << QStringList { QStringLiteral("Sound=on"), QStringLiteral("Language=") } << false;
        QTest::newRow("empty language alone")
            << QStringList { QStringLiteral("Language=") } << false;
    }

    void firstStartChoosesLanguage()
    {
        QFETCH(QStringList, before);
        QFETCH(bool, spoken);
        // The key is the part before the first "=", the value everything after it. "Language="
        // thus gives the key "Language" with an empty value, which is stored as present.
        for (const QString &entry : std::as_const(before))
            putStored(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        // Worked out before the window exists, because the start itself writes "Gameboard" and
        // would make the expectation agree with whatever it chose.
        const QString board = stored(QStringLiteral("Gameboard")).isEmpty()
            ? defaultBoard
            : stored(QStringLiteral("Gameboard"));

        // Declared ahead of the window, so it is in place for messages that come up while the
        // window is being constructed, and is destroyed after it.
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(catcher.texts(), QStringList());
        QCOMPARE(ui.shown(), board);
        QCOMPARE(ui.checkedBoards(), QStringList { board });
        QCOMPARE(stored(QStringLiteral("Gameboard")), board);
        QCOMPARE(window.soundEnabled(), spoken);
        QCOMPARE(ui.noSound->isChecked(), !spoken);
        QCOMPARE(ui.checkedLanguages(), QStringList { spoken ? english : QString() });
        QCOMPARE(ui.spokenRed(), spoken ? QStringLiteral("English/red.wav") : QString());
        QCOMPARE(stored(QStringLiteral("Sound")),
                 spoken ? QStringLiteral("on") : QStringLiteral("off"));
        // stored() gives an empty string both for a missing key and for an empty one. Only
        // storeHolds() tells them apart, and for the rows without sound the key has to be present,
        // or the next start would count as a first one.
        QVERIFY(storeHolds(QStringLiteral("Language")));
        QCOMPARE(stored(QStringLiteral("Language")), spoken ? english : QString());
    }

    // Which sound theme a first start takes for the desktop's UI languages.
    void languageForUiLanguages_data()
    {
        // Themes as "file=lang"; a leading "!" leaves out the theme's folder of sounds.
        QTest::addColumn<QStringList>("themes");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        // The themes used by rows that name none of their own. German is there both plain and with
        // a region, Portuguese only with a region, Italian lacks its folder and one theme has no
        // language; the rows below depend on these gaps.
        const QStringList ten {
            QStringLiteral("english.soundtheme=en"),    QStringLiteral("deutsch.soundtheme=de"),
            QStringLiteral("schwiiz.soundtheme=de-CH"), QStringLiteral("francais.soundtheme=fr"),
            QStringLiteral("brasil.soundtheme=pt-BR"),  QStringLiteral("!italiano.soundtheme=it"),
            QStringLiteral("nolang.soundtheme=")
        };
        // An empty list of themes means the default set, so a row cannot ask for no themes at all.
        const auto row = [&](const char *name, const QStringList &ui, const QString &expected,
                             const QStringList &themes = {}) {
            QTest::newRow(name) << (themes.isEmpty() ? ten : themes) << ui << expected;
        };
        // No theme has the tag "de-DE", so the plain "de" theme is expected, not the one for
        // "de-CH".
        row("German desktop", { u"de-DE"_s, u"de-Latn-DE"_s, u"de"_s }, u"deutsch.soundtheme"_s);
        row("Swiss German: the same tag first", { u"de-CH"_s, u"de-Latn-CH"_s },
            u"schwiiz.soundtheme"_s);
        // "de-AT" has no theme of its own. The plain "de" wins over "de-CH", which shares the
        // language but names another region.
        row("Austrian German: the language", { u"de-AT"_s }, u"deutsch.soundtheme"_s);
        row("underscore and case", { u"DE_de"_s }, u"deutsch.soundtheme"_s);
        // The desktop's preference decides: French is taken although the German theme is there
        // too.
        row("the desktop's order", { u"fr"_s, u"de-DE"_s }, u"francais.soundtheme"_s);
        row("unmatched first", { u"cs-CZ"_s, u"fr-FR"_s }, u"francais.soundtheme"_s);
        // The first language wins even if it matches less exactly: "en-US" is satisfied by "en",
        // and the exact match for "de" further down the list is not considered.
        row("English first", { u"en-US"_s, u"de"_s }, u"english.soundtheme"_s);
        // The Italian theme fits by language but is passed over for want of its folder, and the
        // search goes on with French.
        row("no folder of sounds", { u"it-IT"_s, u"fr"_s }, u"francais.soundtheme"_s);
        // There is no plain "pt" theme, so one for another region of the same language is
        // accepted.
        row("European Portuguese", { u"pt-PT"_s }, u"brasil.soundtheme"_s);
        row("no match: English", { u"ja-JP"_s }, u"english.soundtheme"_s);
        row("C locale", { u"C"_s }, u"english.soundtheme"_s);
        row("no UI language", {}, u"english.soundtheme"_s);
        // The file named english.soundtheme has no "lang" here; a theme that declares English,
        // even with a region, is preferred to it.
        row("English by lang before the file name", { u"ja"_s }, u"british.soundtheme"_s,
            { u"english.soundtheme="_s, u"british.soundtheme=en-GB"_s });
        row("English by file name", { u"ja"_s }, u"english.soundtheme"_s,
            { u"english.soundtheme="_s, u"deutsch.soundtheme=de"_s });
        // A fallback needs its folder as well. The result is empty, not the German theme, which
        // the desktop did not ask for.
        row("English without its folder", { u"ja"_s }, QString(),
            { u"!english.soundtheme=en"_s, u"deutsch.soundtheme=de"_s });
        row("nothing to fall back on", { u"ja"_s }, QString(), { u"deutsch.soundtheme=de"_s });

        // The twenty languages, each desktop as Qt lists it for LANG=<locale>.UTF-8.
        QStringList twenty { u"english.soundtheme=en"_s, u"deutsch.soundtheme=de"_s };
        // Eighteen codes, which make twenty with the two above. arg() replaces both "%1", so "fr"
        // becomes "fr.soundtheme=fr".
        for (const char *code : { "fr", "es", "it", "nl", "pt", "pl", "sv", "tr", "ar", "el", "ru",
                                  "uk", "hi", "zh", "ro", "cs", "hu", "fi" })
            twenty.append(QStringLiteral("%1.soundtheme=%1").arg(QLatin1String(code)));
        // Takes the theme's name without its ending and uses the twenty themes, so that a wrong
        // match has many candidates to fall for.
        const auto desktop = [&](const char *name, const QStringList &ui, const char *theme) {
            row(name, ui, QLatin1String(theme) + QStringLiteral(".soundtheme"), twenty);
        };
        desktop("ar_EG", { u"ar-EG"_s, u"ar-Arab-EG"_s, u"ar"_s }, "ar");
        desktop("el_GR", { u"el-GR"_s, u"el-Grek-GR"_s, u"el"_s }, "el");
        desktop("ru_RU", { u"ru-RU"_s, u"ru-Cyrl-RU"_s, u"ru"_s }, "ru");
        desktop("uk_UA", { u"uk-UA"_s, u"uk-Cyrl-UA"_s, u"uk"_s }, "uk");
        desktop("hi_IN", { u"hi-IN"_s, u"hi-Deva-IN"_s, u"hi"_s }, "hi");
        desktop("zh_CN", { u"zh-CN"_s, u"zh-Hans-CN"_s, u"zh"_s }, "zh");
        // The bare "zh" is missing from this desktop's list, so the match has to be derived from
        // the longer tags.
        desktop("zh_SG", { u"zh-SG"_s, u"zh-Hans-SG"_s }, "zh");
        desktop("ro_RO", { u"ro-RO"_s, u"ro-Latn-RO"_s, u"ro"_s }, "ro");
        desktop("cs_CZ", { u"cs-CZ"_s, u"cs-Latn-CZ"_s, u"cs"_s }, "cs");
        desktop("hu_HU", { u"hu-HU"_s, u"hu-Latn-HU"_s, u"hu"_s }, "hu");
        desktop("fi_FI", { u"fi-FI"_s, u"fi-Latn-FI"_s, u"fi"_s }, "fi");
        desktop("sv_FI: Swedish", { u"sv-FI"_s, u"sv-Latn-FI"_s, u"sv"_s }, "sv");
        // The region does not count as a language: a Russian desktop in Ukraine gets Russian,
        // although a "uk" theme is there.
        desktop("ru_UA: Russian", { u"ru-UA"_s, u"ru-Cyrl-UA"_s }, "ru");
        // Traditional Chinese hears the desktop's next language, not the Simplified names.
        desktop("zh_TW: English", { u"zh-TW"_s, u"zh-Hant-TW"_s }, "english");
        // The two Traditional tags are skipped without ending the search, so French, third in the
        // list, is taken before the English fallback.
        desktop("zh_HK then French", { u"zh-HK"_s, u"zh-Hant-HK"_s, u"fr"_s }, "fr");
        // The first tag is refused, but the second asks for Simplified Chinese outright and gets
        // it.
        desktop("zh_TW then zh_CN", { u"zh-TW"_s, u"zh-CN"_s }, "zh");
        // Serbian in Cyrillic must not be given the Russian theme because of the shared script.
        // The next row gets Russian only because the desktop lists it.
        desktop("sr_RS: English", { u"sr-RS"_s, u"sr-Cyrl-RS"_s, u"sr"_s }, "english");
        desktop("sr then ru", { u"sr"_s, u"sr-Cyrl-RS"_s, u"ru"_s }, "ru");
    }

    // Checks the choice itself by calling languageFor() with the row's list, so that the result
    // does not depend on the languages of the machine running the test.
    void languageForUiLanguages()
    {
        QFETCH(QStringList, themes);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        // Drops the fixtures from init(), whose english.soundtheme would otherwise take part in
        // the choice. The default gameboard goes with them and is written again, because a start
        // without it reports an error and this test has no catcher.
        resetDataFolders();
        writeFixtureGameboard(defaultBoard, QStringLiteral("Garden"));
        for (const QString &theme : std::as_const(themes)) {
            // "!italiano.soundtheme=it" gives no folder, the file "italiano.soundtheme" and the
            // language "it". The "!" is read before it is removed.
            const bool withFolder = !theme.startsWith(QLatin1Char('!'));
            const QString file = theme.section(QLatin1Char('='), 0, 0).remove(QLatin1Char('!'));
            writeLanguageTheme(file, theme.section(QLatin1Char('='), 1), withFolder);
        }
        // The empty but present language keeps the start from choosing one by itself, so the store
        // and the sound stay out of the way of the call below.
        prepareStore(QStringLiteral("off"), defaultBoard, QString());
        TopLevel window;
        QCOMPARE(window.findChild<SpeechPlayer *>()->languageFor(uiLanguages), expected);
    }

    // While another program holds the settings' lock file, the game starts and answers at
    // once and writes nothing: the write is skipped, not waited for. The next change after
    // the lock is gone writes every value that differs. (A QLockFile of this process looks to
    // QSettings exactly like another's: a live process of the same name.)
    void heldLockSkipsTheWrite()
    {
        // Written before the lock is taken, as the test's own write would be held off by it too.
        prepareStore(QStringLiteral("on"), otherBoard, english);
        const QString file
            = QSettings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy")).fileName();
        const QByteArray before = readFile(file);
        // Held by pointer so that the lock can be given up in the middle of the test. The name is
        // the settings file's with ".lock" added, the one QSettings uses; tryLock(0) fails at once
        // instead of waiting.
        auto lock = std::make_unique<QLockFile>(file + QStringLiteral(".lock"));
        QVERIFY(lock->tryLock(0));

        QElapsedTimer timer;
        timer.start();
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(ui.shown(), otherBoard);
        ui.board(thirdBoard)->trigger();
        ui.noSound->trigger();
        // The time is only printed and not compared, so a slow machine does not fail the test.
        qInfo("start and two choices with the lock held: %lld ms", timer.elapsed());
        QCOMPARE(ui.shown(), thirdBoard);
        // Compares the bytes on disk, which shows that neither choice reached the file although
        // the window already shows the third board. The next check makes sure that the lock was
        // not removed as a stale one.
        QCOMPARE(readFile(file), before);
        QVERIFY(QFileInfo::exists(file + QStringLiteral(".lock")));

        // Destroying the QLockFile unlocks it and removes its file. The German choice then also
        // brings in the gameboard chosen under the lock: a skipped write is made up for by the
        // next one.
        lock.reset();
        ui.language(german)->trigger();
        QCOMPARE(stored(QStringLiteral("Gameboard")), thirdBoard);
        QCOMPARE(stored(QStringLiteral("Language")), german);
        QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("on"));
        QCOMPARE(catcher.texts(), QStringList());
    }

    // A start whose store holds its choices writes nothing, not even values it puts back (the
    // gameboard's load once stored an empty language, which the language's load stored again).
    void startWritesNothing_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("language");
        // The rows cover the three consistent states: speaking, silent with a language kept for
        // later, and silent without one.
        QTest::newRow("spoken") << u"on"_s << german;
        QTest::newRow("no sound, a language remembered") << u"off"_s << german;
        QTest::newRow("no sound") << u"off"_s << QString();
    }

    void startWritesNothing()
    {
        QFETCH(QString, sound);
        QFETCH(QString, language);
        prepareStore(sound, otherBoard, language);
        const QString file
            = QSettings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy")).fileName();
        // Both snapshots are taken after prepareStore(), so that a later difference can only come
        // from the start.
        const QByteArray before = readFile(file);
        const ino_t inode = inodeOf(file);
        // 0 is the failure value of inodeOf(). Without this check two failures would compare as
        // equal below.
        QVERIFY(inode != 0);

        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(ui.shown(), otherBoard);
        QCOMPARE(window.soundEnabled(), sound == u"on");
        QCOMPARE(ui.checkedLanguages(), QStringList { sound == u"on" ? language : QString() });
        // The inode shows a file replaced by one with the same bytes; the comparison after it
        // shows a change made in place, which keeps the inode.
        QCOMPARE(inodeOf(file), inode);
        QCOMPARE(readFile(file), before);
        QCOMPARE(catcher.texts(), QStringList());
    }

    // A settings file far larger than any the game writes is treated as absent (the defaults
    // are shown) and left alone, byte for byte, whatever is chosen. Up to the limit it is read.
    void hugeSettingsFile_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        // The limit itself, 1048576 bytes, still counts as readable; one byte more does not.
        QTest::newRow("1 MiB") << qint64(1024 * 1024) << true;
        QTest::newRow("1 MiB and a byte") << qint64(1024 * 1024 + 1) << false;
        QTest::newRow("8 MiB") << qint64(8 * 1024 * 1024) << false;
    }

    void hugeSettingsFile()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        const QString file
            = QSettings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy")).fileName();
        // The values stand at the very beginning and are valid, so for an oversized file it is the
        // size alone that makes them count for nothing. Keys without a group belong to the INI
        // section "General".
        QByteArray content = "[General]\nGameboard=" + otherBoard.toUtf8()
            + "\nLanguage=" + english.toUtf8() + "\nSound=on\n";
        // A comment line of 1 + 1000 + 1 = 1002 bytes, which fills the file without adding keys.
        const QByteArray line = ';' + QByteArray(1000, 'x') + '\n';
        while (content.size() + line.size() <= size)
            content += line;
        content += ';' + QByteArray(size - content.size() - 2, 'x') + '\n';
        QCOMPARE(qint64(content.size()), size);
        writeFile(file, content);

        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(catcher.texts(), QStringList());
        QCOMPARE(ui.shown(), read ? otherBoard : defaultBoard);
        // With an oversized file the sound is off, unlike at a first start with an empty store,
        // which turns it on.
        QCOMPARE(window.soundEnabled(), read);
        ui.board(thirdBoard)->trigger();
        QCOMPARE(ui.shown(), thirdBoard);
        if (read) {
            QCOMPARE(stored(QStringLiteral("Gameboard")), thirdBoard);
        } else {
            QCOMPARE(readFile(file), content);
        }
        QFile::remove(file);
    }

    // Sound is on only for exactly "on", or when the key is absent.
    void storedSoundValue_data()
    {
        // A variant tells a missing key, which is invalid, from an empty value:
        // QVariant(QString()) is valid and holds an empty string. The two have opposite results,
        // on and off.
        QTest::addColumn<QVariant>("sound"); // invalid: key absent
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << QVariant(QStringLiteral("on")) << true;
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("off") << QVariant(QStringLiteral("off")) << false;
        QTest::newRow("ON") << QVariant(QStringLiteral("ON")) << false;
        QTest::newRow("On") << QVariant(QStringLiteral("On")) << false;
        QTest::newRow("yes") << QVariant(QStringLiteral("yes")) << false;
        QTest::newRow("true") << QVariant(QStringLiteral("true")) << false;
        QTest::newRow("1") << QVariant(QStringLiteral("1")) << false;
        QTest::newRow("leading space") << QVariant(QStringLiteral(" on")) << false;
        QTest::newRow("trailing space") << QVariant(QStringLiteral("on ")) << false;
        QTest::newRow("empty") << QVariant(QString()) << false;
    }

    void storedSoundValue()
    {
        QFETCH(QVariant, sound);
        QFETCH(bool, on);
        if (sound.isValid())
            putStored(QStringLiteral("Sound"), sound.toString());
        // Both other keys are filled, so this is not a first start and the sound value alone makes
        // the difference between the rows.
        putStored(QStringLiteral("Gameboard"), otherBoard);
        putStored(QStringLiteral("Language"), english);

        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(catcher.texts(), QStringList());
        QCOMPARE(ui.shown(), otherBoard);
        QCOMPARE(ui.checkedBoards(), QStringList { otherBoard });
        QCOMPARE(window.soundEnabled(), on);
        QCOMPARE(ui.noSound->isChecked(), !on);
        QCOMPARE(stored(QStringLiteral("Gameboard")), otherBoard);
        if (on) {
            QCOMPARE(ui.checkedLanguages(), QStringList { english });
            QCOMPARE(ui.spokenRed(), QStringLiteral("English/red.wav"));
            QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("on"));
            QCOMPARE(stored(QStringLiteral("Language")), english);
        } else {
            // The remembered language is not loaded, but stays remembered.
            QCOMPARE(ui.checkedLanguages(), QStringList { QString() });
            // Whatever was stored, the start leaves a plain "off": "ON" or " on" goes in and "off"
            // comes out.
            QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("off"));
            QCOMPARE(stored(QStringLiteral("Language")), english);
        }
    }

    // The Sound Effects switch is on at a first start and remembered apart from the words:
    // off, it stays off at the next start (with the words on); anything but "off" is on.
    void effectsSwitchRemembered()
    {
        putStored(QStringLiteral("Language"), english);
        {
            TopLevel window;
            QVERIFY(window.effectsEnabled());
            QVERIFY(window.soundEnabled());
            QCOMPARE(stored(QStringLiteral("SoundEffects")), QString()); // nothing chosen yet
            // The switch is found by its text because it has no file name to look for. The "&" is
            // removed from a copy, so the check does not depend on which letter is the shortcut.
            QAction *effects = nullptr;
            for (QAction *action : Ui(window).speech->actions()) {
                if (action->text().remove(u'&') == u"Sound Effects"_s)
                    effects = action;
            }
            QVERIFY(effects);
            effects->trigger();
            QVERIFY(!window.effectsEnabled());
            QVERIFY(window.soundEnabled());
            QCOMPARE(stored(QStringLiteral("SoundEffects")), QStringLiteral("off"));
        }
        {
            TopLevel window;
            QVERIFY(!window.effectsEnabled());
            QVERIFY(window.soundEnabled());
            // Switching the words off must leave the effects as they are; the first window checked
            // the other direction.
            Ui(window).noSound->trigger();
            QVERIFY(!window.effectsEnabled());
        }
        // The rule is the opposite of that for "Sound": "yes" turns effects on, while the same
        // value for "Sound" counts as off.
        putStored(QStringLiteral("SoundEffects"), QStringLiteral("yes"));
        TopLevel window;
        QVERIFY(window.effectsEnabled());
    }

    // A start with sound off loads no language; whatever writes the store afterwards must not
    // empty the remembered one.
    void soundOffKeepsRememberedLanguage_data()
    {
        QTest::addColumn<QString>("board"); // chosen after the start; empty: none
        QTest::addColumn<QString>("language"); // chosen after the board; empty: none
        QTest::addColumn<QString>("expected"); // the stored language then
        QTest::newRow("start alone") << QString() << QString() << english;
        QTest::newRow("another gameboard") << thirdBoard << QString() << english;
        // A failed choice does not replace the remembered language: English stays stored although
        // Silent was chosen last.
        QTest::newRow("a language that fails") << QString() << silent << english;
        QTest::newRow("another language") << thirdBoard << german << german;
    }

    void soundOffKeepsRememberedLanguage()
    {
        QFETCH(QString, board);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        prepareStore(QStringLiteral("off"), otherBoard, english);
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        // Gameboard first, language second. In the last row the gameboard is thus stored while the
        // sound is still off and English merely remembered.
        if (!board.isEmpty())
            ui.board(board)->trigger();
        if (!language.isEmpty())
            ui.language(language)->trigger();
        QCOMPARE(stored(QStringLiteral("Language")), expected);
        QCOMPARE(stored(QStringLiteral("Gameboard")), board.isEmpty() ? otherBoard : board);
        // German is the one choice in these rows that loads, so sound is on in that row alone.
        QCOMPARE(window.soundEnabled(), language == german);
    }

    // A remembered gameboard that cannot be shown gives way to the default, silently.
    void rememberedGameboardUnavailable_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("expected");
        QTest::newRow("still there") << otherBoard << otherBoard;
        QTest::newRow("file gone") << QStringLiteral("gone.theme") << defaultBoard;
        QTest::newRow("not well-formed") << QStringLiteral("bad.theme") << defaultBoard;
        QTest::newRow("fails to load") << brokenBoard << defaultBoard;
        QTest::newRow("empty name") << QString() << defaultBoard;
        // Names are compared exactly: "Other.theme" is not other.theme, and neither is a path that
        // ends in the right file name.
        QTest::newRow("other letter case") << QStringLiteral("Other.theme") << defaultBoard;
        QTest::newRow("with a path") << QStringLiteral("../pics/other.theme") << defaultBoard;
    }

    void rememberedGameboardUnavailable()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, expected);
        // Written before the window is constructed, so that the file is already there when the
        // start looks for gameboards.
        writeFile(picsFolder() + QStringLiteral("bad.theme"), "<gameboard name=\"Bad\">");
        // With sound off the language writes nothing: what the store holds comes from the
        // gameboard's selection.
        prepareStore(QStringLiteral("off"), remembered, QString());

        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(catcher.texts(), QStringList());
        QCOMPARE(ui.shown(), expected);
        QCOMPARE(ui.checkedBoards(), QStringList { expected });
        // The store is corrected as well: "gone.theme" goes in and default_theme.theme comes out,
        // so the next start has nothing to replace.
        QCOMPARE(stored(QStringLiteral("Gameboard")), expected);
        QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("off"));
    }

    // Unlike a gameboard, a language that cannot be loaded has no silent substitute. The start
    // reports it once and falls back to "&No Sound" instead of trying another theme.
    void rememberedLanguageUnavailable_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::newRow("file gone") << QStringLiteral("gone.soundtheme");
        QTest::newRow("not well-formed") << QStringLiteral("bad.soundtheme");
        QTest::newRow("no sounds") << silent;
        QTest::newRow("other letter case") << QStringLiteral("English.soundtheme");
    }

    void rememberedLanguageUnavailable()
    {
        QFETCH(QString, remembered);
        writeFile(soundsFolder() + QStringLiteral("bad.soundtheme"), "<soundtheme name=\"Bad\">");
        prepareStore(QStringLiteral("on"), otherBoard, remembered);

        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(catcher.texts(), QStringList { soundError });
        QCOMPARE(catcher.messages.first().title, QStringLiteral("Blip Buddy"));
        QCOMPARE(catcher.messages.first().icon, int(QMessageBox::Warning));
        QVERIFY(ui.noSound->isChecked());
        QCOMPARE(ui.checkedLanguages(), QStringList { QString() });
        QCOMPARE(ui.spokenRed(), QString());
        QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("off"));
        // The key is emptied here, whereas a language that fails when chosen from the menu leaves
        // the remembered one in place (see failingLanguageReportsOnce()). Empty also means that
        // the next start does not choose a language again.
        QCOMPARE(stored(QStringLiteral("Language")), QString());
        QCOMPARE(stored(QStringLiteral("Gameboard")), otherBoard);
        QCOMPARE(ui.shown(), otherBoard);
    }

    // Choosing what is already current neither loads nor writes anything.
    void choosingCurrentDoesNothing_data()
    {
        QTest::addColumn<bool>("gameboard");
        QTest::addColumn<bool>("fromMenu"); // else through the public call, as a saved game does
        QTest::newRow("gameboard from the menu") << true << true;
        QTest::newRow("gameboard by call") << true << false;
        QTest::newRow("language from the menu") << false << true;
        QTest::newRow("language by call") << false << false;
    }

    void choosingCurrentDoesNothing()
    {
        QFETCH(bool, gameboard);
        QFETCH(bool, fromMenu);
        prepareStore(QStringLiteral("on"), otherBoard, english);
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(ui.shown(), otherBoard);
        // Makes sure that English speaks from red.wav before the files change; otherwise the same
        // check further down would prove nothing.
        QCOMPARE(ui.spokenRed(), QStringLiteral("English/red.wav"));

        // A load would pick up these changed files; a write would replace the tampered store.
        writeFixtureGameboard(otherBoard, QStringLiteral("Other"), QStringLiteral("#000000"));
        writeSoundTheme(english, QStringLiteral("English"), QStringLiteral("English/new.wav"));
        // Has to come after the start, which would correct these values, and before the choice
        // under test.
        tamperStore();

        if (gameboard) {
            if (fromMenu)
                ui.board(otherBoard)->trigger();
            else
                window.selectGameboard(otherBoard);
        } else {
            if (fromMenu)
                ui.language(english)->trigger();
            else
                window.selectLanguage(english);
        }

        // The board's file now says black and the theme's file new.wav. Red and red.wav show that
        // what was loaded before is still in use.
        QCOMPARE(ui.colour(), otherColour);
        QCOMPARE(ui.spokenRed(), QStringLiteral("English/red.wav"));
        QCOMPARE(ui.checkedBoards(), QStringList { otherBoard });
        QCOMPARE(ui.checkedLanguages(), QStringList { english });
        QVERIFY(storeTampered());
        QCOMPARE(catcher.texts(), QStringList());
    }

    // Switching sound off changes "Sound" alone; the language stays stored so that it can be taken
    // up again, although the menu no longer checks it.
    void chooseNoSoundKeepsLanguage()
    {
        prepareStore(QStringLiteral("on"), otherBoard, english);
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QVERIFY(window.soundEnabled());

        ui.noSound->trigger();
        QVERIFY(ui.noSound->isChecked());
        QVERIFY(!window.soundEnabled());
        QCOMPARE(ui.checkedLanguages(), QStringList { QString() });
        QCOMPARE(ui.spokenRed(), QString());
        QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("off"));
        QCOMPARE(stored(QStringLiteral("Language")), english);
        QCOMPARE(stored(QStringLiteral("Gameboard")), otherBoard);
        QCOMPARE(ui.shown(), otherBoard);
        QCOMPARE(catcher.texts(), QStringList());
    }

    // The loaded language, chosen again after sound went off, switches sound on and is stored,
    // without loading it again.
    void rechooseLoadedLanguage_data()
    {
        QTest::addColumn<bool>("afterFailure"); // sound went off through a failed language
        QTest::newRow("after No Sound") << false;
        QTest::newRow("after a failed language") << true;
    }

    void rechooseLoadedLanguage()
    {
        QFETCH(bool, afterFailure);
        prepareStore(QStringLiteral("on"), otherBoard, english);
        {
            ModalCatcher catcher;
            TopLevel window;
            Ui ui(window);
            // A file that fails without touching the sound table, so English still speaks.
            writeFile(soundsFolder() + german, "<soundtheme");
            // Both ways end with sound off while English is still loaded and stored. They differ
            // in the message, which the failing theme adds.
            if (afterFailure)
                ui.language(german)->trigger();
            else
                ui.noSound->trigger();
            QVERIFY(ui.noSound->isChecked());
            QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("off"));
            QCOMPARE(stored(QStringLiteral("Language")), english);

            // The theme file now names another sound, which makes a reload audible: red.wav means
            // that the loaded table was used again, new.wav that the file was read.
            writeSoundTheme(english, QStringLiteral("English"), QStringLiteral("English/new.wav"));
            ui.language(english)->trigger();
            QVERIFY(window.soundEnabled());
            QVERIFY(!ui.noSound->isChecked());
            QCOMPARE(ui.checkedLanguages(), QStringList { english });
            QCOMPARE(ui.spokenRed(), QStringLiteral("English/red.wav"));
            QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("on"));
            QCOMPARE(stored(QStringLiteral("Language")), english);
            QCOMPARE(stored(QStringLiteral("Gameboard")), otherBoard);
            QCOMPARE(catcher.texts(), afterFailure ? QStringList { soundError } : QStringList());
        }

        // So the next start speaks again.
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QVERIFY(window.soundEnabled());
        QCOMPARE(ui.checkedLanguages(), QStringList { english });
        // A new window has nothing loaded yet, so it reads the changed file and speaks new.wav.
        QCOMPARE(ui.spokenRed(), QStringLiteral("English/new.wav"));
        QCOMPARE(catcher.texts(), QStringList());
    }

    void chooseAnotherGameboard()
    {
        prepareStore(QStringLiteral("on"), defaultBoard, english);
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);

        // The start shows the default, so each step is a real change. The sequence returns to the
        // default and then goes back to a board shown before, which a load that works only once
        // would fail.
        const QList<std::pair<QString, QColor>> steps {
            { otherBoard, otherColour },
            { thirdBoard, thirdColour },
            { defaultBoard, defaultColour },
            { otherBoard, otherColour },
        };
        // The sound and language keys are checked at each step too, since a gameboard's write must
        // not disturb them.
        for (const auto &[file, colour] : steps) {
            ui.board(file)->trigger();
            QCOMPARE(ui.shown(), file);
            QCOMPARE(ui.colour(), colour);
            QCOMPARE(ui.checkedBoards(), QStringList { file });
            QCOMPARE(stored(QStringLiteral("Gameboard")), file);
            QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("on"));
            QCOMPARE(stored(QStringLiteral("Language")), english);
        }
        QCOMPARE(ui.checkedLanguages(), QStringList { english });
        QCOMPARE(catcher.texts(), QStringList());
    }

    void chooseAnotherLanguage_data()
    {
        QTest::addColumn<QString>("start"); // empty: "&No Sound"
        QTest::newRow("from a language") << english;
        QTest::newRow("from No Sound") << QString();
    }

    void chooseAnotherLanguage()
    {
        QFETCH(QString, start);
        // An empty start stores "off" with an empty language, so in that row the German choice has
        // to switch sound on as well as load the theme.
        startFrom(start);
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(window.soundEnabled(), !start.isEmpty());

        ui.language(german)->trigger();
        QVERIFY(window.soundEnabled());
        QCOMPARE(ui.checkedLanguages(), QStringList { german });
        QCOMPARE(ui.spokenRed(), QStringLiteral("Deutsch/rot.wav"));
        QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("on"));
        QCOMPARE(stored(QStringLiteral("Language")), german);
        QCOMPARE(stored(QStringLiteral("Gameboard")), defaultBoard);

        // Going back shows that a load replaces the previous sounds: "Red" must lead to the
        // English file and no longer to rot.wav.
        ui.language(english)->trigger();
        QCOMPARE(ui.checkedLanguages(), QStringList { english });
        QCOMPARE(ui.spokenRed(), QStringLiteral("English/red.wav"));
        QCOMPARE(stored(QStringLiteral("Language")), english);
        QCOMPARE(catcher.texts(), QStringList());
    }

    void choicesSurviveRestart_data()
    {
        QTest::addColumn<bool>("soundOff");
        QTest::newRow("sound on") << false;
        QTest::newRow("sound off") << true;
    }

    void choicesSurviveRestart()
    {
        QFETCH(bool, soundOff);
        {
            // The store is empty here, so this is a first start that picks its own values, and the
            // choices below overwrite them. The block ends the first window before the second one
            // starts.
            ModalCatcher catcher;
            TopLevel window;
            Ui ui(window);
            ui.board(thirdBoard)->trigger();
            ui.language(german)->trigger();
            if (soundOff)
                ui.noSound->trigger();
        }
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(catcher.texts(), QStringList());
        QCOMPARE(ui.shown(), thirdBoard);
        QCOMPARE(ui.checkedBoards(), QStringList { thirdBoard });
        QCOMPARE(window.soundEnabled(), !soundOff);
        if (soundOff) {
            QCOMPARE(ui.checkedLanguages(), QStringList { QString() });
            // With sound off the menu shows no language, so the store is the place to see that
            // German was kept.
            QCOMPARE(stored(QStringLiteral("Language")), german);
        } else {
            QCOMPARE(ui.checkedLanguages(), QStringList { german });
            QCOMPARE(ui.spokenRed(), QStringLiteral("Deutsch/rot.wav"));
        }
    }

    // Without a usable default gameboard: one message, nothing claimed, the window still opens.
    void defaultGameboardUnavailable_data()
    {
        QTest::addColumn<QByteArray>("defaultTheme"); // empty: no file
        // A null string and an empty one are different here: null leaves the store untouched
        // through the isNull() check below, while an empty name would be stored.
        QTest::addColumn<QString>("remembered"); // null: empty store
        QTest::newRow("missing, empty store") << QByteArray() << QString();
        QTest::newRow("missing, remembered gone") << QByteArray() << QStringLiteral("gone.theme");
        QTest::newRow("missing, remembered fails") << QByteArray() << brokenBoard;
        QTest::newRow("not well-formed") << QByteArray("<gameboard name=\"D\">") << QString();
        QTest::newRow("fails to load")
            << QByteArray("<gameboard name=\"D\" gameboard=\"fixture.svg\"/>") << QString();
        QTest::newRow("fails to load, remembered fails")
            << QByteArray("<gameboard name=\"D\" gameboard=\"fixture.svg\"/>") << brokenBoard;
    }

    void defaultGameboardUnavailable()
    {
        QFETCH(QByteArray, defaultTheme);
        QFETCH(QString, remembered);
        // Takes away the board written by init(). A row with contents then puts an unusable file
        // in its place, and an empty one leaves it missing.
        QFile::remove(picsFolder() + defaultBoard);
        if (!defaultTheme.isEmpty())
            writeFile(picsFolder() + defaultBoard, defaultTheme);
        if (!remembered.isNull())
            prepareStore(QStringLiteral("on"), remembered, english);

        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        // One message in all, even in the rows where the remembered board fails first and the
        // default after it.
        QCOMPARE(catcher.texts(), QStringList { playgroundError });
        QCOMPARE(catcher.messages.first().title, QStringLiteral("Blip Buddy"));
        QCOMPARE(catcher.messages.first().icon, int(QMessageBox::Warning));
        QCOMPARE(ui.shown(), QString());
        QCOMPARE(ui.checkedBoards(), QStringList());
        // The store never names a gameboard that is not shown.
        QCOMPARE(stored(QStringLiteral("Gameboard")), QString());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Showing the window must not try the load again and report it a second time.
        QCOMPARE(catcher.texts(), QStringList { playgroundError });
    }

    // After a start at which no gameboard could be shown, the store holds an empty "Gameboard";
    // once the default is back, the next start shows it.
    void emptyStoredGameboardFallsBack()
    {
        QVERIFY(QFile::remove(picsFolder() + defaultBoard));
        {
            ModalCatcher catcher;
            TopLevel window;
            QCOMPARE(catcher.texts(), QStringList { playgroundError });
        }
        // The key has to be present and empty. With a missing key the second half would only
        // repeat an ordinary first start.
        QVERIFY(storeHolds(QStringLiteral("Gameboard")));
        QCOMPARE(stored(QStringLiteral("Gameboard")), QString());

        writeFixtureGameboard(defaultBoard, QStringLiteral("&Garden"), QStringLiteral("#336699"));
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(catcher.texts(), QStringList());
        QCOMPARE(ui.shown(), defaultBoard);
        QCOMPARE(ui.checkedBoards(), QStringList { defaultBoard });
        QCOMPARE(stored(QStringLiteral("Gameboard")), defaultBoard);
    }

    // A language entry that fails reports once per choice and leaves "&No Sound" checked.
    void failingLanguageReportsOnce_data()
    {
        QTest::addColumn<QString>("start"); // empty: "&No Sound"
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("removeChosen"); // its file disappears after the start
        QTest::newRow("no sounds, from a language") << english << silent << false;
        QTest::newRow("no sounds, from No Sound") << QString() << silent << false;
        QTest::newRow("file removed, from a language") << english << german << true;
        QTest::newRow("file removed, from No Sound") << QString() << german << true;
    }

    void failingLanguageReportsOnce()
    {
        QFETCH(QString, start);
        QFETCH(QString, chosen);
        QFETCH(bool, removeChosen);
        startFrom(start);
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        // Removed once the menu exists: the entry can still be chosen, and the failure comes from
        // loading its file.
        if (removeChosen)
            QVERIFY(QFile::remove(soundsFolder() + chosen));

        // The second round starts from "&No Sound" with the same entry failing again. One message
        // is expected after the first choice and two after the second, so a failed entry neither
        // goes quiet nor reports twice.
        for (int choice = 1; choice <= 2; ++choice) {
            ui.language(chosen)->trigger();
            QStringList expected;
            for (int i = 0; i < choice; ++i)
                expected.append(soundError);
            QCOMPARE(catcher.texts(), expected);
            QVERIFY(ui.noSound->isChecked());
            QVERIFY(!window.soundEnabled());
            QCOMPARE(ui.checkedLanguages(), QStringList { QString() });
            QCOMPARE(stored(QStringLiteral("Sound")), QStringLiteral("off"));
            // The language from before the start of the test stays stored after both failures; for
            // the rows that began with no sound this is the empty string.
            QCOMPARE(stored(QStringLiteral("Language")), start);
        }
    }

    // After a failed gameboard choice the menu checks the gameboard on screen.
    void failedGameboardChoice_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("breakDefault"); // the default turns unloadable after the start
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("removeChosen"); // its file disappears after the start
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("messages");

        // The chosen board fails, and the fallback is the default, which is already on screen.
        // Nothing changes and nothing is reported.
        QTest::newRow("other fails, default shown")
            << defaultBoard << false << brokenBoard << false << defaultBoard << QStringList();
        QTest::newRow("other removed, default shown")
            << defaultBoard << false << otherBoard << true << defaultBoard << QStringList();
        // The default takes over from the other board. As that works, the failed choice is not
        // reported.
        QTest::newRow("other fails, falls back to default")
            << otherBoard << false << brokenBoard << false << defaultBoard << QStringList();
        QTest::newRow("default fails, other shown")
            << otherBoard << true << defaultBoard << false << otherBoard
            << QStringList { playgroundError };
        // The chosen board fails and so does the default that should replace it. The board on
        // screen stays, with one message for both failures.
        QTest::newRow("other and default fail, other shown")
            << otherBoard << true << brokenBoard << false << otherBoard
            << QStringList { playgroundError };
        QTest::newRow("third removed, default fails, other shown")
            << otherBoard << true << thirdBoard << true << otherBoard
            << QStringList { playgroundError };
    }

    void failedGameboardChoice()
    {
        QFETCH(QString, start);
        QFETCH(bool, breakDefault);
        QFETCH(QString, chosen);
        QFETCH(bool, removeChosen);
        QFETCH(QString, expected);
        QFETCH(QStringList, messages);
        prepareStore(QStringLiteral("on"), start, english);
        ModalCatcher catcher;
        TopLevel window;
        Ui ui(window);
        QCOMPARE(ui.shown(), start);
        // Done after the start, so that the window came up normally and the damage is met only by
        // the choice below.
        if (breakDefault)
            writeBrokenTheme(defaultBoard, QStringLiteral("&Garden"));
        if (removeChosen)
            QVERIFY(QFile::remove(picsFolder() + chosen));

        // When the board on screen stays, nothing is written.
        const bool unchanged = expected == start;
        // The start has just stored correct values, so a stray write of the same values could not
        // be seen. Over tampered ones it can.
        if (unchanged)
            tamperStore();

        ui.board(chosen)->trigger();
        QCOMPARE(catcher.texts(), messages);
        QCOMPARE(ui.shown(), expected);
        QCOMPARE(ui.checkedBoards(), QStringList { expected });
        if (unchanged)
            QVERIFY(storeTampered());
        else
            QCOMPARE(stored(QStringLiteral("Gameboard")), expected);
        QCOMPARE(ui.checkedLanguages(), QStringList { english });
    }

    // The window comes back at the size, place and state it had when it closed; the other
    // keys keep their meaning. Nothing stored: half the screen, as on a first start.
    void windowComesBack()
    {
        ModalCatcher catcher;
        // Finds the action by its text and gives null when there is none. The return type is
        // spelled out because the two returns, a pointer and nullptr, would not deduce to the same
        // type.
        const auto fullScreenAction = [](TopLevel &window) -> QAction * {
            for (QAction *action : window.findChildren<QAction *>()) {
                if (action->text() == QLatin1String("Show Full Screen"))
                    return action;
            }
            return nullptr;
        };
        const QRect wanted(60, 40, 640, 420);
        {
            TopLevel window;
            const QRect available = window.screen()->availableGeometry();
            // Mirrors the rounding of the first size: a width of 801 gives 400.5 and so 401, where
            // integer division would give 400.
            QCOMPARE(window.size(),
                     QSize(qRound(available.width() / 2.0), qRound(available.height() / 2.0)));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setGeometry(wanted);
            // The window system may apply a geometry later, so the check is repeated until it
            // holds or times out. Closing earlier could store the old size.
            QTRY_COMPARE(window.geometry(), wanted);
            // Moving and resizing write nothing; the key appears with close().
            QVERIFY(!storeHolds(QStringLiteral("Window")));
            window.close();
        }
        QVERIFY(storeHolds(QStringLiteral("Window")));
        QCOMPARE(stored(QStringLiteral("Gameboard")), defaultBoard);
        {
            TopLevel window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_COMPARE(window.geometry(), wanted);
            QVERIFY(!window.isFullScreen());
            QAction *fullScreen = fullScreenAction(window);
            QVERIFY(fullScreen && !fullScreen->isChecked());
            fullScreen->trigger();
            // Full screen has to be reached before the window closes, as the state at closing is
            // the one the next window is expected to restore.
            QTRY_VERIFY(window.isFullScreen());
            window.close();
        }
        {
            TopLevel window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(window.isFullScreen());
            QAction *fullScreen = fullScreenAction(window);
            // The menu entry has to agree with the restored state. Otherwise the trigger below
            // would ask for full screen again instead of leaving it.
            QVERIFY(fullScreen->isChecked());
            // Leaving full screen gives back the size it had before.
            fullScreen->trigger();
            // The normal geometry has survived a close in full screen and a restart, so it must be
            // remembered along with the state and not replaced by the screen's size.
            QTRY_COMPARE(window.geometry(), wanted);
        }
        QCOMPARE(catcher.texts(), QStringList());
    }
};

// Supplies main() with the application object, which has to exist before the first widget. The
// .moc file is included because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
