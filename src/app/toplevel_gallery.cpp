// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "boardkeeper.h"
#include "datafolders.h"
#include "fileiconengine.h"
#include "gallery.h"
#include "keptboards.h"
#include "picturegrid.h"
#include "playground.h"

#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int thumbnailSide = Gallery::thumbnailSide;

// What a thumbnail that cannot be read is shown as: a grey card with a question mark.
QImage missingPicture(const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0xd0, 0xd0, 0xd0));
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(std::max(8, size.height() / 2));
    painter.setFont(font);
    painter.setPen(QColor(0x70, 0x70, 0x70));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("?"));
    painter.end();
    return picture;
}

Gallery::Entry entryFor(const QString &gamePath)
{
    const QString stem = gamePath.left(gamePath.lastIndexOf(QLatin1Char('.')));
    return { gamePath, stem + QStringLiteral(".png"), QDateTime() };
}

} // namespace

// One click: no dialog, no name. The board and its thumbnail (drawn as an exported picture is)
// are taken now; the keeper's thread writes them.
void TopLevel::keepInGallery()
{
    m_playGround->letGo();
    BoardSet *boards = m_playGround->boards();
    if (boards->currentGameboard().isEmpty())
        return;
    m_boardKeeper->keepInGallery(m_galleryFolder,
                                 boards->picture(boards->pictureSize(thumbnailSide)),
                                 QDateTime::currentDateTime());
}

void TopLevel::galleryKept(int result)
{
    switch (Gallery::WriteResult(result)) {
    case Gallery::WriteResult::Written:
        break;
    case Gallery::WriteResult::DiskFull:
        warn(tr("The disk is full: the picture could not be kept in the gallery. "
                "Everything kept before is still there."));
        break;
    case Gallery::WriteResult::Failed:
        warn(tr("The picture could not be kept in the gallery."));
        break;
    }
}

// Newest first; each named by when it was kept, which screen readers read.
void TopLevel::showGallery()
{
    QList<QPair<QString, QString>> entries;
    const QList<Gallery::Entry> found = Gallery::entries(m_galleryFolder);
    for (const Gallery::Entry &entry : found)
        entries.append({ entry.gamePath, QLocale().toString(entry.kept, QLocale::ShortFormat) });
    PictureGrid *grid
        = openPictureGrid(entries, QString(), [](const QString &gamePath, const QSize &size) {
              const Gallery::Entry entry = entryFor(gamePath);
              QImage picture = Gallery::readThumbnail(entry, size);
              if (!picture.isNull())
                  return picture;
              // The game itself may still open: only the thumbnail goes.
              if (QFileInfo::exists(entry.thumbnailPath)) {
                  qWarning().noquote() << "A damaged gallery thumbnail was moved to"
                                       << KeptBoards::moveAside(entry.thumbnailPath);
              }
              return missingPicture(size);
          });
    grid->setAccessibleName(tr("Show the Gallery"));
    // Pictures big enough to tell apart, and fewer in sight to read at once.
    grid->setMinimumPictureWidth(200);
    grid->addSecondaryButtons(
        FileIconEngine::icon(DataFolders::icons() + QStringLiteral("edit-delete"), { 32, 24, 16 }),
        tr("Delete"));
    connect(grid, &PictureGrid::chosen, this, &TopLevel::openFromGallery);
    connect(grid, &PictureGrid::secondary, this, &TopLevel::askToDelete);
}

// Onto its own gameboard, as one step that Undo takes back. A game that cannot be read is
// moved aside and the gallery shown again without it.
void TopLevel::openFromGallery(const QString &gamePath)
{
    SavedGame game;
    BoardSet *boards = m_playGround->boards();
    if (boards->readBoard(gamePath, game) != LoadResult::Ok) {
        for (const QString &aside : Gallery::moveAside(entryFor(gamePath)))
            qWarning().noquote() << "A damaged gallery file was moved to" << aside;
        showGallery();
        return;
    }
    if (m_playGround->loadGame(game) != LoadResult::Ok)
        warn(tr("Could not load file."));
}

// A picture of it and a big "yes" and "no"; the gallery is shown again after a delete.
void TopLevel::askToDelete(const QString &gamePath)
{
    const Gallery::Entry entry = entryFor(gamePath);
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Delete"));
    auto layout = new QVBoxLayout(&dialog);
    auto picture = new QLabel(&dialog);
    const QImage thumbnail = Gallery::readThumbnail(entry, QSize(thumbnailSide, thumbnailSide));
    picture->setPixmap(QPixmap::fromImage(
        thumbnail.isNull() ? missingPicture(QSize(thumbnailSide, thumbnailSide * 3 / 4))
                           : thumbnail));
    picture->setAlignment(Qt::AlignCenter);
    picture->setAccessibleName(tr("Delete"));
    layout->addWidget(picture);
    auto buttons = new QDialogButtonBox(&dialog);
    QPushButton *yes = buttons->addButton(tr("yes"), QDialogButtonBox::YesRole);
    QPushButton *no = buttons->addButton(tr("no"), QDialogButtonBox::NoRole);
    for (QPushButton *button : { yes, no }) {
        QFont font = button->font();
        font.setPointSizeF(font.pointSizeF() * 2);
        button->setFont(font);
        button->setMinimumSize(140, 72);
    }
    no->setDefault(true);
    connect(yes, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(no, &QPushButton::clicked, &dialog, &QDialog::reject);
    buttons->setCenterButtons(true);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!Gallery::remove(entry))
        warn(tr("The picture could not be deleted."));
    showGallery();
}
