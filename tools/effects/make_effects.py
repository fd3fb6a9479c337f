#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the sounds of play into data/sounds/effects/*.wav (committed; run again after
changing a sound): soft sine tones and glides with smooth attacks and decays, each under
300 ms, 22050 Hz mono 16-bit, every one normalised to the words' loudness
(-20 LUFS, see tools/voices). Needs only Python 3.

Usage: python3 tools/effects/make_effects.py"""
import math
import pathlib
import struct
import sys
import wave

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import loudness  # noqa: E402

RATE = 22050
TARGET_LUFS = -20.0
OUT = pathlib.Path(__file__).resolve().parents[2] / "data" / "sounds" / "effects"


def tone(start_hz, end_hz, ms, attack_ms=6, harmonics=(1.0, 0.25, 0.08)):
    """A glide from start_hz to end_hz with a soft attack and an exponential decay; a few quiet
    harmonics make it round rather than a bare sine."""
    n = int(RATE * ms / 1000)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        hz = start_hz * (end_hz / start_hz) ** t
        phase += 2 * math.pi * hz / RATE
        envelope = min(1.0, i / (RATE * attack_ms / 1000)) * math.exp(-4.0 * t) * (1 - t) ** 0.5
        out.append(envelope * sum(a * math.sin((k + 1) * phase) for k, a in enumerate(harmonics)))
    return out


def sequence(*parts, gap_ms=10):
    out = []
    for part in parts:
        out += part + [0.0] * int(RATE * gap_ms / 1000)
    return out[:len(out) - int(RATE * gap_ms / 1000)]


EFFECTS = {
    # A soft "plop": a round tone that falls.
    "putdown": tone(620, 330, 140),
    # A light rising "whoop": the picture goes.
    "takeoff": tone(330, 760, 170),
    # Two notes down and two notes up.
    "undo": sequence(tone(784, 784, 90), tone(587, 587, 110)),
    "redo": sequence(tone(587, 587, 90), tone(784, 784, 110)),
    # A quick bright arpeggio: a fresh board.
    "new": sequence(tone(523, 523, 70), tone(659, 659, 70), tone(784, 784, 110), gap_ms=5),
    "bigger": tone(400, 800, 150),
    "smaller": tone(800, 400, 150),
    # A wobble between two notes: the picture flips over.
    "mirror": sequence(tone(660, 880, 80), tone(880, 660, 100), gap_ms=0),
    # Three soft ticks going round.
    "turn": sequence(tone(700, 700, 55), tone(840, 840, 55), tone(980, 980, 70), gap_ms=15),
}


def write(path, samples):
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", round(max(-1, min(1, s)) * 32767))
                               for s in samples))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, samples in EFFECTS.items():
        gain = 10 ** ((TARGET_LUFS - loudness.loudness(samples, RATE)) / 20)
        samples = [s * gain for s in samples]
        peak = max(abs(s) for s in samples)
        if peak > 0.99:
            sys.exit(f"{name}: peak {peak:.2f} at {TARGET_LUFS} LUFS would clip")
        ms = 1000 * len(samples) / RATE
        if ms >= 300:
            sys.exit(f"{name}: {ms:.0f} ms, not under 300 ms")
        write(OUT / f"{name}.wav", samples)
        print(f"{name}: {ms:.0f} ms, peak {peak:.2f}, "
              f"{loudness.loudness(samples, RATE):.1f} LUFS")


if __name__ == "__main__":
    main()
