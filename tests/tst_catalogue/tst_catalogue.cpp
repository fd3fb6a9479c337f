// SPDX-License-Identifier: GPL-3.0-or-later
// The Game Board and Speech menus built from the files found in the pics and sounds folders.
#include "capturedlog.h"
#include "catalogue.h"
#include "playground.h"
#include "programtranslator.h"
#include "safexml.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <unistd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// A root element with the given display name; a null name leaves the attribute out.
QByteArray xmlFile(const char *tag, const QString &name, const QByteArray &body = {})
{
    // The first literal already ends with the opening bracket of the root element, so the tag
    // follows it directly. The same tag closes the element after the body; with no body the root
    // is written as a start tag and an end tag with nothing between them.
    QByteArray xml = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + tag;
    // The test is for null, not for empty: an empty but non-null name is still written, as an
    // attribute with an empty value, and the two cases have rows of their own in
    // gameboardMenuSortedByText_data. Escaping turns the ampersand of a mnemonic into an entity,
    // without which the file would not be well-formed.
    if (!name.isNull())
        xml += " name=\"" + name.toHtmlEscaped().toUtf8() + '"';
    xml += '>' + body + "</" + tag + ">\n";
    return xml;
}

// Enough for the menu: the scan reads the display name only.
void writeThemeName(const QString &fileName, const QString &name)
{
    writeFile(picsFolder() + fileName, xmlFile("gameboard", name));
}

// A loadable sound theme whose sound "Red" plays <file>; makeFolder creates the sub-folder
// that enables its entry.
void writeSoundTheme(const QString &fileName, const QString &name, const QString &file,
                     bool makeFolder = true)
{
    // The sound's file is given relative to the sounds folder, and the same string places the
    // audio below. The name "Red" is fixed because spokenRed asks for that word.
    const QByteArray body = "<sound name=\"Red\" file=\"" + file.toHtmlEscaped().toUtf8() + "\"/>";
    writeFile(soundsFolder() + fileName, xmlFile("soundtheme", name, body));
    // The audio goes into whatever folder its path names. A caller that passes false for
    // makeFolder to get a language without its folder must therefore also keep the audio out of a
    // folder of that name, as with "audio/red.wav".
    writeFile(soundsFolder() + file, wavBytes());
    if (makeFolder)
        QDir().mkpath(soundsFolder() + name);
}

// The menu is found by its English title. Once a translation is installed that title is another
// one, so a test must fetch the menu before it, as gameboardsRenamedWithLanguage does, or go by
// its place in the menu bar.
QMenu *gameboardMenu(TopLevel &window)
{
    return menuTitled(window, QStringLiteral("Game &Board"));
}

QMenu *speechMenu(TopLevel &window)
{
    return menuTitled(window, QStringLiteral("&Speech"));
}

// An entry's data is its file name. Tests compare it rather than the text where the order matters,
// since two entries may show the same name but two files in one folder cannot.
QStringList dataOf(const QList<QAction *> &actions)
{
    QStringList result;
    for (QAction *action : actions)
        result.append(action->data().toString());
    return result;
}

// The texts are taken raw, with their mnemonic ampersands; a separator contributes an empty
// string. Use shownTextsOf on the result where the place of the mnemonic does not matter.
QStringList textsOf(const QList<QAction *> &actions)
{
    QStringList result;
    for (QAction *action : actions)
        result.append(action->text());
    return result;
}

// A menu text as shown, without its mnemonic: language entries get one of their own.
QString shownText(QString text)
{
    // A doubled ampersand stands for a literal one, so it is parked as a character no name
    // contains before the single ones are removed. "&&&Co" becomes the placeholder and "&Co", then
    // the placeholder and "Co", and at last "&Co". Removing first would lose the literal ampersand
    // as well.
    text.replace(QLatin1String("&&"), QString(QChar(0xfffe)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0xfffe), QLatin1Char('&'));
}

QStringList shownTextsOf(const QStringList &texts)
{
    QStringList result;
    for (const QString &text : texts)
        result.append(shownText(text));
    return result;
}

// In the entries of one exclusive group at most one is checked, so callers compare with a list of
// one file name, or with an empty list where nothing but No Sound is chosen and No Sound was left
// out of the actions passed in.
QStringList checkedDataOf(const QList<QAction *> &actions)
{
    QStringList result;
    for (QAction *action : actions) {
        if (action->isChecked())
            result.append(action->data().toString());
    }
    return result;
}

// The language entries: the Speech menu's choices of one after the first, "&No Sound" (the
// Sound Effects switch, a separator and Record Names stand below them).
QList<QAction *> languageEntries(TopLevel &window)
{
    // No Sound has to be dropped by its place: it is checkable and belongs to the same group as
    // the languages, so the filter below would keep it.
    QList<QAction *> entries = speechMenu(window)->actions().mid(1);
    // Both conditions are needed: the separator and Record Names fall out because they are not
    // checkable, the Sound Effects switch because it is checkable but in no group.
    entries.removeIf(
        [](const QAction *action) { return !action->isCheckable() || !action->actionGroup(); });
    return entries;
}

// The sound file that speaking "Red" hands to the speech's stream, relative to the sounds
// folder; empty when nothing is spoken.
QString spokenRed(TopLevel &window)
{
    // The spy has to listen before the word is asked for, and it is read straight after playSound
    // without running the event loop, so it sees what is announced during the call itself.
    QSignalSpy words(window.findChild<SpeechPlayer *>(), &SpeechPlayer::wordStarted);
    window.playSound(QStringLiteral("Red"));
    // The first argument of the signal is a full path. Cutting off as many characters as the
    // sounds folder's path has leaves, for example, "English/red.wav", the form in which
    // writeSoundTheme was given it.
    return words.isEmpty() ? QString() : words.last().at(0).toString().mid(soundsFolder().size());
}

// The ways in which a file or folder in the place of an entry can be unusable;
// unusableEntriesLeftOut builds each of them on disk. DanglingLink and Hidden are not even listed
// and so leave no log line, the others are listed, refused and logged.
enum class BadEntry {
    Malformed,
    EmptyFile,
    DeclarationOnly,
    Folder,
    DanglingLink,
    Hidden,
    Unreadable,
    Oversize,
    EntityBomb,
};

} // namespace

// The enum travels through the test table as a meta type. The macro has to stand at global scope,
// so it comes after the unnamed namespace has been closed.
Q_DECLARE_METATYPE(BadEntry)

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { isolateSettings(); }
    void init()
    {
        // Runs before each test function and again before each row of its table, so no gameboard,
        // sound theme or stored choice of one row reaches the next. Tests write what they need
        // from scratch.
        clearSettings();
        resetDataFolders();
    }

    // A catalogue lists the files that end in its suffix in any case, sorted ignoring case,
    // and leaves out hidden files, other suffixes and what does not parse.
    void scanListsBySuffix()
    {
        // Of these eight names four are listed. ".theme" is hidden, "e.theme.bak" and "g.themes"
        // go on after the suffix, and "ftheme" lacks its dot.
        const QStringList names { u"c.theme"_s, u"B.THEME"_s,     u"a.theme"_s, u".theme"_s,
                                  u"d.Theme"_s, u"e.theme.bak"_s, u"ftheme"_s,  u"g.themes"_s };
        for (const QString &name : names)
            writeFile(picsFolder() + name, xmlFile("gameboard", name));
        // The start tag and its name can be read, but the document ends before the root is closed,
        // and that is enough to leave it out. A file with a child element after the start tag is
        // treated otherwise: see brokenBeyondTheRootRefusedWhenChosen.
        writeFile(picsFolder() + u"broken.theme"_s, "<gameboard name=\"Broken\">");
        QStringList listed;
        for (const Catalogue::Entry &entry : Catalogue::scan(picsFolder(), u".theme"_s))
            listed.append(entry.fileName);
        // By code unit "B.THEME" would come before "a.theme"; its place between a and c shows that
        // case is ignored. The names keep the case they have on disk.
        QCOMPARE(listed, (QStringList { u"a.theme"_s, u"B.THEME"_s, u"c.theme"_s, u"d.Theme"_s }));
    }

    void gameboardMenuSortedByText_data()
    {
        // The first two columns run in parallel: names.at(i) is written into files.at(i). The
        // expected order is given in file names because the display names of some rows are equal
        // and could not tell the entries apart.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("names"); // a null name: no "name" attribute
        QTest::addColumn<QStringList>("expected"); // file names in menu order

        QTest::newRow("listing order reversed")
            << QStringList { u"a.theme"_s, u"b.theme"_s, u"c.theme"_s }
            << QStringList { u"Zebra"_s, u"Moon"_s, u"Apple"_s }
            << QStringList { u"c.theme"_s, u"b.theme"_s, u"a.theme"_s };
        QTest::newRow("listing order kept")
            << QStringList { u"a.theme"_s, u"b.theme"_s, u"c.theme"_s }
            << QStringList { u"Apple"_s, u"Moon"_s, u"Zebra"_s }
            << QStringList { u"a.theme"_s, u"b.theme"_s, u"c.theme"_s };
        // Sorted, the names are Apple, Banana, Cherry, Kiwi, Lime, Mango and Zebra, which belong
        // to the files b, e, f, a, g, d and c.
        QTest::newRow("shuffled") << QStringList { u"a.theme"_s, u"b.theme"_s, u"c.theme"_s,
                                                   u"d.theme"_s, u"e.theme"_s, u"f.theme"_s,
                                                   u"g.theme"_s }
                                  << QStringList { u"Kiwi"_s,   u"Apple"_s,  u"Zebra"_s, u"Mango"_s,
                                                   u"Banana"_s, u"Cherry"_s, u"Lime"_s }
                                  << QStringList { u"b.theme"_s, u"e.theme"_s, u"f.theme"_s,
                                                   u"a.theme"_s, u"g.theme"_s, u"d.theme"_s,
                                                   u"c.theme"_s };
        // Texts are compared by code unit: "B" is 0x42 and "a" is 0x61, so Banana stands above
        // apple. The listing of the folder ignores case, the menu does not.
        QTest::newRow("upper case before lower case")
            << QStringList { u"a.theme"_s, u"b.theme"_s } << QStringList { u"apple"_s, u"Banana"_s }
            << QStringList { u"b.theme"_s, u"a.theme"_s };
        // The mnemonic's ampersand counts in the comparison. It is 0x26, below "A" at 0x41 and, in
        // the next row, below "1" at 0x31, so "&Zoo" comes first although Z is the last letter.
        QTest::newRow("ampersand before letters")
            << QStringList { u"a.theme"_s, u"b.theme"_s } << QStringList { u"Apple"_s, u"&Zoo"_s }
            << QStringList { u"b.theme"_s, u"a.theme"_s };
        QTest::newRow("ampersand before digits")
            << QStringList { u"a.theme"_s, u"b.theme"_s } << QStringList { u"1 Board"_s, u"&Zoo"_s }
            << QStringList { u"b.theme"_s, u"a.theme"_s };
        // Numbers are not compared by value: "1" is 0x31 and "9" is 0x39, so "10 Lives" stands
        // above "9 Lives".
        QTest::newRow("digits by code unit") << QStringList { u"a.theme"_s, u"b.theme"_s }
                                             << QStringList { u"9 Lives"_s, u"10 Lives"_s }
                                             << QStringList { u"b.theme"_s, u"a.theme"_s };
        QTest::newRow("prefix first") << QStringList { u"a.theme"_s, u"b.theme"_s }
                                      << QStringList { u"Appleton"_s, u"Apple"_s }
                                      << QStringList { u"b.theme"_s, u"a.theme"_s };
        // "Ä" is U+00C4 and comes after "Z" at U+005A; a comparison by locale would usually put it
        // next to A.
        QTest::newRow("not locale order")
            << QStringList { u"a.theme"_s, u"b.theme"_s } << QStringList { u"Äpfel"_s, u"Zebra"_s }
            << QStringList { u"b.theme"_s, u"a.theme"_s };
        // Equal names come out in the reverse of the listing order, so the entry listed later
        // stands above. Languages with equal names behave differently and keep their file order.
        QTest::newRow("equal names, later listed first")
            << QStringList { u"a.theme"_s, u"b.theme"_s } << QStringList { u"Same"_s, u"Same"_s }
            << QStringList { u"b.theme"_s, u"a.theme"_s };
        // Alpha comes first and Zulu last; between them the three files named Same, listed as a,
        // c, e, appear as e, c, a.
        QTest::newRow("equal names among others")
            << QStringList { u"a.theme"_s, u"b.theme"_s, u"c.theme"_s, u"d.theme"_s, u"e.theme"_s }
            << QStringList { u"Same"_s, u"Alpha"_s, u"Same"_s, u"Zulu"_s, u"Same"_s }
            << QStringList { u"b.theme"_s, u"e.theme"_s, u"c.theme"_s, u"a.theme"_s, u"d.theme"_s };
        // The folder is listed ignoring case (a before B), so B.theme counts as the later one.
        QTest::newRow("equal names, listing ignores case")
            << QStringList { u"a.theme"_s, u"B.theme"_s } << QStringList { u"Same"_s, u"Same"_s }
            << QStringList { u"B.theme"_s, u"a.theme"_s };
        // A missing name gives an empty text, which sorts above any other. This row and the next
        // put that file last and first in the listing, so the result cannot come from the listing
        // order.
        QTest::newRow("no name attribute listed last")
            << QStringList { u"a.theme"_s, u"b.theme"_s } << QStringList { u"Apple"_s, QString() }
            << QStringList { u"b.theme"_s, u"a.theme"_s };
        QTest::newRow("no name attribute listed first")
            << QStringList { u"a.theme"_s, u"b.theme"_s } << QStringList { QString(), u"Apple"_s }
            << QStringList { u"a.theme"_s, u"b.theme"_s };
        // The attribute is there but empty, and the entry is still listed. An empty text also
        // comes before one that begins with an ampersand.
        QTest::newRow("empty name attribute")
            << QStringList { u"a.theme"_s, u"b.theme"_s } << QStringList { u"&Zoo"_s, u""_s }
            << QStringList { u"b.theme"_s, u"a.theme"_s };
        // By file name "ZOO.THEME" would not come last in code unit order; the expected order is
        // that of the names Barn, Cave and Zoo.
        QTest::newRow("extension in any case")
            << QStringList { u"ZOO.THEME"_s, u"barn.Theme"_s, u"cave.theme"_s }
            << QStringList { u"Zoo"_s, u"Barn"_s, u"Cave"_s }
            << QStringList { u"barn.Theme"_s, u"cave.theme"_s, u"ZOO.THEME"_s };
    }

    void gameboardMenuSortedByText()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        for (int i = 0; i < files.size(); ++i)
            writeThemeName(files.at(i), names.at(i));

        // The catcher has to exist before the window, since the window tries to load the default
        // gameboard while it is being built and opens its message then.
        ModalCatcher catcher; // no default gameboard here: its message is closed
        TopLevel window;
        QMenu *menu = gameboardMenu(window);
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(dataOf(actions), expected);
        QStringList expectedTexts;
        // The way back from an expected file to its name goes by position in the two parallel
        // lists. File names are unique within a row, so this also holds for rows with equal
        // display names.
        for (const QString &file : expected)
            expectedTexts.append(names.at(files.indexOf(file)));
        QCOMPARE(textsOf(actions), expectedTexts);
        // These files name no picture, yet their entries are enabled: a gameboard's entry has no
        // condition like the sub-folder that a language needs.
        for (QAction *action : actions) {
            QVERIFY(!action->isSeparator());
            QVERIFY(action->isEnabled());
        }
    }

    // A gameboard's entry shows its name in the program's language from its <name xml:lang>
    // children, and its "name" attribute where it has none for that language.
    void gameboardNamedInProgramLanguage_data()
    {
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // The rows put these children into a root whose "name" attribute is "&Garden", so that
        // text appears wherever no child fits the language. The escaped ampersand is read back as
        // a plain one and marks the mnemonic.
        const QByteArray deFr = "<name xml:lang=\"de\">&amp;Garten</name>"
                                "<name xml:lang=\"fr\">Au &amp;jardin</name>";
        QTest::newRow("German") << deFr << u"de"_s << u"&Garten"_s;
        QTest::newRow("French") << deFr << u"fr"_s << u"Au &jardin"_s;
        QTest::newRow("English: the attribute") << deFr << u"en"_s << u"&Garden"_s;
        QTest::newRow("none for Spanish: the attribute") << deFr << u"es"_s << u"&Garden"_s;
        // The children hold a name for "pt_BR" and the program runs in "pt": the region does not
        // keep the name from being used.
        QTest::newRow("a region's name for its language")
            << QByteArray("<name xml:lang=\"pt_BR\">No &amp;jardim</name>") << u"pt"_s
            << u"No &jardim"_s;
        // Line breaks and blanks around the text are cut off. In the next row nothing is left
        // after that, so the name counts as missing and the attribute is shown.
        QTest::newRow("spaces around the name")
            << QByteArray("<name xml:lang=\"de\">\n  &amp;Garten\n</name>") << u"de"_s
            << u"&Garten"_s;
        QTest::newRow("an empty name is none")
            << QByteArray("<name xml:lang=\"de\"> </name>") << u"de"_s << u"&Garden"_s;
        // A plain "lang" attribute does not mark a translation; the "xml:" prefix is required.
        QTest::newRow("no xml:lang")
            << QByteArray("<name lang=\"de\">&amp;Garten</name>") << u"de"_s << u"&Garden"_s;
        // The text directly inside the name is joined around the inner element, "&Gar" and "ten",
        // and the inner element's own text is skipped.
        QTest::newRow("markup inside left out")
            << QByteArray("<name xml:lang=\"de\">&amp;Gar<b>big</b>ten</name>") << u"de"_s
            << u"&Garten"_s;
        // Names are looked for among the direct children of the root. This one belongs to the
        // object around it and must not rename the gameboard.
        QTest::newRow("a name deeper down is an object's")
            << QByteArray("<object name=\"red\"><name xml:lang=\"de\">Rot</name></object>")
            << u"de"_s << u"&Garden"_s;
        // The names are read up to the first other child, however far they reach.
        QByteArray many;
        // The languages x0 to x299 match no program language. The entries are 38 to 40 bytes long
        // and together make 11890 bytes, which stand before the German name and would hide it from
        // a reader that stopped after a fixed first block.
        for (int i = 0; i < 300; ++i)
            many += "<name xml:lang=\"x" + QByteArray::number(i) + "\">&amp;Board</name>\n";
        QTest::newRow("names beyond the first kilobytes")
            << many + "<name xml:lang=\"de\">&amp;Garten</name>" << u"de"_s << u"&Garten"_s;
        // The object is the first child that is not a name, and reading stops there. A theme's
        // translated names must therefore stand before its objects.
        QTest::newRow("names after the first picture are not read")
            << QByteArray("<object name=\"red\"/><name xml:lang=\"de\">&amp;Garten</name>")
            << u"de"_s << u"&Garden"_s;
    }

    void gameboardNamedInProgramLanguage()
    {
        QFETCH(QByteArray, names);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        writeFile(picsFolder() + u"a.theme"_s, xmlFile("gameboard", u"&Garden"_s, names));
        // The translation is installed before the window is built and stays until the test ends,
        // so the menu is made in that language from the start. Changing it under an open window is
        // tested in gameboardsRenamedWithLanguage.
        const ProgramTranslator translator({ language });
        // Without this check a translation that did not load would go unnoticed in the rows that
        // expect the attribute, since English shows the same text.
        QCOMPARE(translator.language(), language);
        ModalCatcher catcher; // no default gameboard here: its message is closed
        TopLevel window;
        // (The menu's own title is translated too.)
        QCOMPARE(textsOf(window.menuBar()->actions().at(2)->menu()->actions()),
                 QStringList { expected });
    }

    // A catalogue installed while the window is open renames the gameboards and sorts them
    // anew; removed, it gives the English names back.
    void gameboardsRenamedWithLanguage()
    {
        // The default gameboard exists here and can be loaded, so the window starts without a
        // message and no catcher is needed. It is also the entry that has to stay checked through
        // the renaming.
        writeFixtureGameboard(u"default_theme.theme"_s, u"&Garden"_s, u"#336699"_s,
                              u"fixture.svg"_s, { { u"de"_s, u"&Garten"_s } });
        writeFixtureGameboard(u"farm.theme"_s, u"&Farm"_s, u"#336699"_s, u"fixture.svg"_s,
                              { { u"de"_s, u"&Bauernhof"_s } });
        writeThemeName(u"own.theme"_s, u"&Castle"_s); // a board of the user's, English only
        TopLevel window;
        QMenu *menu = gameboardMenu(window);
        const QStringList english { u"&Castle"_s, u"&Farm"_s, u"&Garden"_s };
        QCOMPARE(textsOf(menu->actions()), english);
        {
            // The translator lives as long as this block; leaving the block takes the translation
            // away again, which the check after it relies on.
            const ProgramTranslator translator({ u"de"_s });
            // Qt posts the language change to the windows instead of delivering it at once. No
            // event loop runs here, so the event has to be delivered by hand before the menu is
            // looked at.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            // Farm becomes Bauernhof and moves above Castle, which has no German name and keeps
            // its own. The data compared below proves that each text moved together with its file.
            QCOMPARE(textsOf(menu->actions()),
                     (QStringList { u"&Bauernhof"_s, u"&Castle"_s, u"&Garten"_s }));
            QCOMPARE(dataOf(menu->actions()),
                     (QStringList { u"farm.theme"_s, u"own.theme"_s, u"default_theme.theme"_s }));
            // The entries were sorted anew but the choice was not touched: the gameboard shown is
            // still the checked one, now under its German name.
            QCOMPARE(checkedDataOf(menu->actions()), QStringList { u"default_theme.theme"_s });
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(textsOf(menu->actions()), english);
    }

    // Entries whose root element cannot be opened or read are left out of both menus,
    // without a message to the child; the log of blipbuddy.data names each and says why, once.
    void unusableEntriesLeftOut_data()
    {
        QTest::addColumn<BadEntry>("kind");
        QTest::addColumn<QString>("reason"); // empty: not listed, so no line
        // The start tag is 22 characters long and the misspelt end tag 11, so the parser stands at
        // column 33 when it finds that they do not match.
        QTest::newRow("not well-formed")
            << BadEntry::Malformed << u"line 1, column 33: Opening and ending tag mismatch."_s;
        QTest::newRow("empty file")
            << BadEntry::EmptyFile << u"line 1, column 0: Premature end of document."_s;
        QTest::newRow("declaration only")
            << BadEntry::DeclarationOnly << u"line 2, column 0: Premature end of document."_s;
        QTest::newRow("folder named like a file") << BadEntry::Folder << u"a folder, not a file"_s;
        QTest::newRow("dangling link") << BadEntry::DanglingLink << QString(); // not listed
        QTest::newRow("hidden file") << BadEntry::Hidden << QString();
        QTest::newRow("unreadable file") << BadEntry::Unreadable << u"cannot open it"_s;
        // One byte more than is allowed, which is the smallest size that is refused; the file is
        // built to exactly that length in the test.
        QTest::newRow("oversize file")
            << BadEntry::Oversize << u"file too large (1048577 bytes, at most 1048576)"_s;
        QTest::newRow("entities that expand without bound")
            << BadEntry::EntityBomb << u"its entities could expand it beyond 4194304 characters"_s;
    }

    void unusableEntriesLeftOut()
    {
        QFETCH(BadEntry, kind);
        QFETCH(QString, reason);
        // One good gameboard and one good language stand beside the bad files. The menus must end
        // up with just these, and the start has a default gameboard to load, so a message could
        // come only from a bad entry.
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("&Garden"));
        writeSoundTheme(QStringLiteral("english.soundtheme"), QStringLiteral("English"),
                        QStringLiteral("English/red.wav"));

        const QString theme = picsFolder() + QStringLiteral("bad.theme");
        const QString sound = soundsFolder() + QStringLiteral("bad.soundtheme");
        // Both files get the same content, a gameboard root even in the sound theme, because the
        // expected reason is the same for both menus.
        for (const QString &path : { theme, sound }) {
            switch (kind) {
            case BadEntry::Malformed:
                writeFile(path, "<gameboard name=\"Bad\"></gamebord>");
                break;
            case BadEntry::EmptyFile:
                writeFile(path, QByteArray());
                break;
            case BadEntry::DeclarationOnly:
                writeFile(path, "<?xml version=\"1.0\"?>\n");
                break;
            case BadEntry::Folder:
                // A folder that even holds a well-formed file of the same name.
                writeFile(path + QStringLiteral("/bad.theme"), xmlFile("gameboard", u"Bad"_s));
                break;
            // The target of the link is never created, so the link leads nowhere.
            case BadEntry::DanglingLink:
                QVERIFY(QFile::link(path + QStringLiteral(".missing"), path));
                break;
            // The file is written beside the usual place under a name with a leading dot, as
            // ".bad.theme". Nothing is created at the path itself, and its content is well-formed,
            // so it is left out for being hidden alone.
            case BadEntry::Hidden: {
                const QString hidden
                    = QFileInfo(path).path() + QStringLiteral("/.") + QFileInfo(path).fileName();
                writeFile(hidden, xmlFile("gameboard", u"Bad"_s));
                break;
            }
            case BadEntry::Unreadable:
                // Root may read a file whatever its permissions say, so the case cannot be set up
                // then. The row is skipped instead of failing.
                if (geteuid() == 0)
                    QSKIP("root reads every file");
                writeFile(path, xmlFile("gameboard", u"Bad"_s));
                QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
                break;
            case BadEntry::Oversize: {
                QByteArray xml = xmlFile("gameboard", u"Bad"_s);
                // Blanks fill the file up to one byte above the limit. White space after the root
                // is allowed in XML, so the document stays well-formed and its size is the one
                // reason to refuse it.
                xml.append(SafeXml::fileSizeLimit + 1 - xml.size(), ' ');
                writeFile(path, xml);
                break;
            }
            // Expanded, the 2000 references would give 20000 characters, well below the 4194304 in
            // the expected message. The refusal thus rests on what the entities could grow to and
            // not on their real expansion.
            case BadEntry::EntityBomb:
                writeFile(path,
                          "<!DOCTYPE g [<!ENTITY a \"aaaaaaaaaa\">]><gameboard name=\""
                              + QByteArray("&a;").repeated(2000) + "\"/>");
                break;
            }
        }
        // With this folder present, a missing sub-folder cannot be the reason why the bad language
        // does not appear.
        QDir().mkpath(soundsFolder() + QStringLiteral("Bad"));

        // The capture has to start before the window is built, because the folders are scanned
        // during the start and the lines are written then.
        const CapturedLog log;
        ModalCatcher catcher;
        TopLevel window;
        QCOMPARE(dataOf(gameboardMenu(window)->actions()),
                 QStringList { QStringLiteral("default_theme.theme") });
        QCOMPARE(dataOf(languageEntries(window)),
                 QStringList { QStringLiteral("english.soundtheme") });
        QCOMPARE(catcher.texts(), QStringList());
        // Rows without a reason stand for files that are not listed. They must leave the log
        // empty, so there is no line to look at further.
        if (reason.isEmpty()) {
            QCOMPARE(log.lines(), QStringList());
            return;
        }
        // Two lines in all and one for each path, checked below: this shows both that no file is
        // named twice and that nothing else was logged.
        QCOMPARE(log.lines().size(), 2);
        for (const QString &file : { theme, sound }) {
            const QStringList lines = log.linesWith(file + u": "_s);
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().startsWith(u"blipbuddy.data: "_s), qPrintable(lines.first()));
            QVERIFY2(lines.first().contains(reason), qPrintable(lines.first()));
        }
    }

    // A file is listed by its root element and read whole when it is chosen: broken beyond
    // its root, it is in the menu and refused then, and the choice changes nothing. A board
    // falls back to the default one, a language leaves the one before loaded (with a message
    // and No Sound checked, as for any language that fails); the log names the file once.
    void brokenBeyondTheRootRefusedWhenChosen_data()
    {
        QTest::addColumn<QByteArray>("body"); // after the root's start tag
        QTest::addColumn<QString>("reason");
        // The object is still open when the root's end tag arrives, so the tags do not match. The
        // scan for the menu has stopped by then, at the first child.
        QTest::newRow("not well-formed") << QByteArray("<sound name=\"x\"><object name=\"red\">")
                                         << u"Opening and ending tag mismatch."_s;
        // "r" stands for the root element of either kind of file; the test puts in the real name.
        // After that the document holds one complete root followed by a second one.
        QTest::newRow("two root elements") << QByteArray("<sound name=\"x\"/></r><r name=\"Bad\"/>")
                                           << u"Extra content at end of document."_s;
        // The limit is 256 and the elements lie inside the root, which counts as a level too: 1 +
        // 256 is 257, the first depth that is refused.
        QTest::newRow("nested too deep")
            << QByteArray("<sound name=\"x\"/>") + QByteArray("<a>").repeated(SafeXml::depthLimit)
                + QByteArray("</a>").repeated(SafeXml::depthLimit)
            << u"elements nested deeper than 256"_s;
    }
    void brokenBeyondTheRootRefusedWhenChosen()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("&Garden"));
        writeSoundTheme(u"english.soundtheme"_s, u"English"_s, u"English/red.wav"_s);
        const QString theme = picsFolder() + u"bad.theme"_s;
        const QString sound = soundsFolder() + u"bad.soundtheme"_s;
        QByteArray board = "<gameboard name=\"Bad\" gameboard=\"fixture.svg\">" + body;
        // Changes the body only in the row with two roots, where "r" becomes the tag of this file;
        // the other rows do not contain the text searched for. The end tag is added afterwards, so
        // the replacement cannot touch it.
        writeFile(theme, board.replace("</r><r", "</gameboard><gameboard") + "</gameboard>");
        QByteArray language = "<soundtheme name=\"Bad\">" + body;
        writeFile(sound, language.replace("</r><r", "</soundtheme><soundtheme") + "</soundtheme>");
        QDir().mkpath(soundsFolder() + u"Bad"_s);

        const CapturedLog log;
        ModalCatcher catcher;
        TopLevel window;
        // "&Garden" sorts above "Bad" because of its ampersand, while the languages below follow
        // their file names, so there the bad one comes first.
        QCOMPARE(dataOf(gameboardMenu(window)->actions()),
                 (QStringList { u"default_theme.theme"_s, u"bad.theme"_s }));
        QCOMPARE(dataOf(languageEntries(window)),
                 (QStringList { u"bad.soundtheme"_s, u"english.soundtheme"_s }));
        // The scan found nothing wrong with either file. Each is named in the log only after it
        // has been chosen, which is why the count of lines per file at the end is one.
        QCOMPARE(log.lines(), QStringList());
        // A working language has to be loaded before the bad one is chosen; otherwise there would
        // be none to keep and nothing to see in the stored setting.
        window.selectLanguage(u"english.soundtheme"_s);

        entryFor(gameboardMenu(window), u"bad.theme"_s)->trigger();
        QCOMPARE(playGroundOf(window)->currentGameboard(), u"default_theme.theme"_s);
        QCOMPARE(checkedDataOf(gameboardMenu(window)->actions()),
                 QStringList { u"default_theme.theme"_s });
        entryFor(speechMenu(window), u"bad.soundtheme"_s)->trigger();
        QCOMPARE(catcher.texts(), QStringList { u"Error while loading the sound file."_s });
        QVERIFY(speechMenu(window)->actions().first()->isChecked()); // No Sound
        // The window now shows No Sound, but the stored language is still the last one that
        // loaded. A failed choice must not overwrite the setting.
        QCOMPARE(stored(u"Language"_s), u"english.soundtheme"_s);
        QCOMPARE(stored(u"Gameboard"_s), u"default_theme.theme"_s);
        entryFor(speechMenu(window), u"english.soundtheme"_s)->trigger();
        QCOMPARE(spokenRed(window), u"English/red.wav"_s);
        for (const QString &file : { theme, sound }) {
            const QStringList lines = log.linesWith(file + u": "_s);
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().contains(reason), qPrintable(lines.first()));
        }
    }

    void noUsableFolders_data()
    {
        QTest::addColumn<bool>("removeFolders");
        QTest::newRow("no pics or sounds folder") << true;
        QTest::newRow("folders without matching files") << false;
    }

    void noUsableFolders()
    {
        QFETCH(bool, removeFolders);
        // The folders made before each test are taken away again for the first row. The second row
        // keeps them and fills them with near misses, and both must end in the same menus and the
        // same single message.
        if (removeFolders) {
            QVERIFY(QDir(picsFolder()).removeRecursively());
            QVERIFY(QDir(soundsFolder()).removeRecursively());
        } else {
            // Loadable files whose names only resemble the patterns.
            writeFixtureGameboard(QStringLiteral("default_theme.theme.bak"),
                                  QStringLiteral("Backup"));
            writeFixtureGameboard(QStringLiteral("default_theme.themes"), QStringLiteral("S"));
            writeFixtureGameboard(QStringLiteral("theme"), QStringLiteral("Bare"));
            writeSoundTheme(QStringLiteral("english.soundtheme~"), QStringLiteral("English"),
                            QStringLiteral("English/red.wav"));
            writeSoundTheme(QStringLiteral("english.theme"), QStringLiteral("English"),
                            QStringLiteral("English/red.wav"));
        }

        ModalCatcher catcher;
        TopLevel window;
        QVERIFY(gameboardMenu(window)->actions().isEmpty());
        // Without languages the menu keeps its four fixed actions. The empty text in the list is
        // the separator.
        const QList<QAction *> speech = speechMenu(window)->actions();
        QCOMPARE(textsOf(speech),
                 (QStringList { u"&No Sound"_s, u"&Sound Effects"_s, QString(),
                                u"&Record Names..."_s }));
        QCOMPARE(catcher.texts(),
                 QStringList { QStringLiteral("Error while loading the playground.") });

        // Without an entry nothing is loaded, even a file the play area could load.
        auto playGround = playGroundOf(window);
        // The message of the start is forgotten here, so the comparison below sees just the one
        // that selectGameboard causes.
        catcher.messages.clear();
        window.selectGameboard(QStringLiteral("default_theme.theme.bak"));
        QCOMPARE(playGround->currentGameboard(), QString());
        QCOMPARE(catcher.texts(),
                 QStringList { QStringLiteral("Error while loading the playground.") });
    }

    void languagesInListingOrder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected"); // file names in menu order

        // Sorted by display name, "&Mid" would come first. Languages stay in the order of their
        // files, unlike gameboards, which are sorted by text.
        QTest::newRow("by file name, not display name")
            << QStringList { u"a.soundtheme"_s, u"b.soundtheme"_s, u"c.soundtheme"_s }
            << QStringList { u"Zulu"_s, u"alpha"_s, u"&Mid"_s }
            << QStringList { u"a.soundtheme"_s, u"b.soundtheme"_s, u"c.soundtheme"_s };
        QTest::newRow("file names ignoring case")
            << QStringList { u"c.soundtheme"_s, u"B.soundtheme"_s, u"a.soundtheme"_s }
            << QStringList { u"Alpha"_s, u"Beta"_s, u"Gamma"_s }
            << QStringList { u"a.soundtheme"_s, u"B.soundtheme"_s, u"c.soundtheme"_s };
        QTest::newRow("extension in any case")
            << QStringList { u"X.SOUNDTHEME"_s, u"a.SoundTheme"_s }
            << QStringList { u"Xhosa"_s, u"Amharic"_s }
            << QStringList { u"a.SoundTheme"_s, u"X.SOUNDTHEME"_s };
        // Equal names keep the order of their files here, where equal gameboard names would be
        // turned round.
        QTest::newRow("equal display names")
            << QStringList { u"one.soundtheme"_s, u"two.soundtheme"_s }
            << QStringList { u"Same"_s, u"Same"_s }
            << QStringList { u"one.soundtheme"_s, u"two.soundtheme"_s };
    }

    void languagesInListingOrder()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("&Garden"));
        // The default of writeSoundTheme also creates the folder named like the language, so these
        // entries are enabled. The two languages named Same share one folder.
        for (int i = 0; i < files.size(); ++i)
            writeSoundTheme(files.at(i), names.at(i), names.at(i) + QStringLiteral("/red.wav"));

        ModalCatcher catcher;
        TopLevel window;
        const QList<QAction *> speech = speechMenu(window)->actions();
        QVERIFY(!speech.isEmpty());
        QCOMPARE(speech.first()->text(), QStringLiteral("&No Sound"));
        const QList<QAction *> languages = languageEntries(window);
        // One action stands above the languages and three below them: the switch, the separator
        // and Record Names. With three languages the menu has seven actions, and mid(1, 3) takes
        // the languages.
        QCOMPARE(languages, speech.mid(1, speech.size() - 4)); // the switch and Record after
        QCOMPARE(dataOf(languages), expected);
        QStringList expectedTexts;
        for (const QString &file : expected)
            expectedTexts.append(names.at(files.indexOf(file)));
        // An entry may have been given a mnemonic that its name lacks, and a name may bring its
        // own, so both sides are compared as shown.
        QCOMPARE(shownTextsOf(textsOf(languages)), shownTextsOf(expectedTexts));
        // Each entry, No Sound and Record Names can be reached by a letter of its own; one
        // separator stands above Record Names.
        QSet<QString> mnemonics;
        int separators = 0;
        for (QAction *action : speech) {
            if (action->isSeparator()) {
                ++separators;
                continue;
            }
            // The result is the shortcut for the marked letter, the same for upper and lower case,
            // or an empty one if the text marks none. The set therefore holds an empty string if
            // some entry has no letter.
            mnemonics.insert(QKeySequence::mnemonic(action->text()).toString());
        }
        QVERIFY(!mnemonics.contains(QString()));
        // A letter used twice would make the set smaller than the number of entries. The Sound
        // Effects switch is counted as well: it has the S when there are no languages, and has to
        // give it up when a language such as Same takes it.
        QCOMPARE(mnemonics.size(), speech.size() - 1);
        QCOMPARE(separators, 1);
        QCOMPARE(speech.last()->text(), u"&Record Names..."_s);
        QCOMPARE(catcher.texts(), QStringList());
    }

    // A language entry without a mnemonic gets the first letter of its name that No Sound and
    // the entries before it do not use; a name's own mnemonic is kept.
    void languageMnemonics_data()
    {
        QTest::addColumn<QStringList>("names"); // in file order: a, b, c
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("first letters")
            << QStringList { u"Deutsch"_s, u"English"_s, u"Italiano"_s }
            << QStringList { u"&Deutsch"_s, u"&English"_s, u"&Italiano"_s };
        // English takes E. Español finds E used and takes s; Esperanto finds both used and takes
        // p.
        QTest::newRow("the same first letter")
            << QStringList { u"English"_s, u"Español"_s, u"Esperanto"_s }
            << QStringList { u"&English"_s, u"E&spañol"_s, u"Es&peranto"_s };
        // No Sound holds N, so Nederlands goes on to e. Norsk then finds N used and takes o, and
        // Dansk has its first letter free.
        QTest::newRow("N is No Sound's")
            << QStringList { u"Nederlands"_s, u"Norsk"_s, u"Dansk"_s }
            << QStringList { u"N&ederlands"_s, u"N&orsk"_s, u"&Dansk"_s };
        // The mark before the a stays where the name has it, though F would have been free. The
        // second entry can then still take F.
        QTest::newRow("own mnemonic kept")
            << QStringList { u"Fr&ançais"_s, u"Français"_s, u"Suomi"_s }
            << QStringList { u"Fr&ançais"_s, u"&Français"_s, u"&Suomi"_s };
        // The doubled ampersand is a literal one and not a mnemonic, so C is marked with a third.
        // Co is the part that gets a letter, and the literal ampersand stays in front of it.
        QTest::newRow("a literal ampersand") << QStringList { u"&&Co"_s, u"Ab"_s, u"Ba"_s }
                                             << QStringList { u"&&&Co"_s, u"&Ab"_s, u"&Ba"_s };
        // A and B are both taken, and case makes no difference, so the third entry stays without a
        // mnemonic instead of sharing one.
        QTest::newRow("no letter left") << QStringList { u"Ab"_s, u"Ba"_s, u"ab"_s }
                                        << QStringList { u"&Ab"_s, u"&Ba"_s, u"ab"_s };
    }

    void languageMnemonics()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, texts);
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("&Garden"));
        const QStringList files = { u"a.soundtheme"_s, u"b.soundtheme"_s, u"c.soundtheme"_s };
        for (int i = 0; i < files.size(); ++i)
            writeSoundTheme(files.at(i), names.at(i), names.at(i) + QStringLiteral("/red.wav"));
        ModalCatcher catcher;
        TopLevel window;
        // The raw texts are compared, since the place of the ampersand is what this test is about.
        QCOMPARE(textsOf(languageEntries(window)), texts);
    }

    // An entry is enabled exactly when the sounds folder holds a sub-folder named like it.
    void languageEnabledByFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder"); // null: none
        QTest::addColumn<bool>("asFile"); // create a plain file instead of the folder
        QTest::addColumn<bool>("enabled");

        QTest::newRow("folder present") << "English"
                                        << "English" << false << true;
        QTest::newRow("no folder") << "English" << QString() << false << false;
        QTest::newRow("folder differs in case") << "English"
                                                << "english" << false << false;
        // The folder is looked up by the name as written, with its ampersand. The next row shows
        // that a folder named like the text without the mnemonic does not count.
        QTest::newRow("ampersand kept") << "&English"
                                        << "&English" << false << true;
        QTest::newRow("ampersand not dropped") << "&English"
                                               << "English" << false << false;
        QTest::newRow("spaces kept") << "Old English"
                                     << "Old English" << false << true;
        QTest::newRow("a file, not a folder") << "English"
                                              << "English" << true << false;
    }

    void languageEnabledByFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(bool, asFile);
        QFETCH(bool, enabled);
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("&Garden"));
        // The audio file lives outside any folder named like the language.
        writeSoundTheme(QStringLiteral("lang.soundtheme"), name, QStringLiteral("audio/red.wav"),
                        false);
        // A null folder name stands for creating nothing. The same name serves for the plain file
        // and for the folder, so asFile decides just what kind of thing is found under it.
        if (!folder.isNull()) {
            if (asFile)
                writeFile(soundsFolder() + folder, "not a folder");
            else
                QVERIFY(QDir().mkpath(soundsFolder() + folder));
        }

        ModalCatcher catcher;
        TopLevel window;
        const QList<QAction *> languages = languageEntries(window);
        QCOMPARE(languages.size(), 1);
        // The entry may carry a mnemonic that the name does not have, so both are compared without
        // it.
        QCOMPARE(shownText(languages.first()->text()), shownText(name));
        QCOMPARE(languages.first()->isEnabled(), enabled);
        QVERIFY(speechMenu(window)->actions().first()->isEnabled()); // "&No Sound"
    }

    void disabledLanguageCannotBeChosen()
    {
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("&Garden"));
        writeSoundTheme(QStringLiteral("english.soundtheme"), QStringLiteral("English"),
                        QStringLiteral("audio/red.wav"), false);
        {
            ModalCatcher catcher;
            TopLevel window;
            QAction *english = languageEntries(window).first();
            QVERIFY(!english->isEnabled());
            // A disabled action ignores the trigger. The checks below cover each trace a choice
            // would leave: the mark, the speech, the stored language and a message.
            english->trigger();
            QVERIFY(!english->isChecked());
            QVERIFY(speechMenu(window)->actions().first()->isChecked());
            QCOMPARE(spokenRed(window), QString());
            QCOMPARE(stored(QStringLiteral("Language")), QString());
            QCOMPARE(catcher.texts(), QStringList());
        }

        // Creating the folder enables the entry at the next start.
        QVERIFY(QDir().mkpath(soundsFolder() + QStringLiteral("English")));
        ModalCatcher catcher;
        TopLevel window;
        QAction *english = languageEntries(window).first();
        QVERIFY(english->isEnabled());
        english->trigger();
        QVERIFY(english->isChecked());
        // The audio still comes from "audio", not from the folder just made. That folder enables
        // the entry and has no part in finding the sounds.
        QCOMPARE(spokenRed(window), QStringLiteral("audio/red.wav"));
        QCOMPARE(stored(QStringLiteral("Language")), QStringLiteral("english.soundtheme"));
    }

    void entriesCheckableInExclusiveGroups()
    {
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("&Garden"));
        writeFixtureGameboard(QStringLiteral("other.theme"), QStringLiteral("Other"));
        writeFixtureGameboard(QStringLiteral("sub.theme"), QStringLiteral("Sub"),
                              QStringLiteral("#fff"), QStringLiteral("boards/sub.svg"));
        writeSoundTheme(QStringLiteral("english.soundtheme"), QStringLiteral("English"),
                        QStringLiteral("English/red.wav"));
        writeSoundTheme(QStringLiteral("german.soundtheme"), QStringLiteral("Deutsch"),
                        QStringLiteral("Deutsch/rot.wav"), false);
        // A store that chose no sound: a first start would check a language of its own.
        QSettings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy"))
            .setValue(QStringLiteral("Language"), QString());

        ModalCatcher catcher;
        TopLevel window;
        QMenu *boards = gameboardMenu(window);
        QMenu *speech = speechMenu(window);
        const QList<QAction *> boardEntries = boards->actions();
        QList<QAction *> speechEntries = speech->actions();
        // Below the languages, the Sound Effects switch: a choice of its own, in no group.
        QVERIFY(speechEntries.size() > 3
                && !speechEntries.at(speechEntries.size() - 3)->actionGroup());
        // Counted from the end, the switch is third, before the separator and Record Names. It is
        // checkable, so the filter further down would keep it, and it has to go before the group's
        // size is compared.
        speechEntries.removeAt(speechEntries.size() - 3);
        QCOMPARE(boardEntries.size(), 3);
        // No Sound, two languages, then Record Names under a separator.
        QCOMPARE(speechEntries.size(), 5);
        // Takes out the separator and Record Names. Three entries remain, No Sound and the two
        // languages, which must be exactly the members of the language group.
        speechEntries.removeIf([](const QAction *action) { return !action->isCheckable(); });

        QActionGroup *boardGroup = boardEntries.first()->actionGroup();
        QActionGroup *languageGroup = speechEntries.first()->actionGroup(); // "&No Sound"'s
        QVERIFY(boardGroup);
        QVERIFY(languageGroup);
        QVERIFY(boardGroup != languageGroup);
        QVERIFY(boardGroup->isExclusive());
        QVERIFY(languageGroup->isExclusive());
        // Equal sizes, together with the membership checked for each entry below, show that the
        // group holds no action from outside this menu.
        QCOMPARE(boardGroup->actions().size(), boardEntries.size());
        QCOMPARE(languageGroup->actions().size(), speechEntries.size());

        for (QAction *action : boardEntries) {
            QVERIFY(action->isCheckable());
            QCOMPARE(action->actionGroup(), boardGroup);
            QCOMPARE(action->parent(), boards);
            // The type is checked on its own because the helpers turn the data into a string and
            // would accept other types without notice.
            QCOMPARE(action->data().typeId(), QMetaType::QString);
            // The data is a bare file name without a folder, which also holds for sub.theme, whose
            // picture lies in a sub-folder.
            QVERIFY(!action->data().toString().contains(QLatin1Char('/')));
            QVERIFY(QFile::exists(picsFolder() + action->data().toString()));
        }
        for (QAction *action : speechEntries.mid(1)) {
            QVERIFY(action->isCheckable());
            QCOMPARE(action->actionGroup(), languageGroup);
            QCOMPARE(action->parent(), speech);
            QCOMPARE(action->data().typeId(), QMetaType::QString);
            QVERIFY(!action->data().toString().contains(QLatin1Char('/')));
            QVERIFY(QFile::exists(soundsFolder() + action->data().toString()));
        }

        // Only the selections of the start-up check anything.
        QCOMPARE(checkedDataOf(boardEntries),
                 QStringList { QStringLiteral("default_theme.theme") });
        QCOMPARE(checkedDataOf(speechEntries.mid(1)), QStringList());
        QVERIFY(speechEntries.first()->isChecked());

        // Checking an entry unchecks the others of its group only.
        entryFor(boards, QStringLiteral("other.theme"))->trigger();
        QCOMPARE(checkedDataOf(boardEntries), QStringList { QStringLiteral("other.theme") });
        entryFor(speech, QStringLiteral("english.soundtheme"))->trigger();
        QCOMPARE(checkedDataOf(speechEntries),
                 QStringList { QStringLiteral("english.soundtheme") });
        // Choosing a language has left the gameboard's mark alone; the same is checked the other
        // way round after the next gameboard.
        QCOMPARE(checkedDataOf(boardEntries), QStringList { QStringLiteral("other.theme") });
        entryFor(boards, QStringLiteral("sub.theme"))->trigger();
        QCOMPARE(checkedDataOf(boardEntries), QStringList { QStringLiteral("sub.theme") });
        QCOMPARE(checkedDataOf(speechEntries),
                 QStringList { QStringLiteral("english.soundtheme") });
        QCOMPARE(catcher.texts(), QStringList());
    }

    // The entries are found again by file name, also when display names are equal.
    void entriesFoundByFileName()
    {
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("&Garden"));
        // The two gameboards share their name and differ in their background, so the colour shown
        // tells which file was really loaded.
        writeFixtureGameboard(QStringLiteral("a.theme"), QStringLiteral("Same"),
                              QStringLiteral("#ff0000"));
        writeFixtureGameboard(QStringLiteral("b.theme"), QStringLiteral("Same"),
                              QStringLiteral("#00ff00"));
        writeFixtureGameboard(QStringLiteral(".hidden.theme"), QStringLiteral("Hidden"));
        // Both languages use the one folder Same, and their audio files differ, so the file spoken
        // tells which theme is loaded.
        writeSoundTheme(QStringLiteral("a.soundtheme"), QStringLiteral("Same"),
                        QStringLiteral("Same/a.wav"));
        writeSoundTheme(QStringLiteral("b.soundtheme"), QStringLiteral("Same"),
                        QStringLiteral("Same/b.wav"));
        writeSoundTheme(QStringLiteral(".hidden.soundtheme"), QStringLiteral("Hidden"),
                        QStringLiteral("Hidden/h.wav"));

        ModalCatcher catcher;
        TopLevel window;
        auto playGround = playGroundOf(window);
        QMenu *boards = gameboardMenu(window);
        QMenu *speech = speechMenu(window);

        // The first file comes again at the end, so the way back from b to a is tested too and not
        // just a first choice.
        const QList<std::pair<QString, QColor>> gameboards {
            { QStringLiteral("a.theme"), QColor(Qt::red) },
            { QStringLiteral("b.theme"), QColor(Qt::green) },
            { QStringLiteral("a.theme"), QColor(Qt::red) },
        };
        for (const auto &[file, colour] : gameboards) {
            window.selectGameboard(file);
            QCOMPARE(playGround->currentGameboard(), file);
            QCOMPARE(playGround->backgroundBrush().color(), colour);
            QCOMPARE(checkedDataOf(boards->actions()), QStringList { file });
        }
        for (const QString &file : { QStringLiteral("a.soundtheme"), QStringLiteral("b.soundtheme"),
                                     QStringLiteral("a.soundtheme") }) {
            window.selectLanguage(file);
            QCOMPARE(checkedDataOf(languageEntries(window)), QStringList { file });
            // The audio is named after the first letter of its theme file: "a.soundtheme" must
            // speak "Same/a.wav".
            QCOMPARE(spokenRed(window), QStringLiteral("Same/") + file.at(0) + u".wav"_s);
        }
        QCOMPARE(catcher.texts(), QStringList());

        // A loadable file without an entry is never loaded.
        window.selectGameboard(QStringLiteral(".hidden.theme"));
        // An unknown file does not leave the gameboard as it was: a.theme was shown, and the
        // default one takes its place. This raises no message, since the only text caught further
        // down is that of the language.
        QCOMPARE(playGround->currentGameboard(), QStringLiteral("default_theme.theme"));
        QCOMPARE(checkedDataOf(boards->actions()),
                 QStringList { QStringLiteral("default_theme.theme") });
        window.selectLanguage(QStringLiteral(".hidden.soundtheme"));
        QCOMPARE(catcher.texts(),
                 QStringList { QStringLiteral("Error while loading the sound file.") });
        // The stored language is still the last one that loaded, although the menu now shows No
        // Sound.
        QCOMPARE(stored(QStringLiteral("Language")), QStringLiteral("a.soundtheme"));
        QVERIFY(speech->actions().first()->isChecked());
    }

    // A language whose file lists no sounds is refused from its menu entry and changes
    // nothing: the language spoken before it, chosen again, speaks.
    void languageWithoutSoundsKeepsTheOneBefore()
    {
        writeSoundTheme(QStringLiteral("good.soundtheme"), QStringLiteral("Good"),
                        QStringLiteral("Good/red.wav"));
        // The file is well-formed and has its display name, so it gets an entry. It has no sound
        // element, and that shows only when it is chosen.
        writeFile(soundsFolder() + QStringLiteral("empty.soundtheme"),
                  xmlFile("soundtheme", QStringLiteral("Empty"), QByteArray()));
        // Without this folder the entry would be disabled, and triggering it would never reach the
        // loading that this test wants to see refused.
        QDir().mkpath(soundsFolder() + QStringLiteral("Empty"));

        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("Default"));
        ModalCatcher catcher;
        TopLevel window;
        QMenu *speech = speechMenu(window);
        entryFor(speech, QStringLiteral("good.soundtheme"))->trigger();
        QCOMPARE(spokenRed(window), QStringLiteral("Good/red.wav"));

        entryFor(speech, QStringLiteral("empty.soundtheme"))->trigger();
        QCOMPARE(catcher.texts(),
                 QStringList { QStringLiteral("Error while loading the sound file.") });
        QVERIFY(speech->actions().first()->isChecked()); // No Sound
        // Until a language is chosen again the window is silent, even though the one before is
        // kept.
        QVERIFY(!window.soundEnabled());

        entryFor(speech, QStringLiteral("good.soundtheme"))->trigger();
        QCOMPARE(checkedDataOf(languageEntries(window)), QStringList { u"good.soundtheme"_s });
        QVERIFY(window.soundEnabled());
        QCOMPARE(spokenRed(window), QStringLiteral("Good/red.wav"));
        QCOMPARE(stored(QStringLiteral("Language")), QStringLiteral("good.soundtheme"));
        // Still the one message from the refused language: choosing the good one again raised
        // none.
        QCOMPARE(catcher.texts().size(), 1);
    }
};

// The test class is defined in this source and uses Q_OBJECT, so the code that moc generates for
// it has to be included after the class.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
