// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program reads its data: beside the executable in the build tree, in the installed
// data folder otherwise.
#include "datafolders.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

using namespace TestSupport;

namespace {

QString programFolder(const QString &name)
{
    if (name == QLatin1String("pics"))
        return DataFolders::pics();
    if (name == QLatin1String("sounds"))
        return DataFolders::sounds();
    return DataFolders::icons();
}

QString besideFolder(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name + QLatin1Char('/');
}

// The folder an installation puts the data in, relative to this executable as to the game.
QString installedFolder(const QString &name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + QLatin1String(BLIPBUDDY_INSTALLED_DATA) + QLatin1Char('/') + name)
        + QLatin1Char('/');
}

QByteArray readMarker(const QString &folder)
{
    QFile file(folder + QStringLiteral("marker"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void addFolderRows()
{
    QTest::addColumn<QString>("name");
    for (const char *name : { "pics", "sounds", "icons" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

} // namespace

class TestDataFolders : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetDataFolders();
        QDir(installedFolder(QString())).removeRecursively();
    }

    void cleanupTestCase() { QDir(installedFolder(QString())).removeRecursively(); }

    // The build tree's copy wins even where an installed copy exists.
    void besideTheExecutableFirst_data() { addFolderRows(); }
    void besideTheExecutableFirst()
    {
        QFETCH(QString, name);
        writeFile(besideFolder(name) + QStringLiteral("marker"), "beside");
        writeFile(installedFolder(name) + QStringLiteral("marker"), "installed");

        QCOMPARE(readMarker(programFolder(name)), QByteArray("beside"));
    }

    // Installed, there is nothing beside the program (/usr/games): its data comes from the
    // data folder (/usr/share/games/blipbuddy).
    void installedWithoutFolderBeside_data() { addFolderRows(); }
    void installedWithoutFolderBeside()
    {
        QFETCH(QString, name);
        QVERIFY(QDir(besideFolder(name)).removeRecursively());
        writeFile(installedFolder(name) + QStringLiteral("marker"), "installed");

        const QString folder = programFolder(name);
        QVERIFY2(folder.endsWith(QStringLiteral("/games/blipbuddy/") + name + QLatin1Char('/')),
                 qPrintable(folder));
        QCOMPARE(readMarker(folder), QByteArray("installed"));
    }

    // The program's icon: the build tree's copy, else where the package puts it in hicolor.
    void appIcon()
    {
        const QString folder = besideFolder(QStringLiteral("appicon"));
        auto cleanUp = qScopeGuard([folder] { QDir(folder).removeRecursively(); });
        QVERIFY(QDir(folder).removeRecursively());
        const QString installed = DataFolders::appIcon(32);
        QVERIFY2(installed.endsWith(
                     QStringLiteral("/share/icons/hicolor/32x32/apps/net.zemvolt.BlipBuddy.png")),
                 qPrintable(installed));
        QVERIFY(!installed.contains(QStringLiteral("..")));

        const QString beside = folder + QStringLiteral("hicolor/32x32/apps/blipbuddy.png");
        writeFile(beside, "png");
        QCOMPARE(DataFolders::appIcon(32), beside);
        // A size the build tree lacks comes from the installed place.
        QVERIFY(!DataFolders::appIcon(64).startsWith(folder));
    }
};

QTEST_GUILESS_MAIN(TestDataFolders)
#include "tst_datafolders.moc"
