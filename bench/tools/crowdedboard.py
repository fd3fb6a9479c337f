#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a kept board of the Garden with COUNT pictures, as the game writes one (saved game
version 4), spread over the drawing.

usage: crowdedboard.py COUNT PATH"""

import random
import struct
import sys

PICTURES = ("sun cloud rainbow tree fir_tree tulip sunflower rose mushroom butterfly bee ladybug "
            "snail caterpillar bird chick rabbit hedgehog cat dog frog duck cow pig sheep apple "
            "strawberry carrot house clover squirrel nest").split()


def string(text):
    data = text.encode("utf-16-be")
    return struct.pack(">I", len(data)) + data


def main():
    count, path = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(count)
    out = [string("StickafaceSaveGameV4"), string("default_theme.theme")]
    for z in range(count):
        out.append(struct.pack(">dd", rng.uniform(0, 1000), rng.uniform(0, 1000))
                   + string(rng.choice(PICTURES)) + struct.pack(">d", z + 1))
    with open(path, "wb") as f:
        f.write(b"".join(out))


if __name__ == "__main__":
    main()
