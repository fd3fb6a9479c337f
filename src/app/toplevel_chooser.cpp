// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "boardkeeper.h"
#include "datafolders.h"
#include "fileiconengine.h"
#include "picturegrid.h"
#include "playground.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

namespace {

QIcon loadIcon(const QString &baseName, const QList<int> &sizes)
{
    return FileIconEngine::icon(DataFolders::icons() + baseName, sizes);
}

} // namespace

// The tool bar's buttons for children who cannot read: the board chooser and the gallery.
QList<QAction *> TopLevel::setupPictureActions()
{
    auto chooser = new QAction(loadIcon(QStringLiteral("view-grid"), { 48, 32, 24, 16 }),
                               tr("Choose a Board"), this);
    // Found by name by what must keep it at hand (the Child Lock).
    chooser->setObjectName(QStringLiteral("boardChooserAction"));
    connect(chooser, &QAction::triggered, this, &TopLevel::showBoardChooser);
    auto keep = new QAction(loadIcon(QStringLiteral("star-new"), { 32, 24, 16 }),
                            tr("Keep in the Gallery"), this);
    keep->setObjectName(QStringLiteral("keepInGalleryAction"));
    connect(keep, &QAction::triggered, this, &TopLevel::keepInGallery);
    auto gallery = new QAction(loadIcon(QStringLiteral("insert-image"), { 32, 24, 16 }),
                               tr("Show the Gallery"), this);
    gallery->setObjectName(QStringLiteral("galleryAction"));
    connect(gallery, &QAction::triggered, this, &TopLevel::showGallery);
    return { chooser, keep, gallery };
}

// One grid at a time. While it is shown Esc is its own: the full screen's Esc waits.
PictureGrid *TopLevel::openPictureGrid(const QList<QPair<QString, QString>> &entries,
                                       const QString &current,
                                       std::function<QImage(const QString &, const QSize &)> source)
{
    if (m_pictureGrid)
        m_pictureGrid->close();
    m_playGround->letGo();
    QList<PictureGrid::Entry> gridEntries;
    gridEntries.reserve(entries.size());
    for (const auto &[key, name] : entries)
        gridEntries.append({ key, name });
    m_leaveFullScreen->setEnabled(false);
    auto grid = new PictureGrid(gridEntries, current, std::move(source), this);
    connect(grid, &PictureGrid::closed, this, [this, grid] {
        if (m_pictureGrid != grid)
            return;
        m_leaveFullScreen->setEnabled(isFullScreen());
        m_playGround->setFocus(Qt::OtherFocusReason);
    });
    m_pictureGrid = grid;
    return grid;
}

// The gameboards in the menu's order, each drawn with the child's board on it.
void TopLevel::showBoardChooser()
{
    QList<QPair<QString, QString>> entries;
    const QList<QAction *> actions = m_gameboardMenu->actions();
    for (QAction *action : actions) {
        const QString file = action->data().toString();
        if (m_gameboardActions.value(file) == action)
            entries.append({ file, action->iconText() });
    }
    BoardSet *boards = m_playGround->boards();
    BoardKeeper *keeper = m_boardKeeper;
    // A board not shown in this run is drawn as it was kept, else as its drawing alone.
    PictureGrid *grid
        = openPictureGrid(entries, m_playGround->currentGameboard(),
                          [boards, keeper](const QString &file, const QSize &size) {
                              if (!boards->hasBoardPicture(file))
                                  boards->setBoardPicture(file, keeper->keptPicture(file));
                              return boards->boardPicture(file, size);
                          });
    grid->setAccessibleName(tr("Choose a Board"));
    // Through the menu's entry, so that a choice there and here are one path.
    connect(grid, &PictureGrid::chosen, this, [this](const QString &file) {
        if (QAction *action = m_gameboardActions.value(file))
            action->trigger();
    });
}
