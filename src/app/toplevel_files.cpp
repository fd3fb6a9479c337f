// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "playground.h"
#include "programnames.h"

#include <QFileDialog>

void TopLevel::fileNew()
{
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
        warn(tr("The saved file is from an old version of Stickaface and unfortunately "
                "cannot be opened with this version."));
        break;
    case LoadResult::Failed:
        warn(tr("Could not load file."));
        break;
    case LoadResult::Ok:
        break;
    }
}

void TopLevel::fileSave()
{
    const QString path = QFileDialog::getSaveFileName(this, ProgramNames::windowTitle(), QString(),
                                                      tr(ProgramNames::savedGameFilter()));
    if (path.isEmpty())
        return;
    if (!m_playGround->saveBoard(path))
        warn(tr("Could not save file."));
}
