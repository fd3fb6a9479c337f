// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QMap>

class PlayGround;
class QActionGroup;
class SpeechPlayer;

// The main window: menus, toolbar, settings, and the go-between of play area and speech.
class TopLevel : public QMainWindow
{
    Q_OBJECT

public:
    TopLevel();
    ~TopLevel() override;

    void playSound(const QString &soundName);
    bool soundEnabled() const;

    void registerGameboard(const QString &menuText, const QString &fileName);
    void registerLanguage(const QString &menuText, const QString &fileName, bool enabled);

    void selectGameboard(const QString &fileName);
    void selectLanguage(const QString &fileName);

    void openBoardFile(const QString &path);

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
    void readSettings(QString &gameboardFile, QString &languageFile);
    void writeSettings();
    void recheckShownGameboard();

    QActionGroup *m_gameboardGroup = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    QMenu *m_gameboardMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QMap<QString, QAction *> m_gameboardActions;
    QMap<QString, QAction *> m_languageActions;
    QAction *m_noSoundAction = nullptr;
    QAction *m_fullScreenAction = nullptr;
    PlayGround *m_playGround = nullptr;
    SpeechPlayer *m_speechPlayer = nullptr;
};
