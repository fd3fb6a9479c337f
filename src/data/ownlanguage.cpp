// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownlanguage.h"

#include "ownname.h"
#include "safefile.h"

#include <QDir>
#include <QHash>

namespace OwnLanguage {

namespace {

// Writes the recordings and then the sound theme of a user's own language. write() gathers one
// changed entry per sound while it saves that sound's recording, then lists base's sounds with the
// changes put in, followed by the new ones. The theme goes last, so a failed recording returns
// before the theme file is touched.
QString soundLine(const SoundTheme::Sound &sound)
{
    return QStringLiteral("  <sound name=\"%1\" file=\"%2\" text=\"%3\"/>\n")
        .arg(sound.name.toHtmlEscaped(), sound.file.toHtmlEscaped(), sound.text.toHtmlEscaped());
}

} // namespace

QString themeFileFor(const QString &name)
{
    return name.trimmed() + QStringLiteral(".soundtheme");
}

Fault write(const QString &soundsFolder, const QString &name, const SoundTheme &base,
            const QList<Word> &words)
{
    if (!OwnName::isAcceptable(name))
        return Fault::BadName;
    const QString folderName = name.trimmed();
    // soundsFolder must end in "/", as the names are appended to it directly.
    if (!QDir().mkpath(soundsFolder + folderName))
        return Fault::CannotWrite;
    QHash<QString, SoundTheme::Sound> changed;
    for (const Word &word : words) {
        if (!OwnName::isAcceptable(word.sound))
            continue;
        SoundTheme::Sound sound { word.sound, base.fileFor(word.sound), word.text };
        if (!word.recording.isEmpty()) {
            sound.file = folderName + QLatin1Char('/') + word.sound + QStringLiteral(".flac");
            if (!SafeFile::writeWhole(soundsFolder + sound.file, word.recording))
                return Fault::CannotWrite;
        }
        if (!sound.file.isEmpty())
            changed.insert(word.sound, sound);
    }
    // One arg() call fills both places, so a "%2" typed in the name stays text.
    QString theme = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<soundtheme name=\"%1\" lang=\"%2\">\n")
                        .arg(folderName.toHtmlEscaped(), base.languageCode.toHtmlEscaped());
    for (const SoundTheme::Sound &sound : base.sounds)
        theme += soundLine(changed.contains(sound.name) ? changed.take(sound.name) : sound);
    // take() has removed base's sounds from changed, so what is left is new to base and follows in
    // the order of words.
    for (const Word &word : words) {
        if (changed.contains(word.sound))
            theme += soundLine(changed.take(word.sound));
    }
    theme += QStringLiteral("</soundtheme>\n");
    return SafeFile::writeWhole(soundsFolder + themeFileFor(name), theme.toUtf8())
        ? Fault::None
        : Fault::CannotWrite;
}

} // namespace OwnLanguage
