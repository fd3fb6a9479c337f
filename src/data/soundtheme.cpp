// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundtheme.h"

#include "logging.h"
#include "safefile.h"
#include "safexml.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

namespace {

// Reads a sound theme's XML into a list and answers lookups by sound name. The list keeps document
// order and both lookups scan it from the front, so of two entries with one name the earlier wins.
// A name that matches nothing gives an empty string, just as an entry with an empty field does.
const SoundTheme::Sound *firstNamed(const QList<SoundTheme::Sound> &sounds, const QString &name)
{
    for (const SoundTheme::Sound &sound : sounds) {
        if (sound.name == name)
            return &sound;
    }
    return nullptr;
}

// A document of the usual kind, well formed, without a DTD and within SafeXml's depth limit,
// read in one pass of the stream reader that the document parser is built on: the same
// elements and attribute values, without a tree of the whole file (a language's tree was most
// of its reading's time, and a megabyte of memory). Nothing for any other document, which the
// document parser reads as before, with its messages.
std::optional<SoundTheme> readPlain(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false); // as SafeXml's document parser reads it
    SoundTheme theme;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return std::nullopt;
        case QXmlStreamReader::StartElement: {
            if (++depth > SafeXml::depthLimit)
                return std::nullopt;
            const QXmlStreamAttributes attributes = reader.attributes();
            if (depth == 1) {
                theme.displayName = attributes.value(QLatin1String("name")).toString();
                theme.languageCode = attributes.value(QLatin1String("lang")).toString();
            } else if (reader.qualifiedName() == QLatin1String("sound")) {
                theme.sounds.append({ attributes.value(QLatin1String("name")).toString(),
                                      attributes.value(QLatin1String("file")).toString(),
                                      attributes.value(QLatin1String("text")).toString() });
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || theme.sounds.isEmpty())
        return std::nullopt;
    return theme;
}

std::optional<SoundTheme> readTheme(const QString &path, QString &errorString)
{
    QByteArray xml;
    if (!SafeFile::readRegularFile(path, xml, SafeXml::fileSizeLimit, &errorString))
        return std::nullopt;
    if (std::optional<SoundTheme> plain = readPlain(xml))
        return plain;
    QDomDocument document;
    if (!SafeXml::parse(xml, document, &errorString))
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
