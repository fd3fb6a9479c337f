// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "boardkeeper.h"
#include "playground.h"
#include "programnames.h"
#include "readahead.h"
#include "settingsstore.h"
#include "speechplayer.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QShortcut>
#include <QSignalBlocker>

// The gameboard and language the settings name, as readSettings takes them when the store
// has them, are read ahead (with the catalogues) while the window is made; readSettings still
// decides, and a file it does not choose is dropped unread by anyone.
std::unique_ptr<ReadAhead> TopLevel::readAheadForStart()
{
    QString gameboardFile = ProgramNames::defaultGameboard();
    QString languageFile;
    if (SettingsStore::usable()) {
        gameboardFile = SettingsStore::value(ProgramNames::gameboardKey()).toString();
        if (gameboardFile.isEmpty())
            gameboardFile = ProgramNames::defaultGameboard();
        if (SettingsStore::value(ProgramNames::soundKey(), QStringLiteral("on")).toString()
            == QLatin1String("on"))
            languageFile = SettingsStore::value(ProgramNames::languageKey()).toString();
    }
    return std::make_unique<ReadAhead>(gameboardFile, languageFile);
}

bool TopLevel::loadChosenGameboard(const QString &fileName)
{
    std::optional<Gameboard> gameboard;
    QString folder;
    if (m_readAhead && m_readAhead->takeGameboard(fileName, gameboard, folder))
        return m_playGround->loadGameboard(fileName, gameboard, folder);
    return m_playGround->loadGameboard(fileName);
}

bool TopLevel::loadChosenLanguage(const QString &fileName)
{
    std::optional<SoundTheme> theme;
    if (m_readAhead && m_readAhead->takeLanguage(fileName, theme))
        return m_speechPlayer->loadLanguage(fileName, std::move(theme));
    return m_speechPlayer->loadLanguage(fileName);
}

void TopLevel::readSettings(QString &gameboardFile, QString &languageFile)
{
    {
        const QSignalBlocker quiet(m_effectsAction); // read, not a choice to store again
        m_effectsAction->setChecked(
            SettingsStore::value(ProgramNames::effectsKey(), QStringLiteral("on")).toString()
            != QLatin1String("off"));
    }
    if (!SettingsStore::usable()) {
        gameboardFile = ProgramNames::defaultGameboard();
        languageFile = QString();
        m_noSoundAction->setChecked(true);
        return;
    }
    bool soundOn = SettingsStore::value(ProgramNames::soundKey(), QStringLiteral("on")).toString()
        == QLatin1String("on");
    gameboardFile
        = SettingsStore::value(ProgramNames::gameboardKey(), ProgramNames::defaultGameboard())
              .toString();
    languageFile = SettingsStore::value(ProgramNames::languageKey()).toString();
    // A store without the key has never been given a language (an empty value is a choice of
    // no sound): a child hears names in the desktop's language from the first start on.
    if (!SettingsStore::contains(ProgramNames::languageKey())) {
        languageFile = m_speechPlayer->languageFor(QLocale::system().uiLanguages());
        soundOn = !languageFile.isEmpty();
    }
    // An empty name would match the empty current gameboard and load nothing.
    if (gameboardFile.isEmpty())
        gameboardFile = ProgramNames::defaultGameboard();
    if (!soundOn || languageFile.isEmpty()) {
        m_noSoundAction->setChecked(true);
        // Nothing is loaded yet, so writeSettings would store an empty gameboard and language.
        m_rememberedLanguage = languageFile;
        SettingsStore::store({ { ProgramNames::soundKey(), QStringLiteral("off") },
                               { ProgramNames::languageKey(), languageFile } });
        languageFile = QString();
    }
}

// Only what changed is written: at start-up the choices read back from the store are made
// again, and rewriting an unchanged file is a needless cost on every start.
void TopLevel::writeSettings()
{
    if (!m_made)
        return;
    SettingsStore::store({
        { ProgramNames::soundKey(),
          m_noSoundAction->isChecked() ? QStringLiteral("off") : QStringLiteral("on") },
        { ProgramNames::gameboardKey(), m_playGround->currentGameboard() },
        { ProgramNames::languageKey(),
          m_speechPlayer->currentLanguage().isEmpty() ? m_rememberedLanguage
                                                      : m_speechPlayer->currentLanguage() },
    });
}

// Size, place and full-screen state, as the window had them when it last closed.
bool TopLevel::restoreWindow()
{
    const QByteArray geometry = SettingsStore::value(ProgramNames::windowKey()).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        return false;
    if (isFullScreen())
        m_maximizedBeforeFullScreen
            = SettingsStore::value(ProgramNames::windowMaximizedKey()).toBool();
    m_fullScreenAction->setChecked(isFullScreen());
    m_leaveFullScreen->setEnabled(isFullScreen());
    return true;
}

// The boards are kept and the window's size, place and state stored when it closes.
void TopLevel::closeEvent(QCloseEvent *event)
{
    keepBoardsNow();
    SettingsStore::store({ { ProgramNames::windowKey(), saveGeometry() },
                           { ProgramNames::windowMaximizedKey(), m_maximizedBeforeFullScreen } });
    QMainWindow::closeEvent(event);
}

void TopLevel::selectGameboard(const QString &fileName)
{
    if (fileName == m_playGround->currentGameboard())
        return;
    QAction *action = m_gameboardActions.value(fileName);
    if (action && loadChosenGameboard(fileName)) {
        action->setChecked(true);
        writeSettings();
        QStringList sounds;
        for (const PaletteObject &object : m_playGround->palette())
            sounds.append(object.sound);
        m_speechPlayer->setWordsInPlay(sounds);
        updateRemoveBoard();
        return;
    }
    if (fileName == ProgramNames::defaultGameboard()) {
        warn(tr("Error while loading the playground."));
        recheckShownGameboard();
        return;
    }
    selectGameboard(ProgramNames::defaultGameboard());
    recheckShownGameboard();
}

// After a failed choice the menu must name the gameboard that is on screen, or none.
void TopLevel::recheckShownGameboard()
{
    QAction *shown = m_gameboardActions.value(m_playGround->currentGameboard());
    if (shown)
        shown->setChecked(true);
    else if (QAction *checked = m_gameboardGroup->checkedAction())
        checked->setChecked(false);
}

void TopLevel::selectLanguage(const QString &fileName)
{
    if (fileName == m_speechPlayer->currentLanguage())
        return;
    QAction *action = m_languageActions.value(fileName);
    if (action && loadChosenLanguage(fileName)) {
        action->setChecked(true);
        writeSettings();
        m_playGround->picturesRenamed();
        return;
    }
    warn(tr("Error while loading the sound file."));
    m_noSoundAction->setChecked(true);
    writeSettings();
}

void TopLevel::soundOff()
{
    m_noSoundAction->setChecked(true);
    writeSettings();
}

void TopLevel::changeGameboard()
{
    auto action = qobject_cast<QAction *>(sender());
    if (action && action->isChecked())
        selectGameboard(action->data().toString());
}

void TopLevel::changeLanguage()
{
    // An entry that loses its check needs nothing: its language either is the current one or
    // has just failed, and must not be tried (and reported) a second time.
    auto action = qobject_cast<QAction *>(sender());
    if (!action || !action->isChecked())
        return;
    // The loaded language chosen again after "No Sound": its check has switched sound on, which
    // must be stored. Only a menu choice does that; a call with the current language does nothing.
    const QString fileName = action->data().toString();
    if (fileName == m_speechPlayer->currentLanguage())
        writeSettings();
    else
        selectLanguage(fileName);
}
