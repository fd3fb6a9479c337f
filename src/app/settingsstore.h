// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

// The program's settings file, read and written so that nothing outside the game can stall
// it: a file far larger than the game writes is treated as absent and left alone, and a write
// while another program holds the file's lock is skipped (the next change writes it).
namespace SettingsStore {

// False for a file that is not the game's (too large to be).
bool usable();
bool contains(const QString &key);
QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
// Writes the values that differ from the file's, all or none.
void store(const QList<std::pair<QString, QVariant>> &values);
inline void store(const QString &key, const QVariant &value)
{
    store({ { key, value } });
}

} // namespace SettingsStore
