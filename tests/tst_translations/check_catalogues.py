#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails unless every shipped Qt Linguist catalogue translates every text of the program.

Each translations/blipbuddy_<lang>.ts is first brought up to date with the sources by lupdate (on
a copy), so a text added to the code and not to a catalogue shows up as unfinished, and one
taken out of the code as vanished. Every message must then have a finished, non-empty
translation that keeps what the program relies on: the %1 placeholders, one mnemonic where the
English has one, the file patterns of a file type ("(*.png)"), the line breaks of rich text,
and the "..." of an entry that opens a dialog. The catalogue's language code (which picks the
gameboards' names) is its own, its layout direction (Qt's QT_LAYOUT_DIRECTION) is "RTL" for a
language written right to left and "LTR" otherwise, Chinese and Hindi put the menu's Latin letter
after the word ("游戏(&G)"), the Arabic one on a letter that stands alone in its word (Qt draws
it apart from the others), and the German one speaks to a child or a parent as "du", never with
the formal "Sie".

usage: check_catalogues.py --lupdate PATH --sources DIR --catalogues DIR LANG...
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def mnemonics(text):
    return len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))


def problems_of(source, translation):
    found = []
    if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation)):
        found.append("placeholders differ")
    if mnemonics(source) != mnemonics(translation):
        found.append(f"{mnemonics(translation)} mnemonics where the English has {mnemonics(source)}")
    if re.search(r"&(\s|$)", translation.replace("&&", "")):
        found.append("a mnemonic on no letter")
    if re.findall(r"\(\*[^)]*\)", source) != re.findall(r"\(\*[^)]*\)", translation):
        found.append("file patterns differ")
    if source.count("<br>") != translation.count("<br>"):
        found.append("line breaks differ")
    if source.endswith("...") and not translation.endswith(("...", "\u2026")):
        found.append("the entry opens a dialog but lost its '...'")
    if translation != translation.strip():
        found.append("space at an end")
    return found


# Words of the formal address: a children's game says "du".
FORMAL = {"de": re.compile(r"\b(Sie|Ihnen|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres)\b")}
# Qt mirrors the window for these ("RTL" as Qt's QT_LAYOUT_DIRECTION text).
RIGHT_TO_LEFT = {"ar", "fa", "he", "ur"}
# Keyboards there type Latin letters: the menu's letter follows the word, "文件(&F)".
LATIN_MNEMONIC = {"zh", "ja", "ko", "hi"}
# Arabic letters joined on both sides, and those joined only to the letter before them. Qt draws
# a mnemonic's underlined letter apart from the rest of the word, so a letter joined to a
# neighbour would show in the wrong shape ("ل عبة"): the menu's letter must stand alone anyway.
DUAL_JOINING = set("بتثجحخسشصضطظعغفقكلمنهيىئـ")
RIGHT_JOINING = set("اأإآدذرزوؤة")
ARABIC_MARKS = {chr(c) for c in range(0x064B, 0x0653)}


def joined_mnemonic(text):
    plain = text.replace("&&", "")
    at = plain.find("&")
    if at < 0 or at + 1 >= len(plain):
        return False
    letters = [c for c in plain[:at] + plain[at + 1:] if c not in ARABIC_MARKS]
    index = len([c for c in plain[:at] if c not in ARABIC_MARKS])
    before = letters[index - 1] if index > 0 else " "
    after = letters[index + 1] if index + 1 < len(letters) else " "
    letter = letters[index]
    return before in DUAL_JOINING or (letter in DUAL_JOINING
                                       and after in DUAL_JOINING | RIGHT_JOINING)


def language_problems(language, context, source, translation):
    found = []
    primary = re.split(r"[-_]", language)[0]
    if context == "ProgramTranslator" and source == "en" and translation not in (language, primary):
        found.append(f"the catalogue's language code is {translation!r}, not {language!r}")
    if context == "QGuiApplication" and source == "QT_LAYOUT_DIRECTION":
        direction = "RTL" if primary in RIGHT_TO_LEFT else "LTR"
        if translation != direction:
            found.append(f"the layout direction is {translation!r}, not {direction!r}")
    if (primary in LATIN_MNEMONIC and mnemonics(translation)
            and not re.search(r"\(&[A-Z]\)(\.\.\.|:|：)?$", translation)):
        found.append("the mnemonic is not a Latin letter in brackets at the end, as in '(&F)'")
    if primary == "ar" and joined_mnemonic(translation):
        found.append("the mnemonic's letter is joined to its neighbours: choose one that stands alone")
    formal = FORMAL.get(language)
    if formal and formal.search(translation):
        found.append(f"formal address {formal.search(translation).group(0)!r}: say du")
    return found


# The dialogs whose every labelled control is on screen at once: their letters must differ,
# or Alt and the letter reaches only the first of them.
DIALOGS = ("MakeBoardDialog", "RecordNamesDialog")


def mnemonic_letter(text):
    found = re.search(r"&(\w)", text.replace("&&", ""))
    return found.group(1).casefold() if found else None


def clashing_letters(name, texts):
    if name not in DIALOGS:
        return []
    seen = {}
    for text in texts:
        letter = mnemonic_letter(text)
        if letter:
            seen.setdefault(letter, []).append(text)
    return [f"{name}: {len(same)} texts share the letter {letter!r}: {same}"
            for letter, same in seen.items() if len(same) > 1]


def check(path, lupdate, sources):
    errors = []
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, os.path.basename(path))
        shutil.copy(path, copy)
        run = subprocess.run([lupdate, "-silent", "-locations", "none", sources, "-ts", copy],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stdout}"]
        root = ET.parse(copy).getroot()
    language = root.get("language") or ""
    if not language:
        errors.append("the catalogue names no language")
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        errors += clashing_letters(name, [m.findtext("translation") or "" for m in context.iter("message")])
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            where = f"{name}: {source[:60]!r}"
            element = message.find("translation")
            kind = element.get("type") if element is not None else "missing"
            forms = [f.text or "" for f in element.iter("numerusform")] if element is not None else []
            texts = forms if message.get("numerus") == "yes" else [element.text or "" if element is not None else ""]
            if kind:
                errors.append(f"{where}: {kind}")
            elif not all(t.strip() for t in texts):
                errors.append(f"{where}: empty translation")
            else:
                for text in texts:
                    errors += [f"{where}: {p}" for p in problems_of(source, text)
                               + language_problems(language, name, source, text)]
    if count == 0:
        errors.append("no message at all")
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--catalogues", required=True)
    parser.add_argument("languages", nargs="+")
    args = parser.parse_args()
    failed = 0
    for language in args.languages:
        path = os.path.join(args.catalogues, f"blipbuddy_{language}.ts")
        errors = check(path, args.lupdate, args.sources) if os.path.isfile(path) else ["missing"]
        for error in errors:
            print(f"FAIL: {os.path.basename(path)}: {error}")
        failed += bool(errors)
        if not errors:
            print(f"ok: {os.path.basename(path)}")
    print(f"{len(args.languages) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
