// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// A recorded word made like the shipped ones: the silence before and after it cut away, and
// as loud as they are (ITU-R BS.1770 K-weighted loudness).
namespace WordShaping {

// The loudness of the shipped words, in LUFS.
constexpr double targetLoudness = -20.0;
// Kept before and after the word, in milliseconds: its breath and the last of its sound.
constexpr int marginMs = 10;

// The samples from the first to the last 10 ms window louder than the threshold (40 dB below
// the loudest window, and at least -50 dBFS), with a margin of marginMs at each end; empty
// when nothing was louder.
QList<float> trimmed(const QList<float> &samples, int rate);
// The loudness in LUFS as the shipped words are measured (tools/voices): K-weighted over the
// whole word without gating, since most words are shorter than one 400 ms gating block;
// -inf for silence.
double loudness(const QList<float> &samples, int rate);
// The samples at targetLoudness, no peak above 0.98 (a quieter word rather than a clipped one).
QList<float> normalised(const QList<float> &samples, int rate);

} // namespace WordShaping
