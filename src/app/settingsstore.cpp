// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsstore.h"

#include "programnames.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <memory>

namespace {

// The settings file holds a few short values. One far larger is not the game's, and parsing it
// would stall the start.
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

// QSettings waits for as long as another process holds the settings' lock file before it
// writes, and the window would not answer meanwhile. A lock left by a process that is gone is
// taken over.
bool lockFree()
{
    QLockFile lock(settingsFile() + QLatin1String(".lock"));
    if (lock.tryLock(0)) {
        lock.unlock();
        return true;
    }
    // Any other failure (no folder yet, on the first run) is QSettings' own to handle.
    return lock.error() != QLockFile::LockFailedError;
}

QSettings *openStore()
{
    return new QSettings(ProgramNames::settingsOrganisation(), ProgramNames::settingsApplication());
}

} // namespace

namespace SettingsStore {

bool usable()
{
    return QFileInfo(settingsFile()).size() <= settingsSizeLimit;
}

bool contains(const QString &key)
{
    if (!usable())
        return false;
    const std::unique_ptr<QSettings> settings(openStore());
    return settings->contains(key);
}

QVariant value(const QString &key, const QVariant &defaultValue)
{
    if (!usable())
        return defaultValue;
    const std::unique_ptr<QSettings> settings(openStore());
    return settings->value(key, defaultValue);
}

void store(const QList<std::pair<QString, QVariant>> &values)
{
    if (!usable())
        return;
    const std::unique_ptr<QSettings> settings(openStore());
    QList<std::pair<QString, QVariant>> changed;
    for (const auto &[key, value] : values) {
        if (!settings->contains(key) || settings->value(key) != value)
            changed.append({ key, value });
    }
    if (changed.isEmpty() || !lockFree())
        return;
    for (const auto &[key, value] : std::as_const(changed))
        settings->setValue(key, value);
}

} // namespace SettingsStore
