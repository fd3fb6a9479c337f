// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "playground.h"
#include "programnames.h"
#include "speechplayer.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSettings>

namespace {

// The settings file holds a few short values. One far larger is not the game's, and parsing it
// would stall the start: it is treated as absent, and left alone.
constexpr qint64 settingsSizeLimit = qint64(1024) * 1024;

// The settings file, found without reading it (a QSettings object reads its whole file when
// it is made): the file of a name of the same organisation that does not exist, renamed.
QString settingsFile()
{
    static const QString path = [] {
        const QSettings probe(ProgramNames::settingsOrganisation(),
                              ProgramNames::settingsApplication() + QStringLiteral(".path"));
        const QFileInfo probeFile(probe.fileName());
        return probeFile.path() + QLatin1Char('/') + ProgramNames::settingsApplication()
            + QLatin1Char('.') + probeFile.suffix();
    }();
    return path;
}

bool settingsUsable()
{
    return QFileInfo(settingsFile()).size() <= settingsSizeLimit;
}

// QSettings waits for as long as another process holds the settings' lock file before it
// writes, and the window would not answer meanwhile. A held lock skips the write instead;
// the next change writes whatever differs from the file then. A lock left by a process that
// is gone is taken over.
bool settingsLockFree()
{
    QLockFile lock(settingsFile() + QLatin1String(".lock"));
    if (lock.tryLock(0)) {
        lock.unlock();
        return true;
    }
    // Any other failure (no folder yet, on the first run) is QSettings' own to handle.
    return lock.error() != QLockFile::LockFailedError;
}

} // namespace

void TopLevel::readSettings(QString &gameboardFile, QString &languageFile)
{
    if (!settingsUsable()) {
        gameboardFile = ProgramNames::defaultGameboard();
        languageFile = QString();
        m_noSoundAction->setChecked(true);
        return;
    }
    QSettings settings(ProgramNames::settingsOrganisation(), ProgramNames::settingsApplication());
    bool soundOn = settings.value(ProgramNames::soundKey(), QStringLiteral("on")).toString()
        == QLatin1String("on");
    gameboardFile
        = settings.value(ProgramNames::gameboardKey(), ProgramNames::defaultGameboard()).toString();
    languageFile = settings.value(ProgramNames::languageKey(), QString()).toString();
    // A store without the key has never been given a language (an empty value is a choice of
    // no sound): a child hears names in the desktop's language from the first start on.
    if (!settings.contains(ProgramNames::languageKey())) {
        languageFile = m_speechPlayer->languageFor(QLocale::system().uiLanguages());
        soundOn = !languageFile.isEmpty();
    }
    // An empty name would match the empty current gameboard and load nothing.
    if (gameboardFile.isEmpty())
        gameboardFile = ProgramNames::defaultGameboard();
    if (!soundOn || languageFile.isEmpty()) {
        m_noSoundAction->setChecked(true);
        writeSettings();
        languageFile = QString();
    }
}

// Only what changed is written: at start-up the choices read back from the store are made
// again, and rewriting an unchanged file is a needless cost on every start.
void TopLevel::writeSettings()
{
    if (!settingsUsable())
        return;
    QSettings settings(ProgramNames::settingsOrganisation(), ProgramNames::settingsApplication());
    const QList<std::pair<QString, QString>> values {
        { ProgramNames::soundKey(),
          m_noSoundAction->isChecked() ? QStringLiteral("off") : QStringLiteral("on") },
        { ProgramNames::gameboardKey(), m_playGround->currentGameboard() },
        { ProgramNames::languageKey(), m_speechPlayer->currentLanguage() },
    };
    QList<std::pair<QString, QString>> changed;
    for (const auto &[key, value] : values) {
        if (!settings.contains(key) || settings.value(key).toString() != value)
            changed.append({ key, value });
    }
    if (changed.isEmpty() || !settingsLockFree())
        return;
    for (const auto &[key, value] : std::as_const(changed))
        settings.setValue(key, value);
}

void TopLevel::selectGameboard(const QString &fileName)
{
    if (fileName == m_playGround->currentGameboard())
        return;
    QAction *action = m_gameboardActions.value(fileName);
    if (action && m_playGround->loadGameboard(fileName)) {
        action->setChecked(true);
        writeSettings();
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
    if (action && m_speechPlayer->loadLanguage(fileName)) {
        action->setChecked(true);
        writeSettings();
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
