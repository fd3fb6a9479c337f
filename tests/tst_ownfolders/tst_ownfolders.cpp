// SPDX-License-Identifier: GPL-3.0-or-later
// Gameboards and languages of the user's own folder and of the system's, beside the shipped
// ones: a name found first wins, and a broken file in one folder hides nothing of another.
#include "boardset.h"
#include "playground.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

enum class Where { Shipped, User, System };

QString picsOf(Where where)
{
    switch (where) {
    case Where::User:
        return userPicsFolder();
    case Where::System:
        return systemPicsFolder();
    case Where::Shipped:
        break;
    }
    return picsFolder();
}

QStringList gameboardTexts(TopLevel &window)
{
    QStringList texts;
    const QList<QAction *> actions = menuTitled(window, u"Game &Board"_s)->actions();
    for (const QAction *action : actions) {
        if (action->isCheckable())
            texts.append(action->text());
    }
    return texts;
}

// A language "name" in soundsFolder/file.soundtheme speaking Red and Blue from the given files.
void writeLanguage(const QString &soundsFolder, const QString &file, const QString &name,
                   const QString &red, const QString &blue)
{
    writeFile(soundsFolder + file,
              u"<soundtheme name=\"%1\"><sound name=\"Red\" file=\"%2\"/>"
              "<sound name=\"Blue\" file=\"%3\"/></soundtheme>"_s.arg(name, red, blue)
                  .toUtf8());
    QDir().mkpath(soundsFolder + name);
}

QString spoken(TopLevel &window, const QString &soundName)
{
    QSignalSpy words(window.findChild<SpeechPlayer *>(), &SpeechPlayer::wordStarted);
    window.playSound(soundName);
    return words.isEmpty() ? QString() : words.last().at(0).toString();
}

} // namespace

Q_DECLARE_METATYPE(Where)

class TestOwnFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { isolateSettings(); }
    void init()
    {
        resetToFixtureGameboards();
        clearOwnFolders();
    }

    // Each folder's boards are in the menu and load, whatever folder they come from.
    void boardsOfEveryFolder()
    {
        writeFixtureGameboard(u"mine.theme"_s, u"&Mine"_s, u"#00ff00"_s, u"mine.svg"_s, {},
                              userPicsFolder());
        writeFixtureGameboard(u"school.theme"_s, u"&School"_s, u"#0000ff"_s, u"school.svg"_s, {},
                              systemPicsFolder());
        TopLevel window;
        QCOMPARE(gameboardTexts(window),
                 (QStringList { u"&Default"_s, u"&Mine"_s, u"&Other"_s, u"&School"_s }));
        for (const QString &file : { u"mine.theme"_s, u"school.theme"_s }) {
            gameboardAction(&window, file)->trigger();
            QCOMPARE(playGroundOf(window)->currentGameboard(), file);
        }
    }

    // Of files of one name, the first folder's wins: the user's, then the system's, then the
    // shipped one; a broken one leaves the next in use.
    void firstFolderWins_data()
    {
        QTest::addColumn<QList<Where>>("good"); // folders holding a good other.theme
        QTest::addColumn<QList<Where>>("broken"); // folders holding a broken one
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<Where>("shown");

        const QList<Where> none;
        QTest::newRow("user before shipped")
            << QList { Where::User, Where::Shipped } << none << QString() << Where::User;
        QTest::newRow("system before shipped")
            << QList { Where::System, Where::Shipped } << none << QString() << Where::System;
        QTest::newRow("user before system") << QList { Where::User, Where::System, Where::Shipped }
                                            << none << QString() << Where::User;
        QTest::newRow("user's does not parse")
            << QList { Where::Shipped } << QList { Where::User } << u"xml"_s << Where::Shipped;
        QTest::newRow("user's drawing missing")
            << QList { Where::System, Where::Shipped } << QList { Where::User } << u"drawing"_s
            << Where::System;
        QTest::newRow("user's lists no picture")
            << QList { Where::Shipped } << QList { Where::User } << u"empty"_s << Where::Shipped;
        // Listed by its root, which reads, and refused when chosen.
        QTest::newRow("user's broken beyond its root")
            << QList { Where::System, Where::Shipped } << QList { Where::User } << u"body"_s
            << Where::System;
    }
    void firstFolderWins()
    {
        QFETCH(QList<Where>, good);
        QFETCH(QList<Where>, broken);
        QFETCH(QString, breakage);
        QFETCH(Where, shown);
        const QStringList colours { u"#111111"_s, u"#222222"_s, u"#333333"_s };
        for (Where where : good)
            writeFixtureGameboard(u"other.theme"_s, u"&Other"_s, colours.at(int(where)),
                                  u"other.svg"_s, {}, picsOf(where));
        for (Where where : broken) {
            const QString folder = picsOf(where);
            if (breakage == u"xml"_s)
                writeFile(folder + u"other.theme"_s, "<gameboard name=\"&amp;Other\">");
            else if (breakage == u"body"_s)
                writeFile(folder + u"other.theme"_s,
                          "<gameboard name=\"&amp;Other\" gameboard=\"other.svg\">"
                          "<object name=\"red\" sound=\"Red\"></gameboard>");
            else if (breakage == u"drawing"_s)
                writeFile(folder + u"other.theme"_s,
                          "<gameboard name=\"&amp;Other\" gameboard=\"gone.svg\">"
                          "<object name=\"red\" sound=\"Red\"/></gameboard>");
            else
                writeFile(folder + u"other.theme"_s,
                          "<gameboard name=\"&amp;Other\" gameboard=\"x.svg\"/>");
        }
        TopLevel window;
        QCOMPARE(gameboardTexts(window).count(u"&Other"_s), 1);
        gameboardAction(&window, u"other.theme"_s)->trigger();
        QCOMPARE(playGroundOf(window)->currentGameboard(), u"other.theme"_s);
        QCOMPARE(playGroundOf(window)->boards()->backgroundColor(), QColor(colours.at(int(shown))));
    }

    // A broken board of the user's changes nothing else: the other boards are all there.
    void brokenBoardHidesNothing()
    {
        writeFile(userPicsFolder() + u"broken.theme"_s, "<gameboard");
        writeFile(userPicsFolder() + u"huge.theme"_s, QByteArray(9 * 1024 * 1024, ' '));
        writeFixtureGameboard(u"mine.theme"_s, u"&Mine"_s, u"#00ff00"_s, u"mine.svg"_s, {},
                              userPicsFolder());
        TopLevel window;
        QCOMPARE(gameboardTexts(window), (QStringList { u"&Default"_s, u"&Mine"_s, u"&Other"_s }));
    }

    // A language of the user's is in the Speech menu and speaks its own recordings, and the
    // shipped words of another language where it names them.
    void languageOfTheUser()
    {
        writeLanguage(soundsFolder(), u"fixture.soundtheme"_s, u"Fixture"_s, u"Fixture/red.wav"_s,
                      u"Fixture/blue.wav"_s);
        writeFile(soundsFolder() + u"Fixture/red.wav"_s, wavBytes());
        writeFile(soundsFolder() + u"Fixture/blue.wav"_s, wavBytes());
        writeLanguage(userSoundsFolder(), u"grandma.soundtheme"_s, u"Grandma"_s,
                      u"Grandma/red.wav"_s, u"Fixture/blue.wav"_s);
        writeFile(userSoundsFolder() + u"Grandma/red.wav"_s, wavBytes());
        // A broken language of the user's hides neither.
        writeFile(userSoundsFolder() + u"broken.soundtheme"_s, "<soundtheme name=\"B\">");

        TopLevel window;
        QAction *grandma = speechEntry(window, u"&Grandma"_s);
        QVERIFY(grandma);
        QVERIFY(grandma->isEnabled());
        QVERIFY(speechEntry(window, u"&Fixture"_s));
        grandma->trigger();
        QCOMPARE(spoken(window, u"Red"_s), userSoundsFolder() + u"Grandma/red.wav"_s);
        QCOMPARE(spoken(window, u"Blue"_s), soundsFolder() + u"Fixture/blue.wav"_s);
    }

    // A language of the user's broken beyond its root is listed by it, once, and chosen it
    // leaves the next folder's file of its name to speak.
    void languageBrokenBeyondItsRootHidesNothing()
    {
        writeLanguage(soundsFolder(), u"fixture.soundtheme"_s, u"Fixture"_s, u"Fixture/red.wav"_s,
                      u"Fixture/blue.wav"_s);
        writeFile(soundsFolder() + u"Fixture/red.wav"_s, wavBytes());
        writeFile(userSoundsFolder() + u"fixture.soundtheme"_s,
                  "<soundtheme name=\"Fixture\"><sound name=\"Red\" file=\"x.wav\"></soundtheme>");
        QDir().mkpath(userSoundsFolder() + u"Fixture"_s);
        TopLevel window;
        QAction *fixture = speechEntry(window, u"&Fixture"_s);
        QVERIFY(fixture);
        fixture->trigger();
        QCOMPARE(spoken(window, u"Red"_s), soundsFolder() + u"Fixture/red.wav"_s);
    }

    // A language's file may not reach out of the sounds folders.
    void wordsStayInTheFolders()
    {
        writeLanguage(userSoundsFolder(), u"grandma.soundtheme"_s, u"Grandma"_s,
                      u"../outside.wav"_s, u"/tmp/outside.wav"_s);
        writeFile(userSoundsFolder() + u"../outside.wav"_s, wavBytes());
        TopLevel window;
        speechEntry(window, u"&Grandma"_s)->trigger();
        QCOMPARE(spoken(window, u"Red"_s), QString());
        QCOMPARE(spoken(window, u"Blue"_s), QString());
    }
};

QTEST_MAIN(TestOwnFolders)
#include "tst_ownfolders.moc"
