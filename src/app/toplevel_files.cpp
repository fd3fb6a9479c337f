// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "playground.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

const QString savedGameFilter = QStringLiteral("Stickaface files (*.stickface)");

} // namespace

void TopLevel::fileNew()
{
    m_playGround->clearBoard();
}

void TopLevel::fileOpen()
{
    openBoardFile(QFileDialog::getOpenFileName(this, QStringLiteral("Blip Buddy"), QString(),
                                               savedGameFilter));
}

void TopLevel::openBoardFile(const QString &path)
{
    if (path.isEmpty())
        return;
    switch (m_playGround->loadBoard(path)) {
    case LoadOldVersion:
        QMessageBox::warning(
            this, QStringLiteral("Blip Buddy"),
            tr("The saved file is from an old version of Stickaface and unfortunately "
               "cannot be opened with this version."),
            QMessageBox::Ok, QMessageBox::NoButton);
        break;
    case LoadFailed:
        QMessageBox::warning(this, QStringLiteral("Blip Buddy"), tr("Could not load file."),
                             QMessageBox::Ok, QMessageBox::NoButton);
        break;
    case LoadOk:
        break;
    }
}

void TopLevel::fileSave()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Blip Buddy"), QString(),
                                                      savedGameFilter);
    if (path.isEmpty())
        return;
    if (!m_playGround->saveBoard(path))
        QMessageBox::warning(this, QStringLiteral("Blip Buddy"), tr("Could not save file."),
                             QMessageBox::Ok, QMessageBox::NoButton);
}
