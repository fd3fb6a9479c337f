// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A language: the sound file spoken for each sound name, as its sound theme file lists them.
struct SoundTheme
{
    struct Sound
    {
        QString name;
        QString file; // relative to the sounds folder
        QString text; // the words spoken, as written; empty in files that do not say them
    };

    QString displayName; // the root element's "name", also the folder of its sounds
    QString languageCode; // the root element's "lang" (BCP 47), empty when it has none
    QList<Sound> sounds;

    // The file of the first sound of that name, or an empty string.
    QString fileFor(const QString &soundName) const;
    // The words of the first sound of that name, or an empty string.
    QString textFor(const QString &soundName) const;

    // Reads a sound theme file. Nothing when it cannot be read or lists no sounds; then one
    // line of blipbuddy.data names the file and says why, as errorString does when given.
    static std::optional<SoundTheme> read(const QString &path, QString *errorString = nullptr);
    // read() from the first of soundsFolders whose fileName can be used, so that a broken file
    // of the user's never hides the shipped one of its name.
    static std::optional<SoundTheme> readFirst(const QStringList &soundsFolders,
                                               const QString &fileName);
};
