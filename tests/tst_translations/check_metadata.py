#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails unless the desktop entry and the AppStream metainfo speak every language of the program.

The desktop entry needs Name, GenericName, Comment and Keywords for each language; the metainfo a
summary and each paragraph and list item of its description (GenericName, Comment and the
metainfo's texts other than the English ones). Both files must then pass desktop-file-validate
and appstreamcli validate, as the desktops and software centres that read them would.

usage: check_metadata.py --desktop FILE --metainfo FILE LANG...
"""

import argparse
import configparser
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
TRANSLATED_KEYS = ("Name", "GenericName", "Comment", "Keywords")
OWN_WORDS = ("GenericName", "Comment")  # never the same as the English


def desktop_problems(path, languages):
    parser = configparser.RawConfigParser(delimiters=("=",), interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    entry = parser["Desktop Entry"]
    problems = []
    for key in TRANSLATED_KEYS:
        english = entry.get(key, "")
        for language in languages:
            text = entry.get(f"{key}[{language}]", "").strip()
            if not text:
                problems.append(f"{key}[{language}] is missing")
            elif key in OWN_WORDS and text == english:
                problems.append(f"{key}[{language}] is the English {english!r}")
            elif key == "Keywords" and not text.endswith(";"):
                problems.append(f"{key}[{language}] does not end with ';'")
    return problems


def metainfo_problems(path, languages):
    root = ET.parse(path).getroot()
    problems = []
    # The summary, and the description's paragraphs and items in their order, each followed
    # by its translations.
    groups = [root.findall("summary")]
    description = root.find("description")
    for element in description.iter():
        if element.tag in ("p", "li") and LANG not in element.attrib:
            groups.append([element])
        elif element.tag in ("p", "li"):
            groups[-1].append(element)
    for group in groups:
        english = " ".join((group[0].text or "").split())
        found = {e.get(LANG): " ".join((e.text or "").split()) for e in group[1:]}
        for language in languages:
            if not found.get(language):
                problems.append(f"{group[0].tag} {english[:40]!r} has no {language}")
            elif found[language] == english:
                problems.append(f"{group[0].tag} {english[:40]!r} in {language} is the English")
    return problems


def validator_problems(desktop, metainfo):
    problems = []
    for command in (["desktop-file-validate", desktop],
                    ["appstreamcli", "validate", "--no-net", "--pedantic", metainfo]):
        if not shutil.which(command[0]):
            problems.append(f"{command[0]} is missing (see tools/debian-packages.txt)")
            continue
        run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            problems.append(f"{command[0]} fails:\n{run.stdout}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--metainfo", required=True)
    parser.add_argument("languages", nargs="+")
    args = parser.parse_args()
    problems = (desktop_problems(args.desktop, args.languages)
                + metainfo_problems(args.metainfo, args.languages)
                + validator_problems(args.desktop, args.metainfo))
    for problem in problems:
        print(f"FAIL: {problem}")
    if not problems:
        print(f"ok: the desktop entry and the metainfo in {' '.join(args.languages)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
