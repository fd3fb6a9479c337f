// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "datafolders.h"
#include "fileiconengine.h"
#include "ignorecontextmenueventfilter.h"
#include "playground.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace {

QIcon loadIcon(const QString &baseName)
{
    return QIcon(new FileIconEngine(DataFolders::icons() + baseName, { 32, 24, 16 }));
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

void TopLevel::setupActions()
{
    const QIcon newIcon = loadIcon(QStringLiteral("document-new"));
    const QIcon saveIcon = loadIcon(QStringLiteral("document-save"));
    const QIcon openIcon = loadIcon(QStringLiteral("document-open"));
    const QIcon printIcon = loadIcon(QStringLiteral("document-print"));
    const QIcon exitIcon = loadIcon(QStringLiteral("application-exit"));
    const QIcon undoIcon = loadIcon(QStringLiteral("edit-undo"));
    const QIcon redoIcon = loadIcon(QStringLiteral("edit-redo"));
    const QIcon fullScreenIcon = loadIcon(QStringLiteral("view-fullscreen"));

    QMenu *gameMenu = menuBar()->addMenu(tr("&Game"));
    QAction *newAction = gameMenu->addAction(newIcon, tr("&New"));
    newAction->setShortcut(QKeySequence(tr("Ctrl+N")));
    connect(newAction, &QAction::triggered, this, &TopLevel::fileNew);
    QAction *loadAction = gameMenu->addAction(openIcon, tr("&Load..."));
    loadAction->setShortcut(QKeySequence(tr("Ctrl+O")));
    connect(loadAction, &QAction::triggered, this, &TopLevel::fileOpen);
    gameMenu->addSeparator();
    QAction *saveAction = gameMenu->addAction(saveIcon, tr("&Save..."));
    saveAction->setShortcut(QKeySequence(tr("Ctrl+S")));
    connect(saveAction, &QAction::triggered, this, &TopLevel::fileSave);
    QAction *pictureAction = gameMenu->addAction(tr("Save &as Picture..."));
    connect(pictureAction, &QAction::triggered, this, &TopLevel::filePicture);
    gameMenu->addSeparator();
    QAction *printAction = gameMenu->addAction(printIcon, tr("&Print..."));
    printAction->setShortcut(QKeySequence(tr("Ctrl+P")));
    connect(printAction, &QAction::triggered, this, &TopLevel::filePrint);
    gameMenu->addSeparator();
    QAction *quitAction = gameMenu->addAction(exitIcon, tr("&Quit"));
    quitAction->setShortcuts(keysWith(QKeySequence(tr("Ctrl+Q")), QKeySequence::Quit));
    connect(quitAction, &QAction::triggered, qApp, &QApplication::quit);

    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    QAction *undoAction = editMenu->addAction(undoIcon, tr("&Undo"));
    undoAction->setShortcut(QKeySequence(tr("Ctrl+Z")));
    m_playGround->connectUndoAction(undoAction);
    QAction *redoAction = editMenu->addAction(redoIcon, tr("&Redo"));
    redoAction->setShortcuts(keysWith(QKeySequence(tr("Ctrl+Shift+Z")), QKeySequence::Redo));
    m_playGround->connectRedoAction(redoAction);

    // Not Alt+G, which opens the Game menu.
    m_gameboardMenu = menuBar()->addMenu(tr("Game &Board"));

    m_languageMenu = menuBar()->addMenu(tr("&Speech"));
    m_noSoundAction = m_languageMenu->addAction(tr("&No Sound"));
    m_noSoundAction->setCheckable(true);
    connect(m_noSoundAction, &QAction::triggered, this, &TopLevel::soundOff);
    m_languageGroup->addAction(m_noSoundAction);

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction *aboutAction = helpMenu->addAction(tr("&About"));
    connect(aboutAction, &QAction::triggered, this, &TopLevel::aboutApplication);

    QToolBar *toolBar = addToolBar(QString());
    toolBar->setMovable(false);
    toolBar->addAction(newAction);
    toolBar->addAction(printAction);
    toolBar->addSeparator();
    toolBar->addAction(undoAction);
    toolBar->addAction(redoAction);
    toolBar->addSeparator();
    m_fullScreenAction = toolBar->addAction(fullScreenIcon, tr("Show Full Screen"), this,
                                            &TopLevel::toggleFullScreen);
    m_fullScreenAction->setCheckable(true);
    m_fullScreenAction->setShortcuts(keysWith(QKeySequence(tr("F11")), QKeySequence::FullScreen));
    // Esc leaves full screen, once the play area has let go of what it holds (it takes Esc
    // itself while it has the focus and holds something).
    m_leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_leaveFullScreen->setEnabled(false);
    connect(m_leaveFullScreen, &QShortcut::activated, this, &TopLevel::leaveFullScreen);

    toolBar->installEventFilter(new IgnoreContextMenuEventFilter(this));
}

bool TopLevel::soundEnabled() const
{
    return !m_noSoundAction->isChecked();
}
