// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundmodules.h"

#include "datafolders.h"
#include "modulefile.h"
#include "soundlog.h"
#include "wordrecorder.h"
#include "wordstream.h"

#include <QLibrary>
#include <QString>

namespace SoundModules {

namespace {

// The very file checked is loaded, through its descriptor: QLibrary's search (other
// folders, "lib" before the name) finds nothing under /proc/self/fd. A loaded module stays.
template<typename Output>
std::unique_ptr<Output> createFrom(const QString &path, const char *factoryName)
{
    using Factory = Output *(*)();
    // Lives until the function returns, so a failed load closes the descriptor through its
    // destructor.
    ModuleFile file(path);
    if (!file.isOpen()) {
        qCWarning(lcSound, "Speech: %s is not loaded: %s", qUtf8Printable(path),
                  qUtf8Printable(file.why()));
        return nullptr;
    }
    QLibrary library(file.loadName());
    // Set before load(), so that the hint applies to it.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qCWarning(lcSound, "Speech: %s: %s", qUtf8Printable(path),
                  qUtf8Printable(library.errorString()));
        return nullptr;
    }
    // Comes before the factory is looked up: a library without one stays loaded too, so its
    // descriptor's name must stay taken.
    file.keepOpen();
    // The cast checks nothing: the factory named must really return an Output pointer and take no
    // arguments.
    const auto factory = reinterpret_cast<Factory>(library.resolve(factoryName));
    if (!factory) {
        qCWarning(lcSound, "Speech: %s is no speech module: %s", qUtf8Printable(path),
                  qUtf8Printable(library.errorString()));
        return nullptr;
    }
    // Takes ownership at once; a null result is logged and returned as an empty pointer.
    std::unique_ptr<Output> made(factory());
    if (!made)
        qCWarning(lcSound, "Speech: %s made no stream: the game is silent", qUtf8Printable(path));
    return made;
}

} // namespace

std::unique_ptr<WordStream> createWordStreamFrom(const QString &path)
{
    return createFrom<WordStream>(path, "blipbuddyCreateWordStream");
}

std::unique_ptr<WordRecorder> createWordRecorder()
{
    // Same file as the word stream's: if that was loaded first, loadName() gives the earlier
    // descriptor's name, and the loader reuses the library already mapped.
    return createFrom<WordRecorder>(DataFolders::module(QStringLiteral("blipbuddy-wordstream.so")),
                                    "blipbuddyCreateWordRecorder");
}

std::unique_ptr<WordStream> createWordStream()
{
    return createWordStreamFrom(DataFolders::module(QStringLiteral("blipbuddy-wordstream.so")));
}

} // namespace SoundModules
