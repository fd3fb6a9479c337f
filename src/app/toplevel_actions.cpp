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
#include <QToolBar>

namespace {

QIcon loadIcon(const QString &baseName)
{
    return QIcon(new FileIconEngine(DataFolders::icons() + baseName, { 32, 24, 16 }));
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

    // The shortcuts are keys, not texts: the same in every language (the menus name the keys in
    // the user's language through Qt's catalogue).
    QMenu *gameMenu = menuBar()->addMenu(tr("&Game"));
    QAction *newAction = gameMenu->addAction(newIcon, tr("&New"));
    newAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newAction, &QAction::triggered, this, &TopLevel::fileNew);
    QAction *loadAction = gameMenu->addAction(openIcon, tr("&Load..."));
    loadAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(loadAction, &QAction::triggered, this, &TopLevel::fileOpen);
    gameMenu->addSeparator();
    QAction *saveAction = gameMenu->addAction(saveIcon, tr("&Save..."));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(saveAction, &QAction::triggered, this, &TopLevel::fileSave);
    QAction *pictureAction = gameMenu->addAction(tr("Save &as Picture..."));
    connect(pictureAction, &QAction::triggered, this, &TopLevel::filePicture);
    gameMenu->addSeparator();
    QAction *printAction = gameMenu->addAction(printIcon, tr("&Print..."));
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(printAction, &QAction::triggered, this, &TopLevel::filePrint);
    gameMenu->addSeparator();
    QAction *quitAction = gameMenu->addAction(exitIcon, tr("&Quit"));
    connect(quitAction, &QAction::triggered, qApp, &QApplication::quit);

    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    QAction *undoAction = editMenu->addAction(undoIcon, tr("&Undo"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_playGround->connectUndoAction(undoAction);
    QAction *redoAction = editMenu->addAction(redoIcon, tr("&Redo"));
    redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    m_playGround->connectRedoAction(redoAction);

    m_gameboardMenu = menuBar()->addMenu(tr("&Game Board"));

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

    toolBar->installEventFilter(new IgnoreContextMenuEventFilter(this));
}

bool TopLevel::soundEnabled() const
{
    return !m_noSoundAction->isChecked();
}
