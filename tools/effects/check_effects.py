#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the shipped sounds of play: each one named by the program is there, a 16-bit mono WAV
under 300 ms that does not clip, and its loudness (ungated, as the words are measured) is
within 3 LU of the words' (the median of the first words of every language, decoded with sox).
Exit status 1 on any problem, each printed.

Usage: check_effects.py [<data/sounds folder>]"""
import math
import pathlib
import statistics
import struct
import subprocess
import sys
import wave

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import loudness  # noqa: E402

NAMES = ["putdown", "takeoff", "undo", "redo", "new", "bigger", "smaller", "mirror", "turn"]
WORDS_PER_LANGUAGE = 4


def effect_samples(path):
    with wave.open(str(path), "rb") as f:
        if f.getnchannels() != 1 or f.getsampwidth() != 2:
            raise ValueError("not 16-bit mono")
        frames = f.readframes(f.getnframes())
        rate = f.getframerate()
    return [v / 32768 for v in struct.unpack("<%dh" % (len(frames) // 2), frames)], rate


def word_loudness(path, rate=22050):
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-r", str(rate), "-c", "1", "-"],
                         check=True, capture_output=True).stdout
    return loudness.loudness(list(struct.unpack("<%df" % (len(raw) // 4), raw)), rate)


def main():
    sounds = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                          pathlib.Path(__file__).resolve().parents[2] / "data" / "sounds")
    problems = []
    words = []
    for folder in sorted(p for p in sounds.iterdir() if p.is_dir() and p.name != "effects"):
        files = sorted(f for f in folder.iterdir() if f.suffix in (".ogg", ".wav", ".flac"))
        words += [word_loudness(f) for f in files[:WORDS_PER_LANGUAGE]]
    if not words:
        sys.exit(f"no words in {sounds}")
    level = statistics.median(words)
    print(f"words: median {level:.1f} LUFS of {len(words)}")
    for name in NAMES:
        path = sounds / "effects" / f"{name}.wav"
        try:
            samples, rate = effect_samples(path)
        except (OSError, ValueError, wave.Error) as e:
            problems.append(f"{path}: {e}")
            continue
        ms = 1000 * len(samples) / rate
        peak = max(abs(s) for s in samples)
        lufs = loudness.loudness(samples, rate)
        print(f"{name}: {ms:.0f} ms, peak {peak:.2f}, {lufs:.1f} LUFS")
        if ms >= 300:
            problems.append(f"{name}: {ms:.0f} ms, not under 300 ms")
        if peak >= 1.0:
            problems.append(f"{name}: clips")
        if not math.isfinite(lufs) or abs(lufs - level) > 3:
            problems.append(f"{name}: {lufs:.1f} LUFS, more than 3 LU from the words' {level:.1f}")
    for problem in problems:
        print("PROBLEM: " + problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
