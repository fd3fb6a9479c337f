// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "childlock.h"
#include "datafolders.h"
#include "fileiconengine.h"
#include "ignorecontextmenueventfilter.h"
#include "playground.h"
#include "programnames.h"
#include "settingsstore.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

namespace {

QIcon loadIcon(const QString &baseName,
               FileIconEngine::Direction direction = FileIconEngine::Direction::Fixed)
{
    return FileIconEngine::icon(DataFolders::icons() + baseName, { 32, 24, 16 }, direction);
}

// The program's own keys first (the first is the one menus show), then the platform's.
QList<QKeySequence> keysWith(const QKeySequence &own, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys { own };
    const QList<QKeySequence> platform = QKeySequence::keyBindings(standard);
    for (const QKeySequence &key : platform) {
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}

} // namespace

// The shortcuts are keys, not texts: the same in every language (the menus name the keys in the
// user's language through Qt's catalogue).
void TopLevel::setupActions()
{
    QMenu *gameMenu = menuBar()->addMenu(tr("&Game"));
    QAction *newAction = gameMenu->addAction(loadIcon(QStringLiteral("document-new")), tr("&New"));
    newAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newAction, &QAction::triggered, this, &TopLevel::fileNew);
    QAction *loadAction
        = gameMenu->addAction(loadIcon(QStringLiteral("document-open")), tr("&Load..."));
    loadAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(loadAction, &QAction::triggered, this, &TopLevel::fileOpen);
    gameMenu->addSeparator();
    QAction *saveAction
        = gameMenu->addAction(loadIcon(QStringLiteral("document-save")), tr("&Save..."));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(saveAction, &QAction::triggered, this, &TopLevel::fileSave);
    QAction *pictureAction = gameMenu->addAction(tr("Save &as Picture..."));
    connect(pictureAction, &QAction::triggered, this, &TopLevel::filePicture);
    gameMenu->addSeparator();
    QAction *printAction
        = gameMenu->addAction(loadIcon(QStringLiteral("document-print")), tr("&Print..."));
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(printAction, &QAction::triggered, this, &TopLevel::filePrint);
    gameMenu->addSeparator();
    QAction *makeBoardAction = gameMenu->addAction(tr("&Make a Board..."));
    connect(makeBoardAction, &QAction::triggered, this, [this] { makeBoard(); });
    m_removeBoardAction = gameMenu->addAction(tr("&Remove This Board..."));
    m_removeBoardAction->setEnabled(false);
    connect(m_removeBoardAction, &QAction::triggered, this, &TopLevel::removeBoard);
    QAction *lockAction = gameMenu->addAction(tr("&Child Lock"));
    connect(lockAction, &QAction::triggered, this, &TopLevel::lockForChild);
    gameMenu->addSeparator();
    QAction *quitAction
        = gameMenu->addAction(loadIcon(QStringLiteral("application-exit")), tr("&Quit"));
    quitAction->setShortcuts(keysWith(QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence::Quit));
    connect(quitAction, &QAction::triggered, qApp, &QApplication::quit);

    const auto [undoAction, redoAction] = setupEditMenu();
    setupChoiceMenus();
    const QList<QAction *> pictures = setupPictureActions();
    const QList<QAction *> looks = setupLookActions();
    setupToolBar(QList<QAction *> { pictures.at(0), nullptr, newAction, pictures.at(1),
                                    pictures.at(2), printAction, nullptr, undoAction, redoAction,
                                    nullptr }
                 + looks);
    // What the Child Lock leaves at hand besides the pictures: this list only (changing a
    // picture is play too).
    for (QAction *action : QList<QAction *> { pictures.at(0), undoAction, redoAction } + looks)
        m_childLock->keepAtHand(action);
}

// On the tool bar only: the play area takes their keys itself (+, -, M, R), as it does the
// arrows, so that they reach the picture held.
QList<QAction *> TopLevel::setupLookActions()
{
    const struct
    {
        const char *icon;
        QString text;
        PlayGround::LookChange change;
    } looks[] = {
        { "zoom-in", tr("Bigger"), PlayGround::LookChange::Bigger },
        { "zoom-out", tr("Smaller"), PlayGround::LookChange::Smaller },
        { "object-flip-horizontal", tr("Mirror"), PlayGround::LookChange::Mirror },
        { "object-rotate-right", tr("Turn"), PlayGround::LookChange::TurnRight },
    };
    QList<QAction *> actions;
    for (const auto &look : looks) {
        auto action = new QAction(loadIcon(QString::fromLatin1(look.icon)), look.text, this);
        m_playGround->connectLookAction(action, look.change);
        actions.append(action);
    }
    return actions;
}

std::pair<QAction *, QAction *> TopLevel::setupEditMenu()
{
    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    QAction *undoAction = editMenu->addAction(
        loadIcon(QStringLiteral("edit-undo"), FileIconEngine::Direction::OfText), tr("&Undo"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_playGround->connectUndoAction(undoAction);
    QAction *redoAction = editMenu->addAction(
        loadIcon(QStringLiteral("edit-redo"), FileIconEngine::Direction::OfText), tr("&Redo"));
    redoAction->setShortcuts(
        keysWith(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo));
    m_playGround->connectRedoAction(redoAction);
    return { undoAction, redoAction };
}

// The Game Board and Speech menus are filled as the catalogues are read.
void TopLevel::setupChoiceMenus()
{
    // Not Alt+G, which opens the Game menu.
    m_gameboardMenu = menuBar()->addMenu(tr("Game &Board"));

    m_languageMenu = menuBar()->addMenu(tr("&Speech"));
    m_noSoundAction = m_languageMenu->addAction(tr("&No Sound"));
    m_noSoundAction->setCheckable(true);
    connect(m_noSoundAction, &QAction::triggered, this, &TopLevel::soundOff);
    m_languageGroup->addAction(m_noSoundAction);
    // Put in the menu after the languages (addEffectsSwitch), which take their letters first.
    m_effectsAction = new QAction(tr("Sound Effects"), m_languageMenu);
    m_effectsAction->setCheckable(true);
    m_effectsAction->setChecked(true);
    connect(m_effectsAction, &QAction::toggled, this, [](bool on) {
        SettingsStore::store(ProgramNames::effectsKey(),
                             on ? QStringLiteral("on") : QStringLiteral("off"));
    });
    m_recordSeparator = m_languageMenu->addSeparator();
    QAction *recordAction = m_languageMenu->addAction(tr("&Record Names..."));
    connect(recordAction, &QAction::triggered, this, &TopLevel::recordNames);

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction *aboutAction = helpMenu->addAction(tr("&About"));
    connect(aboutAction, &QAction::triggered, this, &TopLevel::aboutApplication);
}

// The actions, a null one standing for a separator, then the full screen switch.
void TopLevel::setupToolBar(const QList<QAction *> &actions)
{
    QToolBar *toolBar = addToolBar(QString());
    toolBar->setMovable(false);
    for (QAction *action : actions) {
        if (action)
            toolBar->addAction(action);
        else
            toolBar->addSeparator();
    }
    toolBar->addSeparator();
    m_fullScreenAction
        = toolBar->addAction(loadIcon(QStringLiteral("view-fullscreen")), tr("Show Full Screen"),
                             this, &TopLevel::toggleFullScreen);
    m_fullScreenAction->setCheckable(true);
    m_fullScreenAction->setShortcuts(keysWith(QKeySequence(Qt::Key_F11), QKeySequence::FullScreen));
    // Esc leaves full screen, once the play area has let go of what it holds (it takes Esc
    // itself while it has the focus and holds something).
    m_leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_leaveFullScreen->setEnabled(false);
    connect(m_leaveFullScreen, &QShortcut::activated, this, &TopLevel::leaveFullScreen);

    toolBar->installEventFilter(new IgnoreContextMenuEventFilter(this));
    // The board chooser's button is the big one: children find it first.
    if (auto chooser = qobject_cast<QToolButton *>(toolBar->widgetForAction(actions.first()))) {
        // After the tool bar's own connection, which gives every button its size.
        connect(toolBar, &QToolBar::iconSizeChanged, chooser,
                [chooser] { chooser->setIconSize(QSize(48, 48)); });
        chooser->setIconSize(QSize(48, 48));
    }
}

bool TopLevel::soundEnabled() const
{
    return !m_noSoundAction->isChecked();
}

bool TopLevel::effectsEnabled() const
{
    return m_effectsAction->isChecked();
}
