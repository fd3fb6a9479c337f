// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "playground.h"
#include "programnames.h"
#include "settingsstore.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

void TopLevel::fileNew()
{
    playEffect(SoundEffect::New);
    m_playGround->clearBoard();
}

void TopLevel::fileOpen()
{
    openBoardFile(QFileDialog::getOpenFileName(this, ProgramNames::windowTitle(), QString(),
                                               tr(ProgramNames::savedGameFilter())));
}

void TopLevel::openBoardFile(const QString &path)
{
    if (path.isEmpty())
        return;
    switch (m_playGround->loadBoard(path)) {
    case LoadResult::OldVersion:
        warn(tr("The saved file is from an old version of Blip Buddy and unfortunately "
                "cannot be opened with this version."));
        break;
    case LoadResult::NewerVersion:
        warn(tr("The saved file is from a newer version of Blip Buddy and cannot be opened "
                "with this version."));
        break;
    case LoadResult::TooManyPictures:
        warn(tr("The saved file holds more than %1 pictures, more than Blip Buddy can show.")
                 .arg(QLocale().toString(qlonglong(SavedGameCodec::maximumItems))));
        break;
    case LoadResult::Failed:
        warn(tr("Could not load file."));
        break;
    case LoadResult::Ok:
        break;
    }
}

namespace {

bool isSavedGame(const QString &path)
{
    return QFileInfo(path).suffix().compare(u"stickface", Qt::CaseInsensitive) == 0;
}

} // namespace

bool TopLevel::wantsDroppedFile(const QString &path)
{
    return isSavedGame(path) || takeDroppedPicture(path, false);
}

void TopLevel::fileDropped(const QString &path)
{
    if (isSavedGame(path))
        openBoardFile(path);
    else
        takeDroppedPicture(path, true);
}

// A picture dropped on the board offers to make a board of it (after the drop has ended).
bool TopLevel::takeDroppedPicture(const QString &path, bool drop)
{
    static const QStringList kinds { u"png"_s, u"jpg"_s, u"jpeg"_s, u"svg"_s };
    if (!kinds.contains(QFileInfo(path).suffix().toLower()))
        return false;
    if (drop)
        makeBoard(path);
    return true;
}

void TopLevel::fileSave()
{
    const QString key = ProgramNames::savedGameFolderKey();
    const QString path
        = saveFileName(dialogFolder(key, QStandardPaths::DocumentsLocation),
                       tr(ProgramNames::savedGameFilter()), QStringLiteral("stickface"));
    if (path.isEmpty())
        return;
    if (m_playGround->boards()->saveBoard(path))
        rememberDialogFolder(key, path);
    else
        warn(tr("Could not save file."));
}

// A name typed without the file's ending gets it, so that Load's filter lists the file (the
// dialog adds it to a name with no ending at all, and asks before replacing that file).
QString TopLevel::saveFileName(const QString &folder, const QString &filter, const QString &ending)
{
    QFileDialog dialog(this, ProgramNames::windowTitle(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(ending);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty() || path.endsWith(QLatin1Char('.') + ending, Qt::CaseInsensitive))
        return path;
    return path + QLatin1Char('.') + ending;
}

// The folder remembered under key while it exists, else the standard folder while that
// exists, else the home folder.
QString TopLevel::dialogFolder(const QString &key, QStandardPaths::StandardLocation firstTime) const
{
    QString remembered = SettingsStore::value(key).toString();
    // The remembered folder may have been deleted or unmounted since it was stored, so it is
    // checked on each use.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString standard = QStandardPaths::writableLocation(firstTime);
    return !standard.isEmpty() && QFileInfo(standard).isDir() ? standard : QDir::homePath();
}

void TopLevel::rememberDialogFolder(const QString &key, const QString &chosenPath)
{
    // Drops the file name: /home/child/farm.x is remembered as /home/child.
    SettingsStore::store(key, QFileInfo(chosenPath).absolutePath());
}
