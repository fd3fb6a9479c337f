// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturedlog.h"
#include "fakespeechhost.h"
#include "playground.h"
#include "soundmodules.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"
#include "windowfixture.h"
#include "wordstream.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// Gives the path in the form that wordStarted reports it, so a test can compare the two directly.
// The relative part is appended without a separator, so soundsFolder() has to end in a slash.
QString soundPath(const QString &relative)
{
    return soundsFolder() + relative;
}

// The last word the player handed to its stream, or nothing.
QString lastWord(const QSignalSpy &words)
{
    // QList::last() must not be called on an empty list, hence the check first. With no word
    // spoken the comparison with an expected path then fails as an ordinary test failure.
    return words.isEmpty() ? QString() : words.last().at(0).toString();
}

// Each file gets the same default wavBytes(), so tests tell words apart by path and not by
// content.
void writeSound(const QString &relative)
{
    writeFile(soundsFolder() + relative, wavBytes());
}

// Takes bytes rather than a QString, so that a test decides the encoding of the theme itself, as
// the Latin-1 and UTF-16 rows of lookup_data() need.
void writeTheme(const QString &fileName, const QByteArray &content)
{
    writeFile(soundsFolder() + fileName, content);
}

// Sound switched on without a language of the window's own, so that a separate player can be
// driven directly.
void switchSoundOn(TopLevel &window)
{
    // The entry is worded as a negative, so clearing its check mark is what turns sound on.
    speechEntry(window, QStringLiteral("&No Sound"))->setChecked(false);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table, and the slot without that ending then runs once for each row, with init() before
// each run.
class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first init(), so that the clearing done there works on settings that
    // are already isolated.
    void initTestCase() { isolateSettings(); }
    // Runs before each test and each data row, so rows can reuse names such as t.soundtheme
    // without seeing files of the row before. The module fixtures written beside the test program
    // lie outside these folders; brokenModuleGivesNoStream() removes those itself.
    void init()
    {
        clearSettings();
        resetDataFolders();
        // Written after resetDataFolders(), so that the reset cannot take the gameboard away
        // again.
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("Default"));
    }

    // Each row gives a theme, the audio files that exist, the name asked for and the file that
    // must be spoken. Where two entries compete, both files usually exist, so a wrong choice shows
    // up as a wrong path and not as mere silence.
    void lookup_data()
    {
        QTest::addColumn<QByteArray>("theme");
        QTest::addColumn<QStringList>("audioFiles"); // written beside the theme
        QTest::addColumn<QString>("soundName");
        QTest::addColumn<QString>("expected"); // empty: nothing plays

        const QByteArray twoEqual = R"(<soundtheme name="T">
  <sound name="Red" file="T/first.wav"/>
  <sound name="Red" file="T/second.wav"/>
</soundtheme>)";
        QTest::newRow("first of two equal names")
            << twoEqual << QStringList { u"T/first.wav"_s, u"T/second.wav"_s } << "Red"
            << "T/first.wav";

        // The lower-case entry comes first on purpose: a lookup that ignored case would answer
        // "Red" with T/lower.wav and fail the row. "RED" matches neither entry and must stay
        // silent.
        const QByteArray cases = R"(<soundtheme name="T">
  <sound name="red" file="T/lower.wav"/>
  <sound name="Red" file="T/upper.wav"/>
</soundtheme>)";
        const QStringList caseFiles { u"T/lower.wav"_s, u"T/upper.wav"_s };
        QTest::newRow("case: Red") << cases << caseFiles << "Red"
                                   << "T/upper.wav";
        QTest::newRow("case: red") << cases << caseFiles << "red"
                                   << "T/lower.wav";
        QTest::newRow("case: RED") << cases << caseFiles << "RED"
                                   << "";
        QTest::newRow("unknown name") << cases << caseFiles << "Blue"
                                      << "";
        // An empty name is looked up like any other and does not fall back to the first entry. The
        // nameless rows below show when it does find something.
        QTest::newRow("empty name, none nameless") << cases << caseFiles << ""
                                                   << "";

        // An entry without a name attribute is kept under the empty name, and does not disturb the
        // named entry beside it.
        const QByteArray nameless = R"(<soundtheme name="T">
  <sound name="Red" file="T/red.wav"/>
  <sound file="T/nameless.wav"/>
</soundtheme>)";
        const QStringList namelessFiles { u"T/red.wav"_s, u"T/nameless.wav"_s };
        QTest::newRow("file only: empty name") << nameless << namelessFiles << ""
                                               << "T/nameless.wav";
        QTest::newRow("file only: other entry") << nameless << namelessFiles << "Red"
                                                << "T/red.wav";

        // Pre-order: the nested element comes before the later sibling of its parent.
        const QByteArray nested = R"(<soundtheme name="T">
  <group><sound name="Red" file="T/nested.wav"/></group>
  <sound name="Red" file="T/after.wav"/>
  <a><b><c><sound name="Deep" file="T/deep.wav"/></c></b></a>
</soundtheme>)";
        const QStringList nestedFiles { u"T/nested.wav"_s, u"T/after.wav"_s, u"T/deep.wav"_s };
        QTest::newRow("nested, document order") << nested << nestedFiles << "Red"
                                                << "T/nested.wav";
        // The entry sits three elements deep and is the last in the file, so the walk has to go
        // down to any depth and also come back up to reach it.
        QTest::newRow("deeply nested last entry") << nested << nestedFiles << "Deep"
                                                  << "T/deep.wav";

        // Only elements below the root can be sounds. The root here has the right tag, a name and
        // an existing file, and still must not be found, while its child is.
        const QByteArray soundRoot = R"(<sound name="Root" file="T/root.wav">
  <sound name="Red" file="T/red.wav"/>
</sound>)";
        const QStringList rootFiles { u"T/root.wav"_s, u"T/red.wav"_s };
        QTest::newRow("root named sound: root not counted") << soundRoot << rootFiles << "Root"
                                                            << "";
        QTest::newRow("root named sound: child counted") << soundRoot << rootFiles << "Red"
                                                         << "T/red.wav";
        // The tag of the root is not checked, with or without a namespace prefix; what counts is
        // the sound elements inside it.
        QTest::newRow("any root tag")
            << QByteArray(R"(<whatever><sound name="Red" file="T/red.wav"/></whatever>)")
            << QStringList { u"T/red.wav"_s } << "Red"
            << "T/red.wav";
        QTest::newRow("prefixed root tag") << QByteArray(
            R"(<x:theme xmlns:x="urn:x"><sound name="Red" file="T/red.wav"/></x:theme>)")
                                           << QStringList { u"T/red.wav"_s } << "Red"
                                           << "T/red.wav";
        // The noise element comes first and has the same name and an existing file, so it would
        // win if tags were not compared. The unknown attributes lang and volume must not keep the
        // sound from being read.
        QTest::newRow("other elements and attributes ignored")
            << QByteArray(R"(<soundtheme name="T" lang="en"><noise name="Red" file="T/noise.wav"/>
  <sound name="Red" file="T/red.wav" volume="9"/></soundtheme>)")
            << QStringList { u"T/noise.wav"_s, u"T/red.wav"_s } << "Red"
            << "T/red.wav";

        // Read in one pass of the stream reader, or (with a DTD) by the document parser: the
        // same sounds either way.
        QTest::newRow("prefixed sound element not a sound")
            << QByteArray("<soundtheme name=\"T\" xmlns:x=\"urn:x\">"
                          "<x:sound name=\"Red\" file=\"T/prefixed.wav\"/>"
                          "<sound name=\"Red\" file=\"T/red.wav\"/></soundtheme>")
            << QStringList { u"T/prefixed.wav"_s, u"T/red.wav"_s } << "Red"
            << "T/red.wav";
        // Both kinds of reference are resolved before use: R&amp;B becomes the name R&B, and
        // r&#38;b.wav becomes the file name r&b.wav on disk.
        QTest::newRow("references in attributes")
            << QByteArray("<soundtheme name=\"T\">"
                          "<sound name=\"R&amp;B\" file=\"T/r&#38;b.wav\"/></soundtheme>")
            << QStringList { u"T/r&b.wav"_s } << "R&B"
            << "T/r&b.wav";
        // The file attribute is just &red;, so the path T/red.wav comes out only if the entity
        // declared in the DTD is expanded inside the attribute value.
        QTest::newRow("entity declared in a DTD")
            << QByteArray("<!DOCTYPE soundtheme [<!ENTITY red \"T/red.wav\">]>\n"
                          "<soundtheme name=\"T\"><sound name=\"Red\" file=\"&red;\"/>"
                          "</soundtheme>")
            << QStringList { u"T/red.wav"_s } << "Red"
            << "T/red.wav";

        // The first entry of a name decides even when its file is gone. There is no fall back to
        // the second Red, although its file exists, so nothing is spoken.
        const QByteArray missing = R"(<soundtheme name="T">
  <sound name="Red" file="T/gone.wav"/>
  <sound name="Red" file="T/red.wav"/>
</soundtheme>)";
        QTest::newRow("audio file missing") << missing << QStringList { u"T/red.wav"_s } << "Red"
                                            << "";

        QTest::newRow("file in a sub-folder of the language")
            << QByteArray(
                   R"(<soundtheme name="T"><sound name="Red" file="T/a/b.wav"/></soundtheme>)")
            << QStringList { u"T/a/b.wav"_s } << "Red"
            << "T/a/b.wav";

        // In Latin-1 the ä is the single byte 0xE4, which followed by an r is not valid UTF-8, so
        // the name can match only if the declared encoding is obeyed. The Bar entry would catch a
        // lookup that drops the accent.
        const QString latin
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                             "<soundtheme name=\"T\"><sound name=\"B\u00e4r\" file=\"T/baer.wav\"/>"
                             "<sound name=\"Bar\" file=\"T/bar.wav\"/></soundtheme>");
        QTest::newRow("declared Latin-1")
            << latin.toLatin1() << QStringList { u"T/baer.wav"_s, u"T/bar.wav"_s }
            << QStringLiteral("B\u00e4r") << "T/baer.wav";
        // There is no XML declaration here, so the byte-order mark at the front is the sole sign
        // of the encoding.
        const QString utf16 = QStringLiteral(
            "\ufeff<soundtheme name=\"T\"><sound name=\"\u718a\" file=\"T/bear.wav\"/>"
            "</soundtheme>");
        // utf16() gives the units in the byte order of the machine, which the mark then tells the
        // reader. size() counts 16-bit units, so the length in bytes is twice that.
        QTest::newRow("UTF-16 with byte-order mark")
            << QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2)
            << QStringList { u"T/bear.wav"_s } << QStringLiteral("\u718a") << "T/bear.wav";
    }

    // Loads the row's theme into a player of its own and asks for one name. The path carried by
    // wordStarted shows which entry was chosen, so nothing has to be heard.
    void lookup()
    {
        QFETCH(QByteArray, theme);
        QFETCH(QStringList, audioFiles);
        QFETCH(QString, soundName);
        QFETCH(QString, expected);

        writeTheme(QStringLiteral("t.soundtheme"), theme);
        for (const QString &file : audioFiles)
            writeSound(file);
        // Declared before the player that is given its address, so it is destroyed after the
        // player.
        FakeSpeechHost host;
        SpeechPlayer player(&host);
        // Loading succeeds in the silent rows too: neither a name that is not in the theme nor a
        // missing audio file makes the theme itself invalid.
        QVERIFY(player.loadLanguage(QStringLiteral("t.soundtheme")));
        QCOMPARE(player.currentLanguage(), QStringLiteral("t.soundtheme"));

        // Connected after the load, so the count covers just what play() starts.
        QSignalSpy words(&player, &SpeechPlayer::wordStarted);
        player.play(soundName);
        // A silent row must give no signal at all, which is stricter than a signal with an empty
        // path.
        QCOMPARE(words.count(), expected.isEmpty() ? 0 : 1);
        if (!expected.isEmpty())
            QCOMPARE(lastWord(words), soundPath(expected));
    }

    // A picture's name as assistive tools read it comes from the words the theme says are
    // spoken, begun with a capital as the theme's language writes one.
    void pictureName_data()
    {
        QTest::addColumn<QByteArray>("theme");
        QTest::addColumn<QString>("soundName");
        QTest::addColumn<QString>("expected"); // empty: the play area uses the sound's name

        // One theme serves four rows: two entries of one name, an entry without text, one whose
        // text is blank, and a name that is not there ("moon"). In the last three the result is
        // empty, which leaves the choice of a name to the caller.
        const QByteArray german = R"(<soundtheme name="T" lang="de">
  <sound name="sun" file="T/sun.wav" text="die Sonne"/>
  <sound name="sun" file="T/second.wav" text="der Stern"/>
  <sound name="cloud" file="T/cloud.wav"/>
  <sound name="blank" file="T/blank.wav" text="  "/>
</soundtheme>)";
        // As in lookup(), the first entry of a name decides. Only the first letter is raised, so
        // "die Sonne" becomes "Die Sonne" with its article kept.
        QTest::newRow("words of the first of two equal names") << german << "sun"
                                                               << "Die Sonne";
        QTest::newRow("no words") << german << "cloud"
                                  << "";
        QTest::newRow("only spaces") << german << "blank"
                                     << "";
        QTest::newRow("unknown name") << german << "moon"
                                      << "";
        // Under Turkish rules a small i becomes the dotted capital U+0130, not a plain I, so the
        // lang attribute has to reach the conversion to upper case.
        QTest::newRow("Turkish capital i") << QByteArray(R"(<soundtheme name="T" lang="tr">
  <sound name="cow" file="T/cow.wav" text="inek"/></soundtheme>)")
                                           << "cow" << QStringLiteral("\u0130nek");
        // Without a lang attribute the first letter is still raised, also outside ASCII: é becomes
        // É. The &amp; arrives as a plain ampersand.
        QTest::newRow("no language code") << QByteArray(R"(<soundtheme name="T">
  <sound name="star" file="T/star.wav" text="étoile &amp; lune"/></soundtheme>)")
                                          << "star" << QStringLiteral("\u00c9toile & lune");
    }

    // No audio files are written here: names come from the theme's text alone, so a theme loads
    // and names its pictures even when its recordings are missing.
    void pictureName()
    {
        QFETCH(QByteArray, theme);
        QFETCH(QString, soundName);
        QFETCH(QString, expected);

        writeTheme(QStringLiteral("t.soundtheme"), theme);
        FakeSpeechHost host;
        SpeechPlayer player(&host);
        QVERIFY(player.pictureName(soundName).isEmpty()); // no language yet
        QVERIFY(player.loadLanguage(QStringLiteral("t.soundtheme")));
        QCOMPARE(player.pictureName(soundName), expected);
    }

    // Uses a real window as the host, so the answer to whether sound is on comes from its Speech
    // menu and not from a fake.
    void soundOff()
    {
        writeTheme(QStringLiteral("t.soundtheme"),
                   R"(<soundtheme name="T"><sound name="Red" file="T/red.wav"/></soundtheme>)");
        writeSound(QStringLiteral("T/red.wav"));
        TopLevel window;
        QVERIFY(!window.soundEnabled()); // first run: No Sound is checked
        SpeechPlayer player(&window);
        // A language loads while sound is off; it is play() that stays silent.
        QVERIFY(player.loadLanguage(QStringLiteral("t.soundtheme")));
        QSignalSpy words(&player, &SpeechPlayer::wordStarted);
        player.play(QStringLiteral("Red"));
        QCOMPARE(words.count(), 0);
        QVERIFY(!player.isSpeaking());

        // The same name plays once sound is on.
        switchSoundOn(window);
        // The language is not loaded again, so the player follows the switch by itself. A count of
        // exactly one also shows that the word asked for while sound was off was not kept to be
        // spoken later.
        player.play(QStringLiteral("Red"));
        QCOMPARE(words.count(), 1);
        QCOMPARE(lastWord(words), soundPath(QStringLiteral("T/red.wav")));
    }

    // The calls follow each other without a return to the event loop, so each word must be
    // announced within play() itself and must not wait for the one before it to end.
    void nextPlayReplacesSource()
    {
        writeTheme(QStringLiteral("t.soundtheme"), R"(<soundtheme name="T">
  <sound name="Red" file="T/red.wav"/><sound name="Blue" file="T/blue.wav"/></soundtheme>)");
        writeSound(QStringLiteral("T/red.wav"));
        writeSound(QStringLiteral("T/blue.wav"));
        FakeSpeechHost host;
        SpeechPlayer player(&host);
        QVERIFY(player.loadLanguage(QStringLiteral("t.soundtheme")));
        QSignalSpy words(&player, &SpeechPlayer::wordStarted);
        player.play(QStringLiteral("Red"));
        player.play(QStringLiteral("Blue"));
        QCOMPARE(lastWord(words), soundPath(QStringLiteral("T/blue.wav")));
        // With Red and Blue above, these two make four signals. A player that ignored a repeat of
        // its current word would give three.
        player.play(QStringLiteral("Red"));
        player.play(QStringLiteral("Red"));
        QCOMPARE(words.count(), 4); // the same word twice is spoken twice
        QCOMPARE(lastWord(words), soundPath(QStringLiteral("T/red.wav")));
    }

    // Each row is well-formed XML, so the refusal must come from finding no sounds and not from a
    // parse error.
    void loadWithoutSoundsKeepsLanguage_data()
    {
        QTest::addColumn<QByteArray>("theme");
        QTest::newRow("root only") << QByteArray(R"(<soundtheme name="E"/>)");
        // Tag names are compared with their case: Sound with a capital is not a sound element,
        // even with a good name and file.
        QTest::newRow("other elements") << QByteArray(
            R"(<soundtheme name="E"><sounds><Sound name="Red" file="T/red.wav"/></sounds></soundtheme>)");
        // The root does not count as a sound, as lookup_data() also shows, so this theme holds
        // none.
        QTest::newRow("root named sound") << QByteArray(R"(<sound name="Red" file="T/red.wav"/>)");
    }

    // A theme without sounds is refused and changes nothing: the language before it still
    // speaks.
    void loadWithoutSoundsKeepsLanguage()
    {
        QFETCH(QByteArray, theme);
        writeTheme(QStringLiteral("good.soundtheme"),
                   R"(<soundtheme name="T"><sound name="Red" file="T/red.wav"/></soundtheme>)");
        // Gives Red another file than the good theme does, so the path spoken tells which of the
        // two themes is in force.
        writeTheme(QStringLiteral("other.soundtheme"),
                   R"(<soundtheme name="O"><sound name="Red" file="T/other.wav"/></soundtheme>)");
        writeTheme(QStringLiteral("empty.soundtheme"), theme);
        writeSound(QStringLiteral("T/red.wav"));
        writeSound(QStringLiteral("T/other.wav"));
        FakeSpeechHost host;
        SpeechPlayer player(&host);
        QSignalSpy words(&player, &SpeechPlayer::wordStarted);

        QVERIFY(player.loadLanguage(QStringLiteral("good.soundtheme")));
        QVERIFY(!player.loadLanguage(QStringLiteral("empty.soundtheme")));
        // The name of the language and its table must stay in step: a refused load may change
        // neither, which is why the test also plays a word.
        QCOMPARE(player.currentLanguage(), QStringLiteral("good.soundtheme"));
        player.play(QStringLiteral("Red"));
        QCOMPARE(lastWord(words), soundPath(QStringLiteral("T/red.wav")));

        // A later successful load speaks again.
        QVERIFY(player.loadLanguage(QStringLiteral("other.soundtheme")));
        player.play(QStringLiteral("Red"));
        QCOMPARE(lastWord(words), soundPath(QStringLiteral("T/other.wav")));
    }

    // Each row names something that cannot be loaded: absent, broken in its XML, or not a file.
    // The test tries it both with no language loaded and with a good one in place.
    void failedLoadKeepsTable_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("missing file") << "missing.soundtheme";
        QTest::newRow("malformed") << "malformed.soundtheme";
        QTest::newRow("empty file") << "empty.soundtheme";
        QTest::newRow("truncated") << "truncated.soundtheme";
        QTest::newRow("a folder") << "folder.soundtheme";
        // An empty name appended to the sounds folder gives the folder itself, which exists but
        // cannot be read as a theme.
        QTest::newRow("empty name (the sounds folder)") << "";
    }

    void failedLoadKeepsTable()
    {
        QFETCH(QString, fileName);
        const QByteArray good
            = R"(<soundtheme name="T"><sound name="Red" file="T/red.wav"/></soundtheme>)";
        writeTheme(QStringLiteral("good.soundtheme"), good);
        // The sound element is not closed before the root's end tag. The parser has already met
        // the whole Blue start tag when it reaches the error.
        writeTheme(QStringLiteral("malformed.soundtheme"),
                   R"(<soundtheme name="T"><sound name="Blue" file="T/blue.wav"></soundtheme>)");
        writeTheme(QStringLiteral("empty.soundtheme"), QByteArray());
        // Cuts the good theme just before the "/>" of Red, then puts that back with a complete
        // Blue entry but no end tag for the root. Both sounds are readable and the error comes at
        // the very end, so a loader that filled its live table while reading would leave Blue
        // behind.
        writeTheme(QStringLiteral("truncated.soundtheme"),
                   good.left(good.indexOf("/>")) + R"(/><sound name="Blue" file="T/blue.wav"/>)");
        QDir().mkpath(soundsFolder() + QStringLiteral("folder.soundtheme"));
        writeSound(QStringLiteral("T/red.wav"));
        // Blue's file exists, so when Blue stays silent below it is because no entry was kept, not
        // because its audio is missing.
        writeSound(QStringLiteral("T/blue.wav"));

        FakeSpeechHost host;
        SpeechPlayer player(&host);
        QSignalSpy words(&player, &SpeechPlayer::wordStarted);
        // Before any success the player stays without a language.
        QVERIFY(!player.loadLanguage(fileName));
        // A failed first load must not leave the name of the file it tried.
        QVERIFY(player.currentLanguage().isEmpty());
        player.play(QStringLiteral("Blue"));
        QCOMPARE(words.count(), 0);

        // The player can still load after a failure. The same bad file is then tried again, now
        // with a table that could be lost.
        QVERIFY(player.loadLanguage(QStringLiteral("good.soundtheme")));
        QVERIFY(!player.loadLanguage(fileName));
        QCOMPARE(player.currentLanguage(), QStringLiteral("good.soundtheme"));
        // Blue is in none of the good theme, so a word here would mean that part of the failed
        // file had been merged into the table.
        player.play(QStringLiteral("Blue"));
        QCOMPARE(words.count(), 0);
        player.play(QStringLiteral("Red"));
        QCOMPARE(lastWord(words), soundPath(QStringLiteral("T/red.wav")));
    }

    // Wide and Red are in the first theme alone, while Blue is in both with different files. This
    // tells a table that is replaced from one that is merged or that keeps its old paths.
    void reloadReplacesTable()
    {
        writeTheme(QStringLiteral("a.soundtheme"), R"(<soundtheme name="A">
  <sound name="Red" file="A/red.wav"/><sound name="Blue" file="A/blue.wav"/>
  <sound name="Wide" file="A/wide.wav"/></soundtheme>)");
        writeTheme(QStringLiteral("b.soundtheme"),
                   R"(<soundtheme name="B"><sound name="Blue" file="B/blue.wav"/></soundtheme>)");
        // The files of the first theme stay on disk, so Red and Wide fall silent after the second
        // load for want of an entry and not of a file.
        for (const char *file : { "A/red.wav", "A/blue.wav", "A/wide.wav", "B/blue.wav" })
            writeSound(QLatin1String(file));
        FakeSpeechHost host;
        SpeechPlayer player(&host);
        QSignalSpy words(&player, &SpeechPlayer::wordStarted);
        QVERIFY(player.loadLanguage(QStringLiteral("a.soundtheme")));
        player.play(QStringLiteral("Wide"));
        QCOMPARE(lastWord(words), soundPath(QStringLiteral("A/wide.wav")));

        QVERIFY(player.loadLanguage(QStringLiteral("b.soundtheme")));
        QCOMPARE(player.currentLanguage(), QStringLiteral("b.soundtheme"));
        player.play(QStringLiteral("Blue"));
        QCOMPARE(lastWord(words), soundPath(QStringLiteral("B/blue.wav")));
        for (const char *gone : { "Red", "Wide" })
            player.play(QLatin1String(gone));
        // The two words are Wide from the first theme and Blue from the second; the names that are
        // gone added nothing.
        QCOMPARE(words.count(), 2);
    }

    // The whole path: a pick-up on the play area asks the window's own player.
    void pickUpSpeaks()
    {
        // The theme has Red and Blue but on purpose no ring, which the last step picks up.
        writeTheme(QStringLiteral("fixture.soundtheme"), R"(<soundtheme name="Fixture">
  <sound name="Red" file="Fixture/red.wav"/><sound name="Blue" file="Fixture/blue.wav"/>
</soundtheme>)");
        writeSound(QStringLiteral("Fixture/red.wav"));
        writeSound(QStringLiteral("Fixture/blue.wav"));
        // Stored before the window is made, because the window takes its sound switch and language
        // from the settings when it is constructed.
        putStored(QStringLiteral("Sound"), QStringLiteral("on"));
        putStored(QStringLiteral("Language"), QStringLiteral("fixture.soundtheme"));
        TopLevel window;
        QVERIFY(window.soundEnabled());
        // The search goes through all descendants. Exactly one player has to be found, or the spy
        // could be listening to one that the play area does not use.
        const QList<SpeechPlayer *> players = window.findChildren<SpeechPlayer *>();
        QCOMPARE(players.size(), 1);
        QSignalSpy words(players.first(), &SpeechPlayer::wordStarted);
        window.show();
        // Clicks are placed through the view's mapping from scene to widget, so the window has to
        // be on screen and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto view = playGroundOf(window);
        // A graphics view gets its mouse events through its viewport, so the scene point is
        // converted to viewport coordinates and the click is sent there.
        auto click = [view](QPointF scenePoint) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(scenePoint));
        };

        click(QPointF(360, 40)); // blue palette square
        QCOMPARE(lastWord(words), soundPath(QStringLiteral("Fixture/blue.wav")));
        click(QPointF(100, 100)); // put it down: no sound
        QCOMPARE(words.count(), 1);
        click(QPointF(300, 40)); // red palette square
        QCOMPARE(lastWord(words), soundPath(QStringLiteral("Fixture/red.wav")));
        // Puts the red item down. The next click can then pick up the blue one placed earlier,
        // which is the third word: blue, red, blue.
        click(QPointF(200, 200));
        click(QPointF(100, 100)); // the placed blue item
        QCOMPARE(view->pickedItem() != nullptr, true);
        QCOMPARE(lastWord(words), soundPath(QStringLiteral("Fixture/blue.wav")));

        // Ring has no entry in this language: the last sound is left alone.
        click(QPointF(150, 150));
        click(QPointF(300, 85));
        // Shows that the click really picked up the ring. Without this, an unchanged count could
        // just mean that the click had missed.
        QCOMPARE(view->pickedObject(), QStringLiteral("ring"));
        QCOMPARE(words.count(), 3);
    }

    // Assistive tools read each palette picture by the words of the language chosen in the
    // Speech menu; a language that does not say its words leaves the sound's own name.
    void picturesNamedInTheLanguageChosen()
    {
        writeTheme(QStringLiteral("de.soundtheme"), R"(<soundtheme name="Deutsch" lang="de">
  <sound name="Red" file="Deutsch/red.wav" text="der rote Ball"/></soundtheme>)");
        writeTheme(QStringLiteral("plain.soundtheme"), R"(<soundtheme name="Plain">
  <sound name="Red" file="Plain/red.wav"/></soundtheme>)");
        writeSound(QStringLiteral("Deutsch/red.wav"));
        writeSound(QStringLiteral("Plain/red.wav"));
        TopLevel window;
        // Qt's accessibility cache owns the interface, so it is not deleted here.
        QAccessibleInterface *area = QAccessible::queryAccessibleInterface(playGroundOf(window));
        QVERIFY(area && area->childCount() > 0);
        // Reads the first child, the red palette picture, afresh on each call, so the same lambda
        // shows the name before and after a change of language.
        auto redName = [area] { return area->child(0)->text(QAccessible::Name); };
        QCOMPARE(redName(), u"Red"_s); // no language yet

        // Triggers the menu entry as a user would, so the test covers the way from the menu
        // through the window's player to the play area.
        auto choose = [&window](const QString &fileName) {
            QAction *entry = entryFor(menuTitled(window, QStringLiteral("&Speech")), fileName);
            QVERIFY(entry);
            entry->trigger();
        };

        choose(QStringLiteral("de.soundtheme"));
        QCOMPARE(redName(), u"Der rote Ball"_s);
        speechEntry(window, QStringLiteral("&No Sound"))->trigger();
        QCOMPARE(redName(), u"Der rote Ball"_s); // silent, but the words are still German
        // This theme has Red but no text for it, so the name must go back to the sound's own and
        // not keep the German words.
        choose(QStringLiteral("plain.soundtheme"));
        QCOMPARE(redName(), u"Red"_s);
    }

    // A module that is not there, not ours, cut short, not a regular file, writable by others
    // or whose factory makes nothing gives no stream (the game stays silent), a line of
    // blipbuddy.sound saying why, and never a crash; the real one gives one. A cut module
    // mapped beyond its end crashed with SIGBUS.
    void brokenModuleGivesNoStream_data()
    {
        QTest::addColumn<QString>("name");
        // A part of the log line expected for the row. Empty means that the module must load.
        QTest::addColumn<QString>("why");
        // A real, complete library that lacks the factory function of a speech module. Its
        // absolute path also tells the test that it is not a fixture of its own to make or remove.
        const QString qtPlugin
            = QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms/libqoffscreen.so"_s;
        QTest::newRow("missing") << u"none-such.so"_s << u"no such file"_s;
        QTest::newRow("not a library") << u"not-a-library.so"_s << u"not a 64-bit ELF"_s;
        QTest::newRow("a library, not ours") << qtPlugin << u"no speech module"_s;
        // The file name carries the size, which the test reads back to know how many bytes to
        // keep.
        for (int size : { 1000, 3000, 20000 })
            QTest::addRow("cut to %d bytes", size) << u"cut-%1.so"_s.arg(size) << u"cut short"_s;
        QTest::newRow("a folder") << u"folder.so"_s << u"not a regular file"_s;
        QTest::newRow("a FIFO") << u"fifo.so"_s << u"not a regular file"_s;
        QTest::newRow("writable by others") << u"writable.so"_s << u"file is writable by others"_s;
        QTest::newRow("in a folder writable by others")
            << u"open/blipbuddy-wordstream.so"_s << u"folder is writable by others"_s;
        QTest::newRow("another user's") << u"theirs.so"_s << u"belongs to another user"_s;
        // This module loads and has the factory, but the factory returns a null pointer, so the
        // failure comes at the last step.
        QTest::newRow("a factory that makes nothing")
            << u"blipbuddy-nullstream.so"_s << u"made no stream"_s;
        QTest::newRow("the stream") << u"blipbuddy-wordstream.so"_s << QString();
    }
    void brokenModuleGivesNoStream()
    {
        QFETCH(QString, name);
        QFETCH(QString, why);
        const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        // Names in the table are relative to the folder of the test program, except the Qt plugin,
        // whose leading slash marks it as a file the test must not touch.
        const bool ofThisTest = !name.startsWith(QLatin1Char('/'));
        const QString path = ofThisTest ? beside + name : name;
        const QString real = beside + u"blipbuddy-wordstream.so"_s;
        // The two modules named here are built with the test and must stay. The others are made
        // anew, and have to be gone first because QFile::copy() does not overwrite and mkfifo()
        // fails on an existing path. The copy in open/ is removed too, since its whole relative
        // name differs. A folder is not removed by QFile::remove(), which does no harm as mkpath()
        // accepts an existing one.
        if (ofThisTest && name != u"blipbuddy-wordstream.so"_s
            && name != u"blipbuddy-nullstream.so"_s)
            QFile::remove(path); // a fixture of an earlier run
        if (name == u"not-a-library.so"_s)
            writeFile(path, "<soundtheme name=\"Not a library\"/>\n");
        if (name.startsWith(u"cut-"_s)) {
            // For cut-1000.so, mid(4) leaves "1000.so" and chopped(3) leaves "1000", so the first
            // 1000 bytes of the real module are written. The start of the file is thus genuine and
            // only its length is wrong.
            QFile module(real);
            QVERIFY(module.open(QIODevice::ReadOnly));
            writeFile(path, module.read(name.mid(4).chopped(3).toInt()));
        }
        if (name == u"folder.so"_s)
            QVERIFY(QDir().mkpath(path));
        // Mode 0600 keeps the permissions in order, so the kind of file is the one thing to object
        // to. A plain blocking open for reading would wait here for a writer, so a loader that
        // opened it that way would hang the test.
        if (name == u"fifo.so"_s)
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Full copies of the working module: what is wrong with them is just who may write them or
        // who owns them, so a refusal cannot come from their content.
        if (name == u"writable.so"_s || name == u"theirs.so"_s || name.startsWith(u"open/"_s)) {
            // Needed for the copy in open/; for the other two the folder is already there.
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QVERIFY(QFile::copy(real, path));
        }
        // Set after the copy, because QFile::copy() brings the permissions of the source along.
        if (name == u"writable.so"_s)
            QCOMPARE(chmod(QFile::encodeName(path).constData(), 0666), 0);
        // Opens up the folder and not the module in it, since whoever can write the folder can
        // replace the file. chmod() is not reduced by the umask, so the mode is exactly the one
        // given.
        if (name.startsWith(u"open/"_s))
            QCOMPARE(chmod(QFile::encodeName(beside + u"open"_s).constData(), 0777), 0);
        // chown() is tried for this one row only. Where it is refused, the row is skipped and not
        // failed, as the fixture cannot be made.
        if (name == u"theirs.so"_s && chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
            QSKIP("only root can give a file to another user");
        // Starts after the fixtures are made and just before the load, so the lines collected
        // belong to the load.
        CapturedLog log;
        const std::unique_ptr<WordStream> stream = SoundModules::createWordStreamFrom(path);
        QCOMPARE(stream != nullptr, why.isEmpty());
        const QStringList lines = log.linesWith(u"blipbuddy.sound: "_s);
        if (why.isEmpty()) {
            // A module that loads must do so without a word in this log category.
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'\n')));
            return;
        }
        // Exactly one line is wanted, with both the path and the reason, so that a player without
        // sound can find the file at fault. The lines themselves are printed if the check fails.
        QVERIFY2(lines.size() == 1 && lines.first().contains(path) && lines.first().contains(why),
                 qPrintable(lines.join(u'\n')));
    }

    // Every window makes its stream: the module made again keeps one descriptor of its file
    // open, not one for each.
    void moduleLoadedAgainKeepsOneDescriptor()
    {
        // The links in /proc/self/fd point to resolved paths, so the module's path must have its
        // own symbolic links resolved or the comparison below would find nothing.
        const QString real
            = QFileInfo(QCoreApplication::applicationDirPath() + u"/blipbuddy-wordstream.so"_s)
                  .canonicalFilePath();
        // Counts the open descriptors of this process that lead to the module, by following each
        // link in /proc/self/fd.
        const auto descriptorsOfModule = [&real] {
            int count = 0;
            const QDir folder(u"/proc/self/fd"_s);
            // QDir::System is included because links to pipes and sockets do not lead to an
            // ordinary file and would otherwise be left out of the list.
            const QStringList names
                = folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &name : names)
                count += QFile::symLinkTarget(folder.filePath(name)) == real ? 1 : 0;
            return count;
        };
        // The stream returned is a temporary and is gone at the end of the statement, so a
        // descriptor counted afterwards is held for the module and not by a living stream.
        QVERIFY(SoundModules::createWordStreamFrom(real));
        const int once = descriptorsOfModule();
        for (int i = 0; i < 3; ++i)
            QVERIFY(SoundModules::createWordStreamFrom(real));
        // The first check shows that three more loads add nothing, the second that the steady
        // number is one. Earlier tests in this process have loaded the same file, and it must
        // still be one.
        QCOMPARE(descriptorsOfModule(), once);
        QCOMPARE(once, 1);
    }
};

// Makes the application object that the windows above need, then runs the slots. The moc file is
// included after it because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
