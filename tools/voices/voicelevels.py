#!/usr/bin/env python3
"""Levels of a recording, shared by make_voices.sh and check_voices.py.

    voicelevels.py measure FILE     prints "<loudness LUFS> <true peak dBTP>"
    voicelevels.py span FILE [DB]   prints "<start s> <end s> <pad s>": the part
                                    to keep and the silence to put before it
                                    (DB: the file's gain to come, default 0)

Loudness is ITU-R BS.1770 K-weighted, over the whole file and without gating:
most words are shorter than the 400 ms blocks the gated (integrated) loudness
is made of, so its gate would judge a word by one or two blocks. True peak is
the peak of the file oversampled four times (sox's linear-phase resampler).
The span starts LEAD_S before the first 1 ms window that reaches ONSET_DB
(once the gain to come is applied) and ends where the last one that does
ends (leaving out lone clicks before and after the word): nothing above
ONSET_DB is cut but those. A synthesis that starts in the sound
(eSpeak begins some vowels at its first sample) gets the lead-in as silence.
Needs sox (with libsox-fmt-all for Ogg Vorbis).
"""
import array
import math
import re
import subprocess
import sys

ONSET_DB = -50.0
LEAD_S = 0.005
SPAN_WINDOW_S = 0.001
SUSTAIN = 10        # windows: onset and end have two more above ONSET_DB this close
# Headroom for sox's integer effects chain: the K filter lifts highs by 4 dB.
HEADROOM_DB = 12.0


def k_weighting(rate):
    """The two BS.1770 biquads (b0 b1 b2 a0 a1 a2) designed for RATE."""
    w0 = 2 * math.pi * 1681.974450955533 / rate
    gain_db, q = 3.999843853973347, 0.7071752369554196
    a = 10 ** (gain_db / 40)
    alpha = math.sin(w0) / (2 * q)
    cw, sa = math.cos(w0), 2 * math.sqrt(a) * alpha
    shelf = (a * ((a + 1) + (a - 1) * cw + sa), -2 * a * ((a - 1) + (a + 1) * cw),
             a * ((a + 1) + (a - 1) * cw - sa), (a + 1) - (a - 1) * cw + sa,
             2 * ((a - 1) - (a + 1) * cw), (a + 1) - (a - 1) * cw - sa)
    w0 = 2 * math.pi * 38.13547087602444 / rate
    alpha = math.sin(w0) / (2 * 0.5003270373238773)
    cw = math.cos(w0)
    high_pass = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha)
    return shelf, high_pass


def sox_stat(args, key):
    p = subprocess.run(["sox", "-V1"] + args + ["stats"], capture_output=True, text=True, timeout=60)
    m = re.search(rf"^{re.escape(key)}\s+(-?[0-9.]+|-inf)", p.stderr, re.M)
    if p.returncode != 0 or not m:
        raise RuntimeError(f"sox {' '.join(args)}: {p.stderr.strip()}")
    return float(m.group(1))


def rate_of(path):
    p = subprocess.run(["soxi", "-r", str(path)], capture_output=True, text=True, timeout=30)
    return int(p.stdout.strip())


def loudness(path):
    """Ungated K-weighted loudness of the whole (mono) file, LUFS."""
    effects = ["remix", "-", "gain", f"-{HEADROOM_DB}"]
    for biquad in k_weighting(rate_of(path)):
        effects += ["biquad"] + [f"{c:.12g}" for c in biquad]
    rms_db = sox_stat([str(path), "-n"] + effects, "RMS lev dB")
    return -0.691 + rms_db + HEADROOM_DB


def true_peak(path):
    """Peak of the file oversampled four times, dBTP."""
    rate = rate_of(path)
    return sox_stat([str(path), "-n", "remix", "-", "gain", "-6", "rate", "-v", str(4 * rate)],
                    "Pk lev dB") + 6


def samples(path, rate=None):
    """The file's mono 16-bit samples (and their rate)."""
    rate = rate or rate_of(path)
    p = subprocess.run(["sox", "-V1", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "1",
                        "-r", str(rate), "-"], capture_output=True, timeout=60)
    if p.returncode != 0:
        raise RuntimeError(f"sox cannot decode {path}")
    return array.array("h", p.stdout), rate


def window_levels(pcm, n):
    """dBFS of successive windows of N samples."""
    levels = []
    for i in range(0, len(pcm) - n + 1, n):
        power = sum(x * x for x in pcm[i:i + n]) / n
        levels.append(10 * math.log10(power / 32768 ** 2) if power > 0 else -150.0)
    return levels


def span(path, gain_db=0.0):
    pcm, rate = samples(path)
    n = max(1, int(rate * SPAN_WINDOW_S))
    loud = [i for i, v in enumerate(window_levels(pcm, n)) if v + gain_db >= ONSET_DB]
    if not loud:
        raise RuntimeError(f"{path}: nothing reaches {ONSET_DB} dBFS")
    first = next((i for i in loud if sum(1 for j in loud if i < j <= i + SUSTAIN) >= 2), loud[0])
    onset = first * n / rate
    start = max(0.0, onset - LEAD_S)
    # the end of the sustained sound: a lone click after the word ends would put the fade
    # there and leave the word's own stop hard
    last = next((i for i in reversed(loud) if sum(1 for j in loud if i - SUSTAIN <= j < i) >= 2),
                loud[-1])
    end = min(len(pcm) / rate, (last + 1) * n / rate)
    return start, end, max(0.0, LEAD_S - onset)


def main(argv):
    if len(argv) == 2 and argv[0] == "measure":
        print(f"{loudness(argv[1]):.3f} {true_peak(argv[1]):.3f}")
    elif len(argv) in (2, 3) and argv[0] == "span":
        print("%.6f %.6f %.6f" % span(argv[1], float(argv[2]) if len(argv) == 3 else 0.0))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
