// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// Levels of a recording given as 16-bit mono samples at 22050 Hz, as the shipped words are made
// (tools/voices/voicelevels.py measures the same with sox).
namespace RecordingLevels {

constexpr int sampleRate = 22050;
constexpr double onsetDb = -50;

// The loudness the game makes recorded names at (WordShaping::loudness): ITU-R BS.1770
// K-weighted over the whole recording without gating, LUFS.
double loudness(const QByteArray &pcm);

// The peak of the recording oversampled four times, dBTP.
double truePeak(const QByteArray &pcm);

// Where the sound starts and how it ends: a few quiet milliseconds before the onset (nothing
// of it cut), the sound above onsetDb within 20 ms, a fade at the end (its last millisecond
// above onsetDb 6 dB or more below the loudest of the 15 ms before it) and silence after it.
QStringList endsProblems(const QByteArray &pcm);

} // namespace RecordingLevels
