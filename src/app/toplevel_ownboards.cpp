// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "boardkeeper.h"
#include "boardmaker.h"
#include "datafolders.h"
#include "makeboarddialog.h"
#include "playground.h"
#include "programnames.h"
#include "recordnamesdialog.h"
#include "speechplayer.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

void TopLevel::makeBoard(const QString &picturePath)
{
    MakeBoardDialog dialog([this](const QString &sound) { return pictureName(sound); }, this);
    dialog.setWorld(m_playGround->currentGameboard());
    if (!picturePath.isEmpty())
        dialog.setPicture(picturePath);
    if (dialog.exec() != QDialog::Accepted)
        return;
    refreshGameboards();
    selectGameboard(dialog.themeFile());
}

// Only a board of the user's folder: a shipped one, or a school's, stays.
void TopLevel::removeBoard()
{
    const QString themeFile = m_playGround->currentGameboard();
    const QString folder = DataFolders::userPics();
    if (themeFile.isEmpty() || !QFileInfo(folder + themeFile).isFile())
        return;
    QAction *entry = m_gameboardActions.value(themeFile);
    const QString name = entry ? entry->iconText() : themeFile; // the name without its key letter
    const auto answer = QMessageBox::question(
        this, ProgramNames::windowTitle(),
        tr("Remove the board \"%1\"? Its picture and the pictures put on it go with it.").arg(name),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    if (BoardMaker::remove(folder, themeFile) != BoardMaker::Fault::None) {
        warn(tr("The board could not be removed from %1.").arg(folder));
        return;
    }
    selectGameboard(ProgramNames::defaultGameboard());
    QFile::remove(m_boardKeeper->filePath(themeFile));
    m_playGround->boards()->forgetGameboard(themeFile);
    refreshGameboards();
}

namespace {

// Takes a choice menu's entries away, without a word to their slots.
void removeEntries(QMap<QString, QAction *> &entries, QActionGroup *group)
{
    for (QAction *action : std::as_const(entries)) {
        action->blockSignals(true); // for good: the action is deleted at once
        group->removeAction(action);
        delete action;
    }
    entries.clear();
}

} // namespace

// The Game Board menu read again from the folders, after a board was made or removed.
void TopLevel::refreshGameboards()
{
    removeEntries(m_gameboardActions, m_gameboardGroup);
    m_gameboardNames.clear();
    m_playGround->registerGameboards();
    recheckShownGameboard();
    updateRemoveBoard();
}

void TopLevel::updateRemoveBoard()
{
    const QString themeFile = m_playGround->currentGameboard();
    m_removeBoardAction->setEnabled(!themeFile.isEmpty()
                                    && QFileInfo(DataFolders::userPics() + themeFile).isFile());
}

void TopLevel::recordNames()
{
    RecordNamesDialog dialog(m_speechPlayer, m_playGround->currentGameboard(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    refreshLanguages();
    // A language recorded further is loaded again, with its new words.
    if (m_speechPlayer->currentLanguage() == dialog.themeFile())
        m_speechPlayer->loadLanguage(dialog.themeFile());
    else
        selectLanguage(dialog.themeFile());
    m_playGround->picturesRenamed();
}

// The Speech menu's languages read again from the folders, after one was recorded.
void TopLevel::refreshLanguages()
{
    removeEntries(m_languageActions, m_languageGroup);
    m_speechPlayer->registerLanguages();
    if (QAction *current = m_languageActions.value(m_speechPlayer->currentLanguage())) {
        const QSignalBlocker blocker(current);
        current->setChecked(soundEnabled());
    }
}
