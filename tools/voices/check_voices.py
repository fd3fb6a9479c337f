#!/usr/bin/env python3
"""Checks the generated voice files in data/sounds/.

    tools/voices/check_voices.py [--no-gst] [THEME_FILE...]

For each sound theme (default: every data/sounds/*.soundtheme):
  * the XML parses, the root is <soundtheme> and its name is a sub-folder
    of data/sounds/;
  * every sound name of tools/voices/words.tsv occurs exactly once, and no
    other name occurs; every "file" is relative, uses "/" and exists;
  * no audio file in the folder is left over without an entry;
  * the root carries a lang attribute (a BCP-47 language code), unique
    across the themes;
  * every file decodes with sox, is 22050 Hz mono, lasts 0.3 to 2.5 s,
    peaks between -2 and 0 dBFS and is not silent;
  * the voice starts within 20 ms, and after it last falls below -40 dBFS
    the file goes on for at least 60 ms, ending in silence (not cut off);
  * unless --no-gst: gst-discoverer-1.0 reads it as Vorbis audio and
    `gst-launch-1.0 playbin ... audio-sink=fakesink` plays it to the end.
Prints one line per problem and a summary; exits 1 if anything failed.
Needs: sox libsox-fmt-all, gstreamer1.0-tools gstreamer1.0-plugins-base(-apps).
"""
import array
import math
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

HERE = pathlib.Path(__file__).resolve().parent
SOUNDS = HERE.parent.parent / "data" / "sounds"

MIN_S, MAX_S = 0.3, 2.5
PEAK_MIN_DB, PEAK_MAX_DB = -2.0, 0.0
MIN_RMS_DB = -35.0
# Start and end of the voice, on the level of 5 ms windows.
WINDOW_S = 0.005
VOICE_DB = -40.0
LATEST_START_S = 0.020
LEAST_TAIL_S = 0.060
SILENT_END_DB = -60.0
LANG_CODE = re.compile(r"^[a-z]{2,3}(-[A-Za-z0-9]{2,8})*$")


def expected_names():
    names = []
    for line in (HERE / "words.tsv").read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            names.append(line.split("\t")[0])
    return names


def run(cmd, timeout=30):
    p = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout)
    return p.returncode, p.stdout + p.stderr


def window_levels(path, rate=22050):
    """dBFS of successive WINDOW_S windows of the decoded mono file."""
    p = subprocess.run(["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16",
                        "-c", "1", "-r", str(rate), "-"], capture_output=True, timeout=30)
    if p.returncode != 0:
        return None
    samples = array.array("h", p.stdout)
    n = int(rate * WINDOW_S)
    levels = []
    for i in range(0, len(samples) - n + 1, n):
        power = sum(x * x for x in samples[i:i + n]) / n
        levels.append(10 * math.log10(power / 32768 ** 2) if power > 0 else -150.0)
    return levels


def ends_problems(levels):
    """Problems with where the voice starts and how it ends."""
    voiced = [i for i, v in enumerate(levels) if v >= VOICE_DB]
    if not voiced:
        return ["no window reaches -40 dBFS"]
    problems = []
    start = voiced[0] * WINDOW_S
    tail = (len(levels) - voiced[-1] - 1) * WINDOW_S
    if start > LATEST_START_S + 1e-9:
        problems.append(f"voice starts after {start * 1000:.0f} ms (at most {LATEST_START_S * 1000:.0f})")
    if tail < LEAST_TAIL_S - 1e-9:
        problems.append(f"only {tail * 1000:.0f} ms after the voice falls below -40 dBFS "
                        f"(at least {LEAST_TAIL_S * 1000:.0f}): cut off")
    if levels[-1] > SILENT_END_DB:
        problems.append(f"last 5 ms at {levels[-1]:.0f} dBFS, not silent")
    return problems


def check_audio(path, use_gst):
    """Returns (problems, duration, peak_db)."""
    problems = []
    rc, out = run(["sox", str(path), "-n", "stat"])
    if rc != 0:
        return [f"sox cannot decode: {out.strip()}"], 0.0, -math.inf
    stat = {}
    for line in out.splitlines():
        if ":" in line:
            key, _, val = line.partition(":")
            stat[key.strip()] = val.strip()
    try:
        length = float(stat["Length (seconds)"])
        peak = max(abs(float(stat["Maximum amplitude"])), abs(float(stat["Minimum amplitude"])))
        rms = float(stat["RMS     amplitude"])
    except (KeyError, ValueError):
        return [f"unreadable sox stat output: {out.strip()}"], 0.0, -math.inf
    peak_db = 20 * math.log10(peak) if peak > 0 else -math.inf
    rms_db = 20 * math.log10(rms) if rms > 0 else -math.inf
    if not MIN_S <= length <= MAX_S:
        problems.append(f"duration {length:.3f} s outside {MIN_S}..{MAX_S} s")
    if not PEAK_MIN_DB <= peak_db <= PEAK_MAX_DB:
        problems.append(f"peak {peak_db:.2f} dBFS outside {PEAK_MIN_DB}..{PEAK_MAX_DB}")
    if rms_db < MIN_RMS_DB:
        problems.append(f"RMS {rms_db:.1f} dBFS: (nearly) silent")

    levels = window_levels(path)
    if levels is None:
        problems.append("sox cannot decode to raw samples")
    else:
        problems += ends_problems(levels)

    rc, out = run(["soxi", str(path)])
    if "Sample Rate    : 22050" not in out or "Channels       : 1" not in out:
        problems.append("not 22050 Hz mono")
    if "Sample Encoding: Vorbis" not in out:
        problems.append("not Ogg Vorbis")

    if use_gst:
        rc, out = run(["gst-discoverer-1.0", str(path)])
        if rc != 0 or "vorbis" not in out.lower() or "Duration:" not in out:
            problems.append(f"gst-discoverer failed: {out.strip()[-300:]}")
        rc, out = run(["gst-launch-1.0", "-q", "playbin", f"uri={path.as_uri()}", "audio-sink=fakesink"], timeout=60)
        if rc != 0 or re.search(r"\bERROR\b", out):
            problems.append(f"gst-launch playbin failed (rc {rc}): {out.strip()[-300:]}")
    return problems, length, peak_db


def check_theme(theme, names, use_gst, langs):
    problems = []
    try:
        root = ET.parse(theme).getroot()
    except ET.ParseError as e:
        return [f"{theme.name}: XML error {e}"], []
    if root.tag != "soundtheme":
        problems.append(f"{theme.name}: root is <{root.tag}>, not <soundtheme>")
    lang = root.get("lang", "")
    if not LANG_CODE.match(lang):
        problems.append(f"{theme.name}: lang '{lang}' is not a BCP-47 language code")
    elif lang in langs:
        problems.append(f"{theme.name}: lang '{lang}' also in {langs[lang]}")
    else:
        langs[lang] = theme.name
    folder = root.get("name", "")
    if not folder or not (SOUNDS / folder).is_dir():
        problems.append(f"{theme.name}: name '{folder}' is not a folder of data/sounds/")
    seen = {}
    files = []
    for el in root:
        if el.tag != "sound":
            problems.append(f"{theme.name}: unexpected element <{el.tag}>")
            continue
        name, file = el.get("name"), el.get("file")
        seen[name] = seen.get(name, 0) + 1
        if not file or file.startswith("/") or "\\" in file or ".." in file.split("/"):
            problems.append(f"{theme.name}: {name}: bad file path '{file}'")
            continue
        if file != f"{folder}/{name}.ogg":
            problems.append(f"{theme.name}: {name}: file '{file}' is not '{folder}/{name}.ogg'")
        path = SOUNDS / file
        if not path.is_file():
            problems.append(f"{theme.name}: {name}: missing {file}")
        else:
            files.append((name, path))
    for name in names:
        if seen.get(name, 0) != 1:
            problems.append(f"{theme.name}: '{name}' occurs {seen.get(name, 0)} times")
    for name in seen:
        if name not in names:
            problems.append(f"{theme.name}: unknown sound name '{name}'")
    if (SOUNDS / folder).is_dir():
        listed = {p.resolve() for _, p in files}
        for extra in sorted((SOUNDS / folder).iterdir()):
            if extra.resolve() not in listed:
                problems.append(f"{theme.name}: {folder}/{extra.name} has no entry")

    stats = []
    with ThreadPoolExecutor(max_workers=8) as pool:
        results = pool.map(lambda f: (f, check_audio(f[1], use_gst)), files)
        for (name, path), (probs, length, peak_db) in results:
            problems += [f"{theme.name}: {name}: {p}" for p in probs]
            stats.append((name, length, peak_db, path.stat().st_size))
    return problems, stats


def main(argv):
    use_gst = "--no-gst" not in argv
    args = [a for a in argv if a != "--no-gst"]
    themes = [pathlib.Path(a).resolve() for a in args] or sorted(SOUNDS.glob("*.soundtheme"))
    if not themes:
        print("no .soundtheme files found")
        return 1
    names = expected_names()
    if len(names) != len(set(names)):
        print("words.tsv has duplicate sound names")
        return 1
    failed = 0
    langs = {}
    for theme in themes:
        problems, stats = check_theme(theme, names, use_gst, langs)
        for p in problems:
            print("FAIL", p)
        if stats:
            lengths = [s[1] for s in stats]
            peaks = [s[2] for s in stats]
            size = sum(s[3] for s in stats)
            shortest = min(stats, key=lambda s: s[1])
            longest = max(stats, key=lambda s: s[1])
            print(f"{theme.name}: {len(stats)} files, {size} bytes, "
                  f"duration {min(lengths):.2f} ({shortest[0]}) .. {max(lengths):.2f} s ({longest[0]}), "
                  f"peak {min(peaks):.2f} .. {max(peaks):.2f} dBFS, "
                  f"{'OK' if not problems else f'{len(problems)} problems'}")
        failed += bool(problems)
    print(f"{len(themes) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
