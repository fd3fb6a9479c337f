// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "soundtheme.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Writes a language of the user's own: the names recorded in a grown-up's voice, and the words
// of the language it was made from for the pictures without a recording.
namespace OwnLanguage {

struct Word
{
    QString sound; // the sound name
    QString text; // the words typed: the picture's name for assistive tools
    QByteArray recording; // a FLAC file; empty: the word as the language had it
};

enum class Fault { None, BadName, CannotWrite };

// The sound theme's file name for a language's name.
QString themeFileFor(const QString &name);

// Writes each recording as soundsFolder/<name>/<sound>.flac (each file whole, through a
// QSaveFile), then soundsFolder/<name>.soundtheme, which lists every sound of base (the
// language recorded from, which may be this very one recorded earlier) with its word: the new
// recording, or base's file and text. A sound whose name could not name a file is left out.
Fault write(const QString &soundsFolder, const QString &name, const SoundTheme &base,
            const QList<Word> &words);

} // namespace OwnLanguage
