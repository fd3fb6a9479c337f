// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QString;
class WordRecorder;
class WordStream;

// Makes the speech's stream from the module that holds it, blipbuddy-wordstream.so (libpulse,
// libsndfile), loaded when first asked for. A module that is missing or broken gives nothing
// and one line in the log: the game stays silent instead of failing. A loaded module stays
// loaded.
namespace SoundModules {

// The caller owns what is made.
std::unique_ptr<WordStream> createWordStream();

// The module at path, or nothing; for the checks of a broken module.
std::unique_ptr<WordStream> createWordStreamFrom(const QString &path);

// The recorder of the same module; nothing without it.
std::unique_ptr<WordRecorder> createWordRecorder();

} // namespace SoundModules
