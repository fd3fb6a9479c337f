// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundtheme.h"

#include "logging.h"
#include "safexml.h"

#include <QDomDocument>
#include <QFile>

namespace {

const SoundTheme::Sound *firstNamed(const QList<SoundTheme::Sound> &sounds, const QString &name)
{
    for (const SoundTheme::Sound &sound : sounds) {
        if (sound.name == name)
            return &sound;
    }
    return nullptr;
}

std::optional<SoundTheme> readTheme(const QString &path, QString &errorString)
{
    QDomDocument document;
    if (!SafeXml::read(path, document, &errorString))
        return std::nullopt;
    const QDomElement root = document.documentElement();
    const QDomNodeList elements = root.elementsByTagName(QStringLiteral("sound"));
    if (elements.isEmpty()) {
        errorString = SafeXml::noneListed(root, QStringLiteral("soundtheme"),
                                          QStringLiteral("a sound theme"), QStringLiteral("sound"));
        return std::nullopt;
    }
    SoundTheme theme;
    theme.displayName = root.attribute(QStringLiteral("name"));
    theme.languageCode = root.attribute(QStringLiteral("lang"));
    for (int i = 0; i < elements.count(); ++i) {
        const QDomElement sound = elements.at(i).toElement();
        theme.sounds.append({ sound.attribute(QStringLiteral("name")),
                              sound.attribute(QStringLiteral("file")),
                              sound.attribute(QStringLiteral("text")) });
    }
    return theme;
}

} // namespace

QString SoundTheme::fileFor(const QString &soundName) const
{
    const Sound *sound = firstNamed(sounds, soundName);
    return sound ? sound->file : QString();
}

QString SoundTheme::textFor(const QString &soundName) const
{
    const Sound *sound = firstNamed(sounds, soundName);
    return sound ? sound->text : QString();
}

std::optional<SoundTheme> SoundTheme::read(const QString &path, QString *errorString)
{
    QString why;
    std::optional<SoundTheme> theme = readTheme(path, why);
    if (!theme)
        Logging::refused(path, why, errorString);
    return theme;
}

std::optional<SoundTheme> SoundTheme::readFirst(const QStringList &soundsFolders,
                                                const QString &fileName)
{
    std::optional<SoundTheme> theme;
    for (const QString &folder : soundsFolders) {
        if (QFile::exists(folder + fileName) && (theme = read(folder + fileName)))
            break;
    }
    return theme;
}
