// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "boardkeeper.h"
#include "childlock.h"
#include "datafolders.h"
#include "filedropfilter.h"
#include "firstframewatcher.h"
#include "gallery.h"
#include "keptboards.h"
#include "playground.h"
#include "programnames.h"
#include "programtranslator.h"
#include "readahead.h"
#include "settingsstore.h"
#include "speechplayer.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QWindowStateChangeEvent>

TopLevel::TopLevel()
    : TopLevel(readAheadForStart())
{ }

TopLevel::TopLevel(std::unique_ptr<ReadAhead> readAhead)
    : m_readAhead(std::move(readAhead))
{
    QString gameboardFile;
    QString languageFile;

    setWindowTitle(ProgramNames::windowTitle());
    m_playGround = new PlayGround(this, this);
    m_playGround->setObjectName(QStringLiteral("playGround"));
    // Before any gameboard is shown: each brings its kept board back when first shown.
    m_boardKeeper = new BoardKeeper(m_playGround->boards(), KeptBoards::defaultFolder(), this);
    m_galleryFolder = Gallery::defaultFolder();
    connect(m_boardKeeper, &BoardKeeper::galleryKept, this, &TopLevel::galleryKept);
    // Closing the window writes the boards (Quit closes it too); this is for an end of the
    // program that closes no window.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TopLevel::keepBoardsNow);
    connect(m_boardKeeper, &BoardKeeper::noticeChanged, this, &TopLevel::showKeepingNotice);
    m_speechPlayer = new SpeechPlayer(this, this);
    setCentralWidget(m_playGround);
    m_childLock = new ChildLock(this);
    connect(m_childLock, &ChildLock::lockedChanged, this, [this](bool locked) {
        m_leaveFullScreen->setEnabled(isFullScreen() && !locked);
        SettingsStore::store(ProgramNames::childLockKey(),
                             locked ? QStringLiteral("on") : QStringLiteral("off"));
        m_playGround->setFocus();
    });
    m_playGround->viewport()->installEventFilter(
        new FileDropFilter([this](const QString &path) { return wantsDroppedFile(path); },
                           [this](const QString &path) { fileDropped(path); }, this));

    m_gameboardGroup = new QActionGroup(this);
    m_gameboardGroup->setExclusive(true);
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);

    setupActions();
    m_playGround->registerGameboards(m_readAhead->gameboards());
    m_speechPlayer->registerLanguages(m_readAhead->languages());
    addEffectsSwitch();
    readSettings(gameboardFile, languageFile);
    selectGameboard(gameboardFile);
    selectLanguage(languageFile);
    m_readAhead.reset();
    // Written once the choices are all made: between the gameboard and the language the store
    // would get an empty language, and a file written twice at every start.
    m_made = true;
    writeSettings();

    showKeepingNotice(m_boardKeeper->notice());
    // The first start fills the screen, for a child's hand: half of it made tiles of about a
    // centimetre. Left, the window has that half.
    if (!restoreWindow()) {
        const QRect available = screen()->availableGeometry();
        resize(qRound(available.width() / 2.0), qRound(available.height() / 2.0));
        setWindowState(Qt::WindowMaximized);
    }
    if (SettingsStore::value(ProgramNames::childLockKey()).toString() == QLatin1String("on"))
        lockForChild();
    m_playGround->setFocus();
    activateWindow();
    raise();
}

void TopLevel::lockForChild()
{
    m_playGround->letGo();
    m_childLock->lock();
}

// The keeper goes before the play area, whose boards it keeps (children go in the order they
// were made).
TopLevel::~TopLevel()
{
    delete m_boardKeeper;
}

// A picture held goes back to its board first: held, it is on none.
void TopLevel::keepBoardsNow()
{
    m_playGround->letGo();
    m_boardKeeper->writeNow();
}

// A line for a grown-up at the window's foot, never a box for the child; the status bar is
// made only then, so that the play area keeps its size otherwise.
void TopLevel::showKeepingNotice(const QString &notice)
{
    if (notice.isEmpty() || findChild<QLabel *>(QStringLiteral("keepingNotice")))
        return;
    auto label = new QLabel(notice);
    label->setObjectName(QStringLiteral("keepingNotice"));
    label->setAccessibleName(notice);
    statusBar()->addWidget(label, 1);
}

void TopLevel::playSound(const QString &soundName)
{
    m_speechPlayer->play(soundName);
}

void TopLevel::playEffect(SoundEffect effect)
{
    m_speechPlayer->playEffect(effect);
}

QString TopLevel::pictureName(const QString &soundName) const
{
    return m_speechPlayer->pictureName(soundName);
}

namespace {

// Read from its files rather than looked up in the icon theme, whose caches would stay in
// memory; only the sizes window managers draw it at.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : { 16, 32, 48, 64 })
        icon.addFile(DataFolders::appIcon(size));
    return icon;
}

} // namespace

void TopLevel::setIconAfterFirstFrame()
{
    FirstFrameWatcher::callAfterFirstFrame(this,
                                           [] { QApplication::setWindowIcon(programIcon()); });
}

void TopLevel::prepareSpeechAfterFirstFrame()
{
    FirstFrameWatcher::callAfterFirstFrame(this, [this] { m_speechPlayer->prepare(); });
}

void TopLevel::comeToFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Full screen over the window's other state, so that a maximized window is maximized again
// when it leaves full screen, also after a restart (saveGeometry keeps both).
void TopLevel::toggleFullScreen()
{
    setWindowState(m_fullScreenAction->isChecked() ? windowState() | Qt::WindowFullScreen
                                                   : windowState() & ~Qt::WindowFullScreen);
}

void TopLevel::leaveFullScreen()
{
    if (m_playGround->letGo() || !isFullScreen() || m_childLock->isLocked())
        return;
    m_fullScreenAction->setChecked(false);
    setWindowState(windowState() & ~Qt::WindowFullScreen);
}

// The window can also leave full screen without the action (a window manager's key). Full
// screen drops the maximized state, which comes back when it ends.
void TopLevel::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ProgramTranslator::followDirectionOfTexts();
        renameGameboards();
    }
    if (event->type() != QEvent::WindowStateChange || !m_fullScreenAction)
        return;
    const auto change = static_cast<QWindowStateChangeEvent *>(event);
    if (!isFullScreen() && (change->oldState() & Qt::WindowFullScreen)) {
        if (m_maximizedBeforeFullScreen && !isMaximized())
            setWindowState(windowState() | Qt::WindowMaximized);
    } else if (!isFullScreen()) {
        m_maximizedBeforeFullScreen = isMaximized();
    }
    m_fullScreenAction->setChecked(isFullScreen());
    m_leaveFullScreen->setEnabled(isFullScreen() && !m_childLock->isLocked());
}

void TopLevel::aboutApplication()
{
    QMessageBox::about(
        this, ProgramNames::windowTitle(),
        tr("Blip Buddy is a game for young children: pick up pictures and decorate a "
           "gameboard with them, and hear each one named.<br>"
           "It is free software, licensed under the GNU General Public License, "
           "version 3 or later (GPL-3.0-or-later).<br>"
           "Icons from the Adwaita icon theme by the GNOME Project (recoloured), "
           "CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other "
           "contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS "
           "voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.<br>")
            + tr("Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the "
                 "Xiph.Org Foundation, BSD-3-Clause.<br>")
            + tr("Words and language names checked against the Unicode CLDR, "
                 "Unicode License v3.<br>")
            + ProgramNames::version());
}

void TopLevel::warn(const QString &text)
{
    // Blocks until the user closes the box, so callers go on only after that.
    QMessageBox::warning(this, ProgramNames::windowTitle(), text, QMessageBox::Ok,
                         QMessageBox::NoButton);
}
