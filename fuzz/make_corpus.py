#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of the fuzz targets (committed; run again after changing it)."""
import math
import pathlib
import random
import shutil
import struct
import subprocess
import tempfile

here = pathlib.Path(__file__).resolve().parent


def qstring(text):
    data = text.encode("utf-16-be")
    return struct.pack(">I", len(data)) + data


def record(x, y, element, z):
    return struct.pack(">dd", x, y) + qstring(element) + struct.pack(">d", z)


def look(step, mirrored, angle):
    return struct.pack(">bBd", step, mirrored, angle)


def savedgame(version, board, records):
    return qstring("StickafaceSaveGameV%d" % version) + qstring(board) + b"".join(records)


def write(folder, name, data):
    path = here / "corpus" / folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data if isinstance(data, bytes) else data.encode())


items = [record(30.5, 40.25, "red", 3), record(100, 60, "ring", 2), record(200, 150, "wide", 1)]
write("savedgame", "v4-three-items", savedgame(4, "default_theme.theme", items))
write("savedgame", "v4-other-board", savedgame(4, "other.theme", items[:1]))
write("savedgame", "v4-empty-board", savedgame(4, "default_theme.theme", []))
write("savedgame", "v3-items", savedgame(3, "default_theme.theme", items))
write("savedgame", "v2-pixels", savedgame(2, "default_theme.theme", [record(13.0, 10.0, "blue", 4)]))
write("savedgame", "v4-truncated", savedgame(4, "default_theme.theme", items)[:-5])
write("savedgame", "v4-unknown-board", savedgame(4, "nowhere.theme", items))
# Refused when read: non-finite or huge positions and z-values, and the size limits.
write("savedgame", "v4-nan-position", savedgame(4, "default_theme.theme", [record(float("nan"), 40, "red", 1)]))
write("savedgame", "v4-infinite-z", savedgame(4, "default_theme.theme", [record(30, 40, "red", float("inf"))]))
write("savedgame", "v4-huge-position", savedgame(4, "default_theme.theme", [record(30, -1e15, "red", 1)]))
write("savedgame", "v4-position-at-limit", savedgame(4, "default_theme.theme", [record(1e9, 40, "red", 1)]))
write("savedgame", "v4-long-name", savedgame(4, "default_theme.theme", [record(30, 40, "r" * 100001, 1)]))
write("savedgame", "v4-empty", b"")
looks = [items[0] + look(3, 1, 315), items[1] + look(-3, 0, 90), items[2] + look(0, 0, 0)]
write("savedgame", "v5-three-looks", savedgame(5, "default_theme.theme", looks))
write("savedgame", "v5-truncated-look", savedgame(5, "default_theme.theme", looks)[:-3])
write("savedgame", "v5-step-out-of-range", savedgame(5, "default_theme.theme", [items[0] + look(4, 0, 0)]))
write("savedgame", "v5-mirror-byte-2", savedgame(5, "default_theme.theme", [items[0] + look(0, 2, 0)]))
write("savedgame", "v5-angle-nan", savedgame(5, "default_theme.theme", [items[0] + look(0, 0, float("nan"))]))
write("savedgame", "v5-angle-30", savedgame(5, "default_theme.theme", [items[0] + look(0, 0, 30)]))
write("savedgame", "v5-v4-records", savedgame(5, "default_theme.theme", items))
write("savedgame", "v4-cut-header", savedgame(4, "default_theme.theme", [])[:30])

theme = """<?xml version="1.0" encoding="UTF-8"?>
<gameboard name="&amp;Fuzz" gameboard="fuzz.svg" bgcolor="#123456">
  <object name="red" sound="Red" scale="1.5"/>
  <group><object name="ring" sound="Ring" scale="2"/></group>
  <object name="missing" sound="Missing"/>
</gameboard>
==SVG==
<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">
  <rect id="background" x="20" y="20" width="240" height="200" fill="#ffffcc"/>
  <rect id="red" x="280" y="20" width="40" height="40" fill="#ff0000"/>
  <g id="ring" transform="translate(280 80) scale(2)">
    <circle cx="10" cy="10" r="10" fill="none" stroke="#00aa00" stroke-width="4"/>
  </g>
  <linearGradient id="g"><stop offset="0" stop-color="red"/><stop offset="1" stop-color="blue"/></linearGradient>
  <path d="M 0 0 L 400 300" stroke="url(#g)"/>
</svg>
"""
write("theme", "board-with-drawing", theme)
write("theme", "no-objects", '<gameboard name="x" gameboard="fuzz.svg"/>\n==SVG==\n<svg width="10" height="10"/>')
write("theme", "other-drawing", '<t name="y" gameboard="fixture.svg" bgcolor="red"><object name="red" scale="x"/></t>')

write("soundtheme", "three-sounds", """<?xml version="1.0" encoding="UTF-8"?>
<soundtheme name="English">
  <sound name="Red" file="English/red.ogg"/>
  <group><sound name="Ring" file="English/ring.ogg"/></group>
  <sound file="English/nameless.ogg"/>
  <sound name="Red" file="English/second.ogg"/>
</soundtheme>
""")
write("soundtheme", "words", """<?xml version="1.0" encoding="UTF-8"?>
<soundtheme name="Deutsch" lang="de">
  <sound name="Red" file="Deutsch/red.ogg" text="der rote Ball"/>
  <sound name="Ring" file="Deutsch/ring.ogg" text="  "/>
</soundtheme>
""")
write("soundtheme", "no-sounds", '<soundtheme name="Empty"><other/></soundtheme>')
write("soundtheme", "entities", '<!DOCTYPE s [<!ENTITY a "aaaa"><!ENTITY b "&a;&a;&a;">]><s name="&b;"><sound name="&b;" file="x"/></s>')


# The word decoder: small words of each format, and the damaged recordings that once crashed
# the game when picked up twice.
def wav(rate, channels, frames, claimed=None, bits=16):
    data = b"".join(struct.pack("<h", int(8000 * math.sin(i / 8))) * channels for i in range(frames))
    size = len(data) if claimed is None else claimed
    return (b"RIFF" + struct.pack("<I", (36 + size) & 0xffffffff) + b"WAVEfmt "
            + struct.pack("<IHHIIHH", 16, 1, channels, rate, rate * channels * bits // 8,
                          channels * bits // 8, bits) + b"data" + struct.pack("<I", size) + data)


word = (here.parent / "data" / "sounds" / "English" / "sun.ogg").read_bytes()
write("worddecoder", "ogg-sun", word)
write("worddecoder", "ogg-cut-200", word[:200])
write("worddecoder", "ogg-cut-3000", word[:3000])
write("worddecoder", "empty", b"")
write("worddecoder", "random-bytes", random.Random(7).randbytes(2000))
write("worddecoder", "wav-mono", wav(22050, 1, 800))
write("worddecoder", "wav-four-channels", wav(48000, 4, 400))
write("worddecoder", "wav-header-lies", wav(22050, 1, 200, claimed=0x7ffffff0))
write("worddecoder", "wav-rate-0", wav(0, 1, 200))
write("worddecoder", "wav-200-channels", wav(22050, 200, 4))
if shutil.which("sox"):
    with tempfile.TemporaryDirectory() as tmp:
        for suffix, options in (("flac", []), ("mp3", []), ("opus", [])):
            out = pathlib.Path(tmp) / ("word." + suffix)
            wav_in = pathlib.Path(tmp) / "in.wav"
            wav_in.write_bytes(wav(16000, 1, 1600))
            if subprocess.run(["sox", str(wav_in), *options, str(out)], capture_output=True).returncode == 0:
                write("worddecoder", suffix, out.read_bytes())
