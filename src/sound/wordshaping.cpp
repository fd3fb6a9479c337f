// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordshaping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace WordShaping {

namespace {

// Cuts a recorded word down to its sound and sets its volume. trimmed finds the ends from the
// level of short windows, and normalised scales all samples by one gain worked out from loudness.
// loudness sends the samples through two filters in a row and turns their mean square into LUFS.
// Nothing is kept between calls, and the input list is left as it is.
constexpr double pi = 3.14159265358979323846;

// z1 and z2 carry the past from one sample to the next, so each filter needs a Biquad of its own
// per recording, fed in order.
struct Biquad
{
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two filters of BS.1770's K-weighting, for any rate (as libebur128 derives them).
QList<double> kWeighted(const QList<float> &samples, int rate)
{
    double k = std::tan(pi * 1681.974450955533 / rate);
    const double q1 = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q1 + k * k;
    Biquad shelf { (vh + vb * k / q1 + k * k) / a0, 2.0 * (k * k - vh) / a0,
                   (vh - vb * k / q1 + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                   (1.0 - k / q1 + k * k) / a0 };
    k = std::tan(pi * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773;
    a0 = 1.0 + k / q2 + k * k;
    Biquad highPass { 1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q2 + k * k) / a0 };
    QList<double> out;
    out.reserve(samples.size());
    for (float sample : samples)
        out.append(highPass.run(shelf.run(sample)));
    return out;
}

double toLufs(double meanSquare)
{
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare)
                          : -std::numeric_limits<double>::infinity();
}

double windowDb(const QList<float> &samples, qsizetype from, qsizetype count)
{
    double sum = 0;
    for (qsizetype i = from; i < from + count; ++i)
        sum += double(samples.at(i)) * samples.at(i);
    // The -200 stands in for the logarithm of zero, so a window of zeros still compares as a
    // finite number.
    return sum > 0 ? 10.0 * std::log10(sum / count) : -200.0;
}

} // namespace

QList<float> trimmed(const QList<float> &samples, int rate)
{
    // 441 samples at 44100 Hz; at least 1, or a rate below 100 would divide by zero next.
    const qsizetype window = std::max(1, rate / 100);
    const qsizetype windows = samples.size() / window;
    if (windows == 0)
        return {};
    QList<double> levels;
    for (qsizetype i = 0; i < windows; ++i)
        levels.append(windowDb(samples, i * window, window));
    const double loudest = *std::max_element(levels.cbegin(), levels.cend());
    // Loudest -5 gives -45; loudest -30 gives -50, not -70. In pure silence no window passes -50,
    // so the result is empty.
    const double threshold = std::max(loudest - 40.0, -50.0);
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < windows; ++i) {
        if (levels.at(i) > threshold) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return {};
    const qsizetype margin = qsizetype(rate) * marginMs / 1000;
    // With first at 3 and 44100 Hz: 1323 - 441 = 882.
    const qsizetype from = std::max<qsizetype>(0, first * window - margin);
    const qsizetype to = std::min(samples.size(), (last + 1) * window + margin);
    return samples.mid(from, to - from);
}

double loudness(const QList<float> &samples, int rate)
{
    const QList<double> weighted = kWeighted(samples, rate);
    if (weighted.isEmpty())
        return -std::numeric_limits<double>::infinity();
    double sum = 0;
    for (double value : weighted)
        sum += value * value;
    return toLufs(sum / double(weighted.size()));
}

QList<float> normalised(const QList<float> &samples, int rate)
{
    const double measured = loudness(samples, rate);
    // An empty or silent recording measures minus infinity, which would make the gain infinite.
    if (!std::isfinite(measured))
        return samples;
    double gain = std::pow(10.0, (targetLoudness - measured) / 20.0);
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    // Peak 0.7 with gain 2 would reach 1.4, so the gain drops to 0.98 / 0.7 = 1.4.
    if (peak * gain > 0.98)
        gain = 0.98 / peak;
    QList<float> out;
    out.reserve(samples.size());
    for (float sample : samples)
        out.append(float(sample * gain));
    return out;
}

} // namespace WordShaping
