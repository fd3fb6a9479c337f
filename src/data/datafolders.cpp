// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafolders.h"

#include "programnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DataFolders {

namespace {

// Works out where data, icons and modules lie, starting from the executable's folder and the
// system's standard data locations. folder chooses between a copy beside the executable and the
// installed one, folders puts the user's and the system's locations before that choice, and the
// public functions supply the sub-folder's name. Nothing is remembered between calls, and
// applicationDirPath needs the application object to exist first.
QString besideExecutable(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// name under the folder that installedFolder names relative to the installed executable's
// (/usr/games/../share/games/blipbuddy for the data).
QString installed(const char *installedFolder, const QString &name)
{
    // cleanPath resolves the ".." in the text alone and drops a trailing slash, so callers that
    // want a folder add the slash themselves.
    return QDir::cleanPath(
        besideExecutable(QLatin1String(installedFolder) + QLatin1Char('/') + name));
}

QString folder(const QString &name)
{
    const QString beside = besideExecutable(name);
    // Only a directory counts here. The installed path is returned without a look at the disk, so
    // it may name a folder that does not exist.
    if (QFileInfo(beside).isDir())
        return beside + QLatin1Char('/');
    return installed(BLIPBUDDY_INSTALLED_DATA, name) + QLatin1Char('/');
}

// The folders of <data>/blipbuddy/name/ in QStandardPaths' order (the user's own first), then
// the shipped one.
QStringList folders(const QString &name)
{
    QStringList found;
    const QStringList roots
        = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &root : roots)
        found.append(QDir::cleanPath(root + QStringLiteral("/blipbuddy/") + name)
                     + QLatin1Char('/'));
    found.append(folder(name));
    // The shipped folder may also be among the standard locations. The first occurrence stays, so
    // the order of lookup is kept.
    found.removeDuplicates();
    return found;
}

QString userFolder(const QString &name)
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/blipbuddy/") + name)
        + QLatin1Char('/');
}

} // namespace

QStringList picsFolders()
{
    return folders(QStringLiteral("pics"));
}

QStringList soundsFolders()
{
    return folders(QStringLiteral("sounds"));
}

QString userPics()
{
    return userFolder(QStringLiteral("pics"));
}

QString userSounds()
{
    return userFolder(QStringLiteral("sounds"));
}

QString firstHolding(const QStringList &folders, const QString &relativePath)
{
    // The path is split at slashes, so only a whole part ".." is refused: a/../b.svg is found
    // nowhere, while a..b.svg is looked up.
    if (relativePath.isEmpty() || QDir::isAbsolutePath(relativePath)
        || relativePath.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    for (const QString &folder : folders) {
        // The two are joined as they are, so each folder must already end with a slash.
        if (QFileInfo(folder + relativePath).isFile())
            return folder;
    }
    return QString();
}

// One folder only, never a fall-back: a copy of the program in F/x/ would otherwise load
// code from F/lib/games/blipbuddy, which anyone may have made.
QString module(const QString &fileName)
{
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    if (executableFolder.dirName() == QLatin1String(BLIPBUDDY_INSTALL_BINDIR))
        return installed(BLIPBUDDY_INSTALLED_MODULES, fileName);
    return besideExecutable(fileName);
}

QString pics()
{
    return folder(QStringLiteral("pics"));
}

QString sounds()
{
    return folder(QStringLiteral("sounds"));
}

QString icons()
{
    return folder(QStringLiteral("icons"));
}

QString appIcon(int size)
{
    // Both places take the same number: 48 gives 48x48/apps/.
    const QString folder = QStringLiteral("%1x%1/apps/").arg(size);
    QString beside = besideExecutable(QStringLiteral("appicon/hicolor/") + folder
                                      + QStringLiteral("blipbuddy.png"));
    if (QFileInfo(beside).isFile())
        return beside;
    return installed(BLIPBUDDY_INSTALLED_ICONS, folder + ProgramNames::desktopFileName())
        + QStringLiteral(".png");
}

} // namespace DataFolders
