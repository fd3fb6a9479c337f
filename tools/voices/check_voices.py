#!/usr/bin/env python3
"""Checks the generated voice files in data/sounds/.

    tools/voices/check_voices.py [--no-gst] [THEME_FILE...]
    tools/voices/check_voices.py --synthesis [LANG/SOUND...]

For each sound theme (default: every data/sounds/*.soundtheme):
  * the XML parses, the root is <soundtheme> and its name is a sub-folder
    of data/sounds/;
  * every sound name of tools/voices/words.tsv occurs exactly once, and no
    other name occurs; every "file" is relative, uses "/" and exists;
  * no audio file in the folder is left over without an entry;
  * the root carries a lang attribute (a BCP-47 language code), unique
    across the themes;
  * every file decodes with sox, is 22050 Hz mono, lasts 0.3 to 2.5 s and
    is not silent;
  * its loudness (K-weighted, ungated over the whole file: voicelevels.py)
    is within 2 LU of -20 LUFS, its true peak at most -1 dBTP;
  * it starts quietly (its first ms below -44 dBFS: a few ms kept before the
    onset) and the sound reaches -50 dBFS within 20 ms; it ends in a fade: its
    last ms before the sound falls below -50 dBFS is 6 dB or more below the
    loudest ms of the 15 ms before it (unless those are below -32 dBFS), and
    the file ends in silence;
  * unless --no-gst: gst-discoverer-1.0 reads it as Vorbis audio and
    `gst-launch-1.0 playbin ... audio-sink=fakesink` plays it to the end.
With --synthesis, each LANG/SOUND given (default: every word of every
language) is synthesised again untrimmed (make_voices.sh --raw) and the
shipped file may not have lost sound: brought to the same energy, it keeps
every 5 ms window of the synthesis above -50 dBFS, to 10 ms in all (the fade
and Vorbis). Needs the voices (espeak-ng, festival, festvox-us-slt-hts).
Prints one line per problem and a summary; exits 1 if anything failed.
Needs: sox libsox-fmt-all, gstreamer1.0-tools gstreamer1.0-plugins-base(-apps).
"""
import array
import math
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

import voicelevels

HERE = pathlib.Path(__file__).resolve().parent
SOUNDS = HERE.parent.parent / "data" / "sounds"

MIN_S, MAX_S = 0.3, 2.5
MIN_RMS_DB = -35.0
LOUDNESS, LOUDNESS_TOLERANCE = -20.0, 2.0
MAX_TRUE_PEAK = -1.0
# The sound's ends, on the level of 5 ms windows (1 ms for the lead-in).
WINDOW_S = 0.005
ONSET_DB = voicelevels.ONSET_DB
LATEST_START_S = 0.020
FADE_S, LEAST_FADE_DROP_DB, QUIET_DB = 0.015, 6.0, -32.0  # a stop under -32 dBFS: no click
# Vorbis and the last gain correction move the quiet lead-in by a few dB.
LEAD_TOLERANCE_DB = 6.0
SILENT_END_DB = -60.0
MOST_LOST_S = 0.010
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


def levels_of(pcm, rate, window_s):
    return voicelevels.window_levels(pcm, max(1, int(rate * window_s)))


def ends_problems(pcm, rate):
    """Problems with where the sound starts and how it ends."""
    fine = levels_of(pcm, rate, 0.001)
    loud = [i for i, v in enumerate(fine) if v >= ONSET_DB]
    if not loud:
        return [f"nothing reaches {ONSET_DB:.0f} dBFS"]
    problems = []
    if fine[0] >= ONSET_DB + LEAD_TOLERANCE_DB:
        problems.append("starts in the sound: the onset is cut")
    if loud[0] * 0.001 > LATEST_START_S + 1e-9:
        problems.append(f"sound starts after {loud[0]} ms (at most {LATEST_START_S * 1000:.0f})")
    # the fade: the last ms before the sound falls below ONSET_DB is quieter than the loudest
    # ms of the FADE_S before it (a plosive's burst may follow a quiet closure there)
    fade = fine[max(0, loud[-1] - int(FADE_S * 1000)):loud[-1]]
    if fade and max(fade) > QUIET_DB and max(fade) - fine[loud[-1]] < LEAST_FADE_DROP_DB:
        problems.append(f"hard ending: {max(fade):.0f} dBFS in the last {FADE_S * 1000:.0f} ms, "
                        f"{fine[loud[-1]]:.0f} in its last ms (no fade)")
    if levels_of(pcm, rate, WINDOW_S)[-1] > SILENT_END_DB:
        problems.append("does not end in silence")
    return problems


def lost_problems(shipped, synthesis):
    """Sound above ONSET_DB in the untrimmed SYNTHESIS that the SHIPPED file lacks."""
    (a, rate), (b, _) = shipped, synthesis
    energy_a, energy_b = sum(x * x for x in a), sum(x * x for x in b)
    if not energy_a or not energy_b:
        return ["silent"]
    shift = 10 * math.log10(energy_a / energy_b)
    count = lambda pcm, db: sum(1 for v in levels_of(pcm, rate, WINDOW_S) if v + db >= ONSET_DB)
    lost = (count(b, shift) - count(a, 0)) * WINDOW_S
    if lost > MOST_LOST_S + 1e-9:
        return [f"{lost * 1000:.0f} ms above {ONSET_DB:.0f} dBFS lost against the synthesis"]
    return []


def check_audio(path, use_gst):
    """Returns (problems, duration, peak_db)."""
    problems = []
    rc, out = run(["sox", str(path), "-n", "stat"])
    if rc != 0:
        return [f"sox cannot decode: {out.strip()}"], 0.0, -math.inf, -math.inf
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
        return [f"unreadable sox stat output: {out.strip()}"], 0.0, -math.inf, -math.inf
    peak_db = 20 * math.log10(peak) if peak > 0 else -math.inf
    rms_db = 20 * math.log10(rms) if rms > 0 else -math.inf
    if not MIN_S <= length <= MAX_S:
        problems.append(f"duration {length:.3f} s outside {MIN_S}..{MAX_S} s")
    if rms_db < MIN_RMS_DB:
        problems.append(f"RMS {rms_db:.1f} dBFS: (nearly) silent")
    try:
        lufs, tp = voicelevels.loudness(path), voicelevels.true_peak(path)
        if abs(lufs - LOUDNESS) > LOUDNESS_TOLERANCE:
            problems.append(f"loudness {lufs:.1f} LUFS, not within {LOUDNESS_TOLERANCE} LU of {LOUDNESS}")
        if tp > MAX_TRUE_PEAK:
            problems.append(f"true peak {tp:.2f} dBTP above {MAX_TRUE_PEAK}")
        problems += ends_problems(*voicelevels.samples(path, 22050))
    except RuntimeError as e:
        problems.append(str(e))
        lufs = tp = -math.inf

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
    return problems, length, lufs, tp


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
        for (name, path), (probs, length, lufs, tp) in results:
            problems += [f"{theme.name}: {name}: {p}" for p in probs]
            stats.append((name, length, lufs, tp, path.stat().st_size))
    return problems, stats


def folders():
    """lang code -> sound folder, from the shipped themes."""
    result = {}
    for theme in sorted(SOUNDS.glob("*.soundtheme")):
        root = ET.parse(theme).getroot()
        result[root.get("lang")] = root.get("name")
    return result


def check_synthesis(words):
    """--synthesis: no shipped file lost sound against the untrimmed synthesis."""
    by_lang = folders()
    if not words:
        words = [f"{lang}/{name}" for lang in sorted(by_lang) for name in expected_names()]
    def one(word):
        lang, _, name = word.partition("/")
        if lang not in by_lang:
            return [f"{word}: unknown language"]
        with tempfile.TemporaryDirectory() as tmp:
            raw = pathlib.Path(tmp) / "raw.wav"
            rc, out = run([str(HERE / "make_voices.sh"), "--raw", lang, name, str(raw)], timeout=120)
            if rc != 0:
                return [f"{word}: cannot synthesise: {out.strip()}"]
            try:
                shipped = voicelevels.samples(SOUNDS / by_lang[lang] / f"{name}.ogg", 22050)
                return [f"{word}: {p}" for p in lost_problems(shipped, voicelevels.samples(raw, 22050))]
            except RuntimeError as e:
                return [f"{word}: {e}"]
    with ThreadPoolExecutor(max_workers=6) as pool:
        problems = [p for ps in pool.map(one, words) for p in ps]
    for p in problems:
        print("FAIL", p)
    print(f"{len(words)} words against their synthesis, {len(problems)} problems")
    return 1 if problems else 0


def main(argv):
    if argv[:1] == ["--synthesis"]:
        return check_synthesis(argv[1:])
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
            lufs = [s[2] for s in stats]
            peaks = [s[3] for s in stats]
            size = sum(s[4] for s in stats)
            shortest = min(stats, key=lambda s: s[1])
            longest = max(stats, key=lambda s: s[1])
            print(f"{theme.name}: {len(stats)} files, {size} bytes, "
                  f"duration {min(lengths):.2f} ({shortest[0]}) .. {max(lengths):.2f} s ({longest[0]}), "
                  f"loudness {min(lufs):.1f} .. {max(lufs):.1f} LUFS, "
                  f"true peak at most {max(peaks):.2f} dBTP, "
                  f"{'OK' if not problems else f'{len(problems)} problems'}")
        failed += bool(problems)
    print(f"{len(themes) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
