// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "playground.h"
#include "programnames.h"
#include "safefile.h"

#include <QAction>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

// Saves the board on screen as a PNG or prints it; both ask through a dialog first, return
// silently when it is cancelled, and warn on failure.
void TopLevel::filePicture()
{
    const QString key = ProgramNames::pictureFolderKey();
    const QString path = saveFileName(dialogFolder(key, QStandardPaths::PicturesLocation),
                                      tr(ProgramNames::pictureFilter()), QStringLiteral("png"));
    if (path.isEmpty())
        return;
    // Written through a save file, so a failed export leaves an earlier picture untouched.
    const bool saved = !m_playGround->currentGameboard().isEmpty()
        && SafeFile::writePng(path, m_playGround->exportPicture());
    // The folder is remembered only after a successful write; having no gameboard loaded ends in
    // the same warning as a failed write.
    if (saved)
        rememberDialogFolder(key, path);
    else
        warn(tr("Could not save file."));
}

void TopLevel::filePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog puts the user's choices into printer, which therefore has to outlive it.
    auto dialog = new QPrintDialog(&printer, this);
    QAction *gameboard = m_gameboardActions.value(m_playGround->currentGameboard());
    // Without a menu entry for the current gameboard the title's name part is empty.
    dialog->setWindowTitle(tr("Print %1").arg(gameboard ? gameboard->iconText() : QString()));
    const int answer = dialog->exec();
    delete dialog;
    if (answer != QDialog::Accepted)
        return;
    // Paints at once, where update() would wait for the event loop, which printing holds up.
    m_playGround->repaint();
    if (m_playGround->printPicture(&printer))
        QMessageBox::information(this, ProgramNames::windowTitle(),
                                 tr("Picture successfully printed."), QMessageBox::Ok);
    else
        warn(tr("Could not print picture."));
}
