#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a saved game (StickafaceSaveGameV2 to V5) as docs/savedgame.md describes it, without
any of the program's code, and prints it as JSON: the header, the gameboard and every record
(x, y, element, z and, from V5 on, size step, mirror and angle). Text-mode files (V2 and V3)
are not undone here: the program writes only V4 and V5."""
import json
import math
import struct
import sys


class Damaged(Exception):
    pass


def read(data):
    pos = 0

    def take(n):
        nonlocal pos
        if pos + n > len(data):
            raise Damaged(f"ends inside a field at byte {pos} ({len(data)} bytes)")
        pos += n
        return data[pos - n:pos]

    def string():
        (n,) = struct.unpack(">I", take(4))
        if n % 2:
            raise Damaged(f"a string of an odd length {n}")
        return take(n).decode("utf-16-be")

    header = string()
    if header not in ("StickafaceSaveGameV%d" % v for v in (2, 3, 4, 5)):
        raise Damaged(f"header {header!r}")
    looks = header.endswith("V5")
    game = {"header": header, "gameboard": string(), "items": []}
    while pos < len(data):
        x, y = struct.unpack(">dd", take(16))
        item = {"x": x, "y": y, "element": string()}
        (item["z"],) = struct.unpack(">d", take(8))
        if looks:
            step, mirror, angle = struct.unpack(">bBd", take(10))
            if not -3 <= step <= 3 or mirror > 1 or not math.isfinite(angle) \
                    or not 0 <= angle < 360 or angle % 45:
                raise Damaged(f"record {len(game['items']) + 1}: look {step}, {mirror}, {angle}")
            item.update(step=step, mirror=bool(mirror), angle=angle)
        game["items"].append(item)
    return game


def write(game):
    """The bytes of a game in the layout read() reads: what the program writes for it."""
    def string(text):
        data = text.encode("utf-16-be")
        return struct.pack(">I", len(data)) + data

    out = string(game["header"]) + string(game["gameboard"])
    for item in game["items"]:
        out += struct.pack(">dd", item["x"], item["y"]) + string(item["element"])
        out += struct.pack(">d", item["z"])
        if game["header"].endswith("V5"):
            out += struct.pack(">bBd", item["step"], int(item["mirror"]), item["angle"])
    return out


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as f:
        print(json.dumps(read(f.read()), indent=1))
