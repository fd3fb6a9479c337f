// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordinglevels.h"

#include "wordshaping.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace RecordingLevels {

namespace {

// Judges 16-bit PCM in two ways: loudness and true peak come back as single figures in dB, while
// the check of the ends cuts the recording into short windows, turns each into an RMS level and
// returns a readable line per defect found. The helpers work on samples scaled to full scale 1 and
// share no state, so the three public functions can be called in any order. Silence gives the
// floor of -150 dB instead of minus infinity.
constexpr double latestStart = 0.020;
constexpr double fadeSeconds = 0.015;
constexpr double leastFadeDropDb = 6;
constexpr double quietDb = -32; // a stop below this does not click
constexpr double silentEndDb = -60;
// Vorbis and the last gain correction move the quiet lead-in by a few dB.
constexpr double leadToleranceDb = 6;

QList<double> samplesOf(const QByteArray &pcm)
{
    const auto *raw = reinterpret_cast<const qint16 *>(pcm.constData());
    // An odd trailing byte is dropped by the integer division.
    QList<double> samples(pcm.size() / qsizetype(sizeof(qint16)));
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = raw[i] / 32768.0;
    return samples;
}

double decibels(double power)
{
    return power > 0 ? 10 * std::log10(power) : -150;
}

double windowLevel(const QList<double> &x, qsizetype from, qsizetype count)
{
    double power = 0;
    for (qsizetype i = from; i < from + count; ++i)
        power += x.at(i) * x.at(i);
    return decibels(power / double(count));
}

// Windows lie end to end, and a remainder shorter than count is left out; input shorter than one
// window gives an empty list.
QList<double> windowLevels(const QList<double> &x, qsizetype count)
{
    QList<double> levels;
    for (qsizetype from = 0; from + count <= x.size(); from += count)
        levels.append(windowLevel(x, from, count));
    return levels;
}

// A value between two samples, from a Hann-windowed sinc over 2 * taps samples.
double between(const QList<double> &x, qsizetype at, double offset)
{
    constexpr int taps = 24;
    const double pi = M_PI;
    double sum = 0;
    for (int k = -taps + 1; k <= taps; ++k) {
        const qsizetype i = at + k;
        if (i < 0 || i >= x.size())
            continue;
        // The offset must lie strictly between 0 and 1: a whole number would make t zero for some
        // k and the sinc 0/0.
        const double t = double(k) - offset;
        const double sinc = std::sin(pi * t) / (pi * t);
        const double window = 0.5 + 0.5 * std::cos(pi * t / taps);
        sum += x.at(i) * sinc * window;
    }
    return sum;
}

} // namespace

double loudness(const QByteArray &pcm)
{
    const auto *raw = reinterpret_cast<const qint16 *>(pcm.constData());
    QList<float> samples(pcm.size() / qsizetype(sizeof(qint16)));
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = float(raw[i] / 32768.0);
    // An empty recording never reaches WordShaping.
    return samples.isEmpty() ? -150 : WordShaping::loudness(samples, sampleRate);
}

double truePeak(const QByteArray &pcm)
{
    const QList<double> x = samplesOf(pcm);
    double peak = 0;
    for (double v : x)
        peak = std::max(peak, std::abs(v));
    // Between samples the wave rises above the samples' peak by a few dB at most: only the
    // neighbourhood of loud samples needs the interpolation.
    const double candidate = peak / 2;
    double truePeak = peak;
    for (qsizetype i = 0; i + 1 < x.size(); ++i) {
        // A pair is skipped only if both samples are more than 6 dB below the sample peak.
        if (std::max(std::abs(x.at(i)), std::abs(x.at(i + 1))) < candidate)
            continue;
        for (double offset : { 0.25, 0.5, 0.75 })
            truePeak = std::max(truePeak, std::abs(between(x, i, offset)));
    }
    return truePeak > 0 ? 20 * std::log10(truePeak) : -150;
}

QStringList endsProblems(const QByteArray &pcm)
{
    const QList<double> x = samplesOf(pcm);
    // Integer division gives 22 samples, so a window is slightly under a millisecond and its index
    // serves as the time in ms.
    const qsizetype ms = sampleRate / 1000;
    const QList<double> fine = windowLevels(x, ms);
    qsizetype first = -1, last = -1;
    for (qsizetype w = 0; w < fine.size(); ++w) {
        if (fine.at(w) >= onsetDb) {
            if (first < 0)
                first = w;
            last = w;
        }
    }
    // Past this return fine has at least one window, which fine.first() and fine.at(last) rely on.
    if (first < 0)
        return { QStringLiteral("nothing reaches -50 dBFS") };
    QStringList problems;
    if (fine.first() >= onsetDb + leadToleranceDb)
        problems.append(QStringLiteral("starts in the sound: the onset is cut"));
    // A first window of 20 passes and 21 is reported; the small term absorbs rounding at the
    // limit.
    if (double(first) / 1000 > latestStart + 1e-9)
        problems.append(QStringLiteral("sound starts after %1 ms").arg(first));
    // A plosive's burst may follow a quiet closure in the fade: the end is measured against
    // the loudest millisecond before it.
    const qsizetype fadeMs = qRound(fadeSeconds * 1000);
    double loudest = -150;
    for (qsizetype w = qMax<qsizetype>(0, last - fadeMs); w < last; ++w)
        loudest = std::max(loudest, fine.at(w));
    // With -20 dB as the loudest, a last window of -24 is reported and one of -30 passes. If last
    // is 0, loudest stays at -150 and nothing is reported.
    if (loudest > quietDb && loudest - fine.at(last) < leastFadeDropDb)
        problems.append(QStringLiteral("hard ending: %1 dBFS in the last 15 ms, %2 in its last ms")
                            .arg(qRound(loudest))
                            .arg(qRound(fine.at(last))));
    // 110 samples, about 5 ms; a recording shorter than that counts as not ending in silence.
    const qsizetype window = sampleRate / 200;
    const QList<double> coarse = windowLevels(x, window);
    if (coarse.isEmpty() || coarse.last() > silentEndDb)
        problems.append(QStringLiteral("does not end in silence"));
    return problems;
}

} // namespace RecordingLevels
