#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: check_copyright.py COPYRIGHT_FILE

Checks the package's machine-readable copyright file (DEP-5): every licence named for files
has a licence paragraph with its text, the shipped data folders each have their own files
paragraph, and each third-party source is credited with its licence in one paragraph."""
import re
import sys

# (words in the paragraph, its licence): keep in step with CREDITS.md.
SOURCES = [
    ("Twemoji", "CC-BY-4.0"),
    ("Adwaita", "CC-BY-SA-3.0-US"),
    ("eSpeak NG", "GPL-3+"),
    ("Festival", "EST-2003"),
    ("cmu_us_slt_arctic_hts", "BSD-3-clause"),
    ("CLDR", "Unicode-3.0"),
]
FOLDERS = ["data/pics/", "data/sounds/", "data/icons/"]
DEP5 = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"


def paragraphs(text):
    """Each paragraph as a dict of field name to value (continuation lines kept)."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line.strip()
            elif ":" in line:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
            else:
                raise SystemExit(f"FAIL: not a field or a continuation: {line!r}")
        result.append(fields)
    return result


def licence_names(expression):
    return {name for name in re.split(r"\s+(?:and|or)\s+|,\s*", expression) if name}


def main(path):
    header, *rest = paragraphs(open(path, encoding="utf-8").read())
    failures = []
    if not header.get("Format", "").startswith(DEP5):
        failures.append("the first paragraph does not name the DEP-5 format")
    files = [p for p in rest if "Files" in p]
    # Stand-alone licence paragraphs: a name and the text below it.
    defined = {p["License"].split("\n")[0] for p in rest
               if "Files" not in p and "\n" in p.get("License", "")}
    for paragraph in files:
        if "Copyright" not in paragraph or "License" not in paragraph:
            failures.append(f"Files: {paragraph['Files']} lacks Copyright or License")
            continue
        first_line, *text = paragraph["License"].split("\n")
        for name in licence_names(first_line):
            if name not in defined and not text:
                failures.append(f"licence {name} (Files: {paragraph['Files']}) has no text")
    for folder in FOLDERS:
        if not any(pattern.startswith(folder) for p in files for pattern in p["Files"].split()):
            failures.append(f"no files paragraph for {folder}")
    for source, licence in SOURCES:
        if not any(source in "\n".join(p.values())
                   and licence in licence_names(p["License"].split("\n")[0]) for p in files):
            failures.append(f"{source} is not credited with {licence}")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    print(f"copyright: {len(files)} files paragraphs, licences {', '.join(sorted(defined))}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
