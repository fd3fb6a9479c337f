// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playgroundhost.h"
#include "speechhost.h"

#include <QMainWindow>
#include <QMap>

#include <utility>

class PlayGround;
class QActionGroup;
class SpeechPlayer;

// The main window: menus, toolbar, settings, and the go-between of play area and speech.
class TopLevel : public QMainWindow, public PlayGroundHost, public SpeechHost
{
    Q_OBJECT

public:
    TopLevel();
    ~TopLevel() override;

    void playSound(const QString &soundName) override;
    bool soundEnabled() const override;

    void registerGameboard(const QString &menuText, const QString &fileName) override;
    void registerLanguage(const QString &menuText, const QString &fileName, bool enabled) override;

    void selectGameboard(const QString &fileName) override;
    void selectLanguage(const QString &fileName);

    void openBoardFile(const QString &path);
    // Makes the speech player's media player right after the window's first frame, off the
    // path of the first click. Call after show().
    void prepareSpeechAfterFirstFrame();

private slots:
    void fileNew();
    void fileOpen();
    void fileSave();
    void filePicture();
    void filePrint();
    void soundOff();
    void changeGameboard();
    void changeLanguage();
    void toggleFullScreen();
    void aboutApplication();

private:
    void setupActions();
    std::pair<QAction *, QAction *> setupEditMenu();
    void setupChoiceMenus();
    void setupToolBar(const QList<QAction *> &actions);
    void readSettings(QString &gameboardFile, QString &languageFile);
    void writeSettings();
    void recheckShownGameboard();
    void warn(const QString &text);

    QActionGroup *m_gameboardGroup = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    QMenu *m_gameboardMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QMap<QString, QAction *> m_gameboardActions;
    QMap<QString, QAction *> m_languageActions;
    QAction *m_noSoundAction = nullptr;
    QAction *m_fullScreenAction = nullptr;
    PlayGround *m_playGround = nullptr; // the central widget
    SpeechPlayer *m_speechPlayer = nullptr; // a child of the window
};
