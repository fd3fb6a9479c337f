// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QTest>
#include <QUndoStack>

using namespace TestSupport;

class TestGameboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { isolateSettings(); }
    void init()
    {
        clearSettings();
        resetDataFolders();
        writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("&Default"));
        writeFixtureGameboard(QStringLiteral("other.theme"), QStringLiteral("Other"), QStringLiteral("red"));
    }

    void cachedSceneAndStack()
    {
        TopLevel window;
        auto playGround = window.findChild<PlayGround *>(QStringLiteral("playGround"));
        QVERIFY(playGround);
        QCOMPARE(playGround->currentGameboard(), QStringLiteral("default_theme.theme"));
        QGraphicsScene *first = playGround->scene();
        QUndoStack *firstStack = playGround->undoStack();
        QCOMPARE(first->items().size(), 1);

        QVERIFY(playGround->loadGameboard(QStringLiteral("other.theme")));
        QVERIFY(playGround->scene() != first);
        QCOMPARE(playGround->backgroundBrush().color(), QColor(Qt::red));

        QVERIFY(playGround->loadGameboard(QStringLiteral("default_theme.theme")));
        QCOMPARE(playGround->scene(), first);
        QCOMPARE(playGround->undoStack(), firstStack);
        QCOMPARE(playGround->undoGroup()->activeStack(), firstStack);
        QCOMPARE(first->items().size(), 1); // no second background item
    }

    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("theme");
        QTest::newRow("not xml") << QByteArray("<gameboard");
        QTest::newRow("no objects")
            << QByteArray(R"(<gameboard name="x" gameboard="fixture.svg"/>)");
        QTest::newRow("no drawing attribute")
            << QByteArray(R"(<gameboard name="x"><object name="red"/></gameboard>)");
        QTest::newRow("broken drawing")
            << QByteArray(R"(<gameboard name="x" gameboard="broken.svg"><object name="red"/></gameboard>)");
        QTest::newRow("drawing outside pics")
            << QByteArray(R"(<gameboard name="x" gameboard="../outside.svg"><object name="red"/></gameboard>)");
    }

    void failedLoadChangesNothing()
    {
        QFETCH(QByteArray, theme);
        writeFile(picsFolder() + QStringLiteral("bad.theme"), theme);
        writeFile(picsFolder() + QStringLiteral("broken.svg"), "<svg");
        writeFile(picsFolder() + QStringLiteral("../outside.svg"), fixtureDrawing());
        TopLevel window;
        auto playGround = window.findChild<PlayGround *>(QStringLiteral("playGround"));
        QGraphicsScene *scene = playGround->scene();
        const QRectF background = playGround->backgroundRect();
        QVERIFY(!background.isEmpty());

        QVERIFY(!playGround->loadGameboard(QStringLiteral("bad.theme")));
        QCOMPARE(playGround->currentGameboard(), QStringLiteral("default_theme.theme"));
        QCOMPARE(playGround->scene(), scene);
        QCOMPARE(playGround->backgroundRect(), background);
        QVERIFY(playGround->renderer()->elementExists(QStringLiteral("red")));
    }
};

QTEST_MAIN(TestGameboard)
#include "tst_gameboard.moc"
