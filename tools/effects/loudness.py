# SPDX-License-Identifier: GPL-3.0-or-later
"""Loudness of mono samples in LUFS, measured as the words are (tools/voices/voicelevels.py):
ITU-R BS.1770 K-weighting (its two filters made for the sample rate, as libebur128 makes them)
over the whole sound without gating, since the sounds are shorter than one 400 ms gating block.
In plain Python."""
import math


def _biquad(samples, b, a):
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in samples:
        y = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def k_weighted(samples, rate):
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    pass_b = [1, -2, 1]
    pass_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return _biquad(_biquad(samples, shelf_b, shelf_a), pass_b, pass_a)


def loudness(samples, rate):
    weighted = k_weighted(samples, rate)
    power = sum(v * v for v in weighted) / len(weighted) if weighted else 0.0
    return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf
