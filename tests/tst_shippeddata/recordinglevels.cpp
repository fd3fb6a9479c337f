// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordinglevels.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>

namespace RecordingLevels {

namespace {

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

QList<double> windowLevels(const QList<double> &x, qsizetype count)
{
    QList<double> levels;
    for (qsizetype from = 0; from + count <= x.size(); from += count)
        levels.append(windowLevel(x, from, count));
    return levels;
}

struct Biquad
{
    std::array<double, 3> b;
    std::array<double, 2> a; // a1, a2 over a0

    void run(QList<double> &x) const
    {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double &v : x) {
            const double y = b[0] * v + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
};

Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    return { { b0 / a0, b1 / a0, b2 / a0 }, { a1 / a0, a2 / a0 } };
}

// The BS.1770 filters, designed for the rate (the standard gives them for 48 kHz only).
std::array<Biquad, 2> kWeighting(double rate)
{
    const double pi = M_PI;
    double w0 = 2 * pi * 1681.974450955533 / rate;
    const double a = std::pow(10, 3.999843853973347 / 40);
    double alpha = std::sin(w0) / (2 * 0.7071752369554196);
    double cw = std::cos(w0);
    const double sa = 2 * std::sqrt(a) * alpha;
    const Biquad shelf
        = normalised(a * ((a + 1) + (a - 1) * cw + sa), -2 * a * ((a - 1) + (a + 1) * cw),
                     a * ((a + 1) + (a - 1) * cw - sa), (a + 1) - (a - 1) * cw + sa,
                     2 * ((a - 1) - (a + 1) * cw), (a + 1) - (a - 1) * cw - sa);
    w0 = 2 * pi * 38.13547087602444 / rate;
    alpha = std::sin(w0) / (2 * 0.5003270373238773);
    cw = std::cos(w0);
    const Biquad highPass
        = normalised((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
    return { shelf, highPass };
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
    QList<double> x = samplesOf(pcm);
    if (x.isEmpty())
        return -150;
    for (const Biquad &filter : kWeighting(sampleRate))
        filter.run(x);
    double power = 0;
    for (double v : x)
        power += v * v;
    return -0.691 + decibels(power / double(x.size()));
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
    if (first < 0)
        return { QStringLiteral("nothing reaches -50 dBFS") };
    QStringList problems;
    if (fine.first() >= onsetDb + leadToleranceDb)
        problems.append(QStringLiteral("starts in the sound: the onset is cut"));
    if (double(first) / 1000 > latestStart + 1e-9)
        problems.append(QStringLiteral("sound starts after %1 ms").arg(first));
    // A plosive's burst may follow a quiet closure in the fade: the end is measured against
    // the loudest millisecond before it.
    const qsizetype fadeMs = qRound(fadeSeconds * 1000);
    double loudest = -150;
    for (qsizetype w = qMax<qsizetype>(0, last - fadeMs); w < last; ++w)
        loudest = std::max(loudest, fine.at(w));
    if (loudest > quietDb && loudest - fine.at(last) < leastFadeDropDb)
        problems.append(QStringLiteral("hard ending: %1 dBFS in the last 15 ms, %2 in its last ms")
                            .arg(qRound(loudest))
                            .arg(qRound(fine.at(last))));
    const qsizetype window = sampleRate / 200;
    const QList<double> coarse = windowLevels(x, window);
    if (coarse.isEmpty() || coarse.last() > silentEndDb)
        problems.append(QStringLiteral("does not end in silence"));
    return problems;
}

} // namespace RecordingLevels
