// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playgroundhost.h"
#include "speechhost.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QStandardPaths>

#include <functional>
#include <memory>
#include <utility>

class BoardKeeper;
class ChildLock;
class PictureGrid;
class PlayGround;
class QActionGroup;
class QShortcut;
class ReadAhead;
class SpeechPlayer;

// The main window: menus, toolbar, settings, and the go-between of play area and speech.
class TopLevel : public QMainWindow, public PlayGroundHost, public SpeechHost
{
    Q_OBJECT

public:
    TopLevel();
    // With the files read ahead by readAheadForStart (earlier, so that it reads while the
    // caller does other things).
    explicit TopLevel(std::unique_ptr<ReadAhead> readAhead);
    ~TopLevel() override;
    // Starts reading what the window's constructor reads (ReadAhead): the catalogues, and the
    // gameboard and language the settings name.
    static std::unique_ptr<ReadAhead> readAheadForStart();

    void playSound(const QString &soundName) override;
    void playEffect(SoundEffect effect) override;
    QString pictureName(const QString &soundName) const override;
    bool soundEnabled() const override;
    bool effectsEnabled() const override;

    void registerGameboard(const QString &menuText, const QString &fileName,
                           const QMap<QString, QString> &localNames) override;
    void registerLanguage(const QString &menuText, const QString &fileName, bool enabled) override;

    void selectGameboard(const QString &fileName) override;
    void selectLanguage(const QString &fileName);

    void openBoardFile(const QString &path);
    // Another start of the game asked for the window: un-minimised, raised and active.
    void comeToFront();
    // The Child Lock (see ChildLock), remembered until a grown-up leaves it.
    void lockForChild();
    // "Make a Board...", starting with this picture when one is given (a picture dropped on the
    // game); the board made is shown at once.
    void makeBoard(const QString &picturePath = QString());
    // A file dragged onto the board (see FileDropFilter): whether it is taken, and taking it
    // when it lands. A saved game opens as Load opens it, with its messages.
    bool wantsDroppedFile(const QString &path);
    void fileDropped(const QString &path);
    // The hook for a picture file among them, asked while it is dragged (drop false) and when
    // it lands (true): none is taken yet, so its drag is refused and nothing happens.
    bool takeDroppedPicture(const QString &path, bool drop);
    // Opens the speech player's stream right after the window's first frame, off the path of
    // the first click. Call after show().
    void prepareSpeechAfterFirstFrame();
    // Gives the program's windows its icon right after the first frame (window managers that
    // do not take it from the desktop entry show it). Call after show().
    void setIconAfterFirstFrame();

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
    void showBoardChooser();
    void keepInGallery();
    void showGallery();
    void leaveFullScreen();
    void aboutApplication();
    void removeBoard();
    void recordNames();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void keepBoardsNow();
    void showKeepingNotice(const QString &notice);
    bool loadChosenGameboard(const QString &fileName);
    bool loadChosenLanguage(const QString &fileName);
    void setupActions();
    std::pair<QAction *, QAction *> setupEditMenu();
    QList<QAction *> setupLookActions();
    void setupChoiceMenus();
    void addEffectsSwitch();
    void setupToolBar(const QList<QAction *> &actions);
    bool restoreWindow();
    void readSettings(QString &gameboardFile, QString &languageFile);
    void writeSettings();
    void recheckShownGameboard();
    QString saveFileName(const QString &folder, const QString &filter, const QString &ending);
    void refreshGameboards();
    void refreshLanguages();
    void updateRemoveBoard();
    QString gameboardName(const QString &fileName) const;
    void insertGameboardAction(QAction *action);
    void renameGameboards();
    QString dialogFolder(const QString &key, QStandardPaths::StandardLocation firstTime) const;
    void rememberDialogFolder(const QString &key, const QString &chosenPath);
    void warn(const QString &text);
    QList<QAction *> setupPictureActions();
    PictureGrid *openPictureGrid(const QList<QPair<QString, QString>> &entries,
                                 const QString &current,
                                 std::function<QImage(const QString &, const QSize &)> source);
    void galleryKept(int result);
    void openFromGallery(const QString &gamePath);
    void askToDelete(const QString &gamePath);

    QActionGroup *m_gameboardGroup = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    QMenu *m_gameboardMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QMap<QString, QAction *> m_gameboardActions;
    struct GameboardNames
    {
        QString fallback;
        QMap<QString, QString> local; // BCP 47 tag -> name
    };
    QMap<QString, GameboardNames> m_gameboardNames; // by theme file, as registered
    QMap<QString, QAction *> m_languageActions;
    QAction *m_noSoundAction = nullptr;
    QAction *m_effectsAction = nullptr; // the Sound Effects switch
    QAction *m_fullScreenAction = nullptr;
    QAction *m_removeBoardAction = nullptr; // enabled for a board of the user's own
    QAction *m_recordSeparator = nullptr; // the languages stand above it
    QShortcut *m_leaveFullScreen = nullptr; // Esc, while in full screen
    bool m_maximizedBeforeFullScreen = false; // kept across starts (windowMaximizedKey)
    QPointer<PictureGrid> m_pictureGrid; // the board chooser or the gallery, while shown
    QString m_galleryFolder;
    PlayGround *m_playGround = nullptr; // the central widget
    // A child of the window made after the play area and deleted before it (~TopLevel).
    BoardKeeper *m_boardKeeper = nullptr;
    SpeechPlayer *m_speechPlayer = nullptr; // a child of the window
    ChildLock *m_childLock = nullptr; // a child of the window
    bool m_made = false; // the constructor is done: until then writeSettings waits
    // While the constructor runs: the files it reads, read on threads meanwhile.
    std::unique_ptr<ReadAhead> m_readAhead;
    // The stored language while none is loaded (sound was off at the start): kept for a later
    // choice of sound, not emptied by the first write.
    QString m_rememberedLanguage;
};
