// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundtheme.h"

#include "safexml.h"

#include <QDomDocument>

QString SoundTheme::fileFor(const QString &soundName) const
{
    for (const Sound &sound : sounds) {
        if (sound.name == soundName)
            return sound.file;
    }
    return QString();
}

std::optional<SoundTheme> SoundTheme::read(const QString &path)
{
    QDomDocument document;
    if (!SafeXml::read(path, document))
        return std::nullopt;
    const QDomElement root = document.documentElement();
    const QDomNodeList elements = root.elementsByTagName(QStringLiteral("sound"));
    if (elements.isEmpty())
        return std::nullopt;
    SoundTheme theme;
    theme.displayName = root.attribute(QStringLiteral("name"));
    for (int i = 0; i < elements.count(); ++i) {
        const QDomElement sound = elements.at(i).toElement();
        theme.sounds.append(
            { sound.attribute(QStringLiteral("name")), sound.attribute(QStringLiteral("file")) });
    }
    return theme;
}
