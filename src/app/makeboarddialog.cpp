// SPDX-License-Identifier: GPL-3.0-or-later
#include "makeboarddialog.h"

#include "boardmaker.h"
#include "catalogue.h"
#include "datafolders.h"
#include "elementrender.h"
#include "gameboard.h"
#include "programnames.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

// Gathers a picture, a name and a set of ticked palette pictures, and has BoardMaker write a board
// from them. The constructor builds the widgets, fills the tile list and the worlds, and only then
// connects the signals that keep the two in step. Each tile carries in its item data what accept()
// later hands on, so the ticks in the list are the one record of the palette. Choosing a world
// sets the ticks, and a tick by hand switches the world to the mix, with m_settingWorld telling
// the two apart. accept() closes the dialog only once the board is written.
constexpr int tileSize = 48;
const QSize previewSize(320, 200);

// Numbered from Qt::UserRole up, clear of the roles Qt uses itself. addWorlds() stores a string
// under the first three and a rectangle under BoundsRole; accept() reads them back as those types,
// so the two must change together.
enum Role { FolderRole = Qt::UserRole, ThemeRole, ElementRole, BoundsRole };

QIcon tileIcon(QSvgRenderer &renderer, const QString &elementId)
{
    return QIcon(QPixmap::fromImage(renderElementInSquare(renderer, elementId, tileSize)));
}

} // namespace

MakeBoardDialog::MakeBoardDialog(std::function<QString(const QString &)> pictureName,
                                 QWidget *parent)
    : QDialog(parent)
    , m_pictureName(std::move(pictureName))
{
    setWindowTitle(tr("Make a Board"));
    m_preview = new QLabel(tr("No picture chosen yet."), this);
    m_preview->setFixedSize(previewSize);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    auto chooseButton = new QPushButton(tr("Choose &Picture..."), this);
    connect(chooseButton, &QPushButton::clicked, this, &MakeBoardDialog::choosePicture);
    m_name = new QLineEdit(this);
    m_name->setMaxLength(60);
    m_world = new QComboBox(this);
    m_pictures = new QListWidget(this);
    m_pictures->setViewMode(QListView::IconMode);
    m_pictures->setIconSize(QSize(tileSize, tileSize));
    // A cell is 100 by 82 pixels (48 + 52 by 48 + 34), which leaves room for the name with the
    // icon.
    m_pictures->setGridSize(QSize(tileSize + 52, tileSize + 34));
    m_pictures->setResizeMode(QListView::Adjust);
    m_pictures->setMovement(QListView::Static);
    m_pictures->setMinimumSize(640, 400);
    m_count = new QLabel(this);

    auto pictureRow = new QHBoxLayout;
    pictureRow->addWidget(m_preview);
    pictureRow->addWidget(chooseButton, 0, Qt::AlignBottom);
    pictureRow->addStretch();
    auto form = new QFormLayout;
    form->addRow(tr("Picture:"), pictureRow);
    form->addRow(tr("&Name:"), m_name);
    form->addRow(tr("P&alette:"), m_world);
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // Not an accept button, which would be the default: the Return that closes the file dialog
    // reaches this one, and must neither make the board nor cancel.
    QPushButton *make = buttons->addButton(tr("&Make the Board"), QDialogButtonBox::ActionRole);
    // Nor may a dialog make a button of its own the default (QDialog takes the first one that
    // is autoDefault): Return does nothing here.
    const QList<QPushButton *> pushButtons = findChildren<QPushButton *>();
    for (QPushButton *pushButton : pushButtons)
        pushButton->setAutoDefault(false);
    // A button with ActionRole makes the box emit neither accepted nor rejected, so its click is
    // connected to accept() directly.
    connect(make, &QPushButton::clicked, this, &MakeBoardDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MakeBoardDialog::reject);
    auto layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pictures, 1);
    layout->addWidget(m_count);
    layout->addWidget(buttons);

    // The lists are filled before the signals are connected. The first item added moves the combo
    // box from index -1 to 0, which would otherwise run chooseWorld() on a list still being built.
    // The call below then ticks the first world's pictures.
    addWorlds();
    connect(m_world, &QComboBox::currentIndexChanged, this, &MakeBoardDialog::chooseWorld);
    connect(m_pictures, &QListWidget::itemChanged, this, &MakeBoardDialog::pictureToggled);
    chooseWorld(m_world->currentIndex());
}

MakeBoardDialog::~MakeBoardDialog() = default;

// Every picture of every shipped gameboard, each once, as a tile that can be ticked; the worlds
// in the list above it tick those of one gameboard.
void MakeBoardDialog::addWorlds()
{
    const QString shipped = DataFolders::pics();
    QSet<QString> shown;
    const QList<Catalogue::Entry> entries = Catalogue::scan(shipped, QStringLiteral(".theme"));
    for (const Catalogue::Entry &entry : entries) {
        // A gameboard that cannot be read is passed over whole: it gets no entry among the worlds
        // and no tiles.
        const std::optional<Gameboard> board = Gameboard::read(shipped, entry.fileName);
        if (!board)
            continue;
        QSvgRenderer renderer(board->drawing);
        QString world = entry.displayName;
        // The file name goes along as the item's data; setWorld() and chooseWorld() find the
        // gameboard by it, never by the shown name, which has lost its "&".
        m_world->addItem(world.remove(QLatin1Char('&')), entry.fileName);
        for (const PaletteObject &object : board->objects) {
            // Tiles are told apart by element id alone, so an id used by two gameboards is drawn
            // from the first. The id is noted only after the drawing is known to have it: if one
            // drawing lacks the element, a later gameboard can still supply it.
            if (shown.contains(object.elementId) || !renderer.elementExists(object.elementId))
                continue;
            shown.insert(object.elementId);
            QString text = m_pictureName(object.sound);
            // Given the list as parent, the item is added to it and owned by it. A picture without
            // a name shows its element id instead.
            auto item = new QListWidgetItem(tileIcon(renderer, object.elementId),
                                            text.isEmpty() ? object.elementId : text, m_pictures);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            // An item shows a check box only once it has a check state, so the flag above is not
            // enough.
            item->setCheckState(Qt::Unchecked);
            item->setData(FolderRole, shipped);
            item->setData(ThemeRole, entry.fileName);
            item->setData(ElementRole, object.elementId);
            // Taken now, as the renderer is gone when the loop moves on to the next gameboard.
            item->setData(BoundsRole, renderer.boundsOnElement(object.elementId));
        }
    }
    // This entry has no data, which is how chooseWorld() knows it, and it must stay last, since
    // pictureToggled() selects it as count() - 1.
    m_world->addItem(tr("A mix of my own"));
}

// A theme file that is not among the worlds leaves the choice as it was. Otherwise the change of
// index runs chooseWorld(), which does the ticking.
void MakeBoardDialog::setWorld(const QString &themeFile)
{
    const int index = m_world->findData(themeFile);
    if (index >= 0)
        m_world->setCurrentIndex(index);
}

void MakeBoardDialog::chooseWorld(int index)
{
    const QString theme = m_world->itemData(index).toString();
    // The mix changes no ticks, so the user goes on from the pictures of the world chosen before.
    if (theme.isEmpty()) {
        updateCount();
        return;
    }
    const std::optional<Gameboard> board = Gameboard::read(DataFolders::pics(), theme);
    QSet<QString> ids;
    // If the file can no longer be read, the set stays empty and every tile is unticked.
    for (const PaletteObject &object : board ? board->objects : QList<PaletteObject>())
        ids.insert(object.elementId);
    // setCheckState() emits itemChanged at once. Without the flag, the first tile to change would
    // make pictureToggled() switch the combo box to the mix.
    m_settingWorld = true;
    for (int i = 0; i < m_pictures->count(); ++i) {
        QListWidgetItem *item = m_pictures->item(i);
        item->setCheckState(ids.contains(item->data(ElementRole).toString()) ? Qt::Checked
                                                                             : Qt::Unchecked);
    }
    m_settingWorld = false;
    updateCount();
}

// A tick of one's own makes the palette a mix.
void MakeBoardDialog::pictureToggled(QListWidgetItem *)
{
    if (m_settingWorld)
        return;
    // Keeps chooseWorld() from running for this change of index; the count is brought up to date
    // below.
    const QSignalBlocker blocker(m_world);
    m_world->setCurrentIndex(m_world->count() - 1);
    updateCount();
}

// Gives the items in the order of the list, not of the ticking, and accept() passes them on in
// that order.
QList<QListWidgetItem *> MakeBoardDialog::checkedItems() const
{
    QList<QListWidgetItem *> checked;
    for (int i = 0; i < m_pictures->count(); ++i) {
        if (m_pictures->item(i)->checkState() == Qt::Checked)
            checked.append(m_pictures->item(i));
    }
    return checked;
}

// Only reports: more pictures than the limit can be ticked, and accept() is what refuses them.
void MakeBoardDialog::updateCount()
{
    m_count->setText(tr("Pictures chosen for the palette: %1 (at most %2)")
                         .arg(checkedItems().size())
                         .arg(BoardMaker::maxPictures));
}

void MakeBoardDialog::choosePicture()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Choose a Picture"),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        tr("Pictures (*.png *.jpg *.jpeg *.svg)"));
    // The path is empty when the file dialog was cancelled; a picture chosen earlier then stays.
    if (!path.isEmpty())
        setPicture(path);
    // The name comes next; the Return that closed the file dialog reaches it, and does nothing.
    m_name->setFocus();
}

QString MakeBoardDialog::faultText(BoardMaker::Fault fault) const
{
    switch (fault) {
    case BoardMaker::Fault::BadName:
        return tr("Please give the board a name without \"/\", \"..\" or control characters, "
                  "not only spaces.");
    case BoardMaker::Fault::Exists:
        return tr("There is a board of your own with that name already. Please choose another "
                  "name.");
    case BoardMaker::Fault::NotAnImage:
        return tr("This file is not a picture the game can use. Please choose a PNG, JPEG or SVG "
                  "picture.");
    case BoardMaker::Fault::Corrupt:
        return tr("This picture is damaged and cannot be read.");
    case BoardMaker::Fault::TooManyPixels:
        return tr("This picture is too large (more than 50 megapixels). Please choose a smaller "
                  "one.");
    case BoardMaker::Fault::NoPictures:
        return tr("Please choose at least one picture for the palette, and at most %1.")
            .arg(BoardMaker::maxPictures);
    // These share the general message below. None does not get here, as the callers ask for a text
    // only after a fault.
    case BoardMaker::Fault::CannotWrite:
    case BoardMaker::Fault::NotOwn:
    case BoardMaker::Fault::None:
        break;
    }
    return tr("The board could not be written into %1. Is the disk full?")
        .arg(DataFolders::userPics());
}

void MakeBoardDialog::warn(const QString &text)
{
    QMessageBox::warning(this, windowTitle(), text);
}

void MakeBoardDialog::setPicture(const QString &path)
{
    // Read into a local image first, so a file that fails leaves the earlier picture, path and
    // preview in place.
    QImage picture;
    const BoardMaker::Fault fault = BoardMaker::readPicture(path, picture);
    if (fault != BoardMaker::Fault::None) {
        warn(faultText(fault));
        return;
    }
    m_picture = picture;
    m_picturePath = path;
    // Only the preview is scaled: a picture of 1600 by 900 is shown at 320 by 180, while m_picture
    // keeps its full size for the board.
    m_preview->setPixmap(QPixmap::fromImage(
        picture.scaled(previewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Fills in a blank name only, so one already typed survives another picture. "farm.day.png"
    // gives "farm.day".
    if (m_name->text().trimmed().isEmpty())
        m_name->setText(QFileInfo(path).completeBaseName());
}

// Each check that fails warns and returns without closing, so the user can put it right and try
// again with everything still filled in.
void MakeBoardDialog::accept()
{
    if (m_picture.isNull()) {
        warn(tr("Please choose a picture for the board first."));
        return;
    }
    QList<BoardMaker::Picture> pictures;
    const QList<QListWidgetItem *> checked = checkedItems();
    for (const QListWidgetItem *item : checked)
        pictures.append({ item->data(FolderRole).toString(), item->data(ThemeRole).toString(),
                          item->data(ElementRole).toString(), item->data(BoundsRole).toRectF() });
    if (pictures.isEmpty() || pictures.size() > BoardMaker::maxPictures) {
        warn(faultText(BoardMaker::Fault::NoPictures));
        return;
    }
    // The name is passed as typed; a bad or already used one comes back as a fault, to be shown
    // like the others.
    const BoardMaker::Fault fault = BoardMaker::make(DataFolders::userPics(), m_name->text(),
                                                     m_picture, pictures, &m_themeFile);
    if (fault != BoardMaker::Fault::None) {
        warn(faultText(fault));
        return;
    }
    QDialog::accept();
}
