// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundmodules.h"

#include "datafolders.h"
#include "wordrecorder.h"
#include "wordstream.h"

#include <QLibrary>
#include <QString>

namespace SoundModules {

namespace {

template<typename Output>
std::unique_ptr<Output> createFrom(const QString &path, const char *factoryName)
{
    using Factory = Output *(*)();
    QLibrary library(path);
    if (!library.load()) {
        qWarning("Speech: %s", qUtf8Printable(library.errorString()));
        return nullptr;
    }
    const auto factory = reinterpret_cast<Factory>(library.resolve(factoryName));
    if (!factory) {
        qWarning("Speech: %s", qUtf8Printable(library.errorString()));
        return nullptr;
    }
    return std::unique_ptr<Output>(factory());
}

} // namespace

std::unique_ptr<WordStream> createWordStreamFrom(const QString &path)
{
    return createFrom<WordStream>(path, "blipbuddyCreateWordStream");
}

std::unique_ptr<WordRecorder> createWordRecorder()
{
    return createFrom<WordRecorder>(DataFolders::module(QStringLiteral("blipbuddy-wordstream.so")),
                                    "blipbuddyCreateWordRecorder");
}

std::unique_ptr<WordStream> createWordStream()
{
    return createWordStreamFrom(DataFolders::module(QStringLiteral("blipbuddy-wordstream.so")));
}

} // namespace SoundModules
