# SPDX-License-Identifier: GPL-3.0-or-later
"""Integrated loudness (ITU-R BS.1770-4, EBU R 128) of mono samples, in LUFS, in plain Python:
K-weighting (its two filters made for the sample rate, as libebur128 makes them), 400 ms blocks
every 100 ms, the absolute gate at -70 LUFS and the relative gate 10 LU below. A sound shorter
than one block is measured as one block with silence after it, as a meter would hear it."""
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


def integrated(samples, rate):
    weighted = k_weighted(samples, rate)
    block, hop = int(0.4 * rate), int(0.1 * rate)
    weighted += [0.0] * max(0, block - len(weighted))
    powers = []
    for start in range(0, len(weighted) - block + 1, hop):
        powers.append(sum(v * v for v in weighted[start:start + block]) / block)
    loud = lambda p: -0.691 + 10 * math.log10(p) if p > 0 else -math.inf
    gated = [p for p in powers if loud(p) > -70]
    if not gated:
        return -math.inf
    relative = loud(sum(gated) / len(gated)) - 10
    gated = [p for p in gated if loud(p) > relative]
    return loud(sum(gated) / len(gated))
