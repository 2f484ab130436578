#!/usr/bin/env python3
"""Reports every character of the message table that no staged font can draw.

    check_coverage.py [--fonts DIR] [--text EXTRA] [CSV ...]

DIR is a staged fonts folder (holding fonts.json, as written by stage.sh); without it the
fonts are staged into a temporary folder first. CSV defaults to
assets/translations/messages.csv. EXTRA adds literal texts the game draws besides the
table (the credits' link marks, for example). Exit status 1 when a character is uncovered.

Glyph coverage is read with fontTools (Debian python3-fonttools) when it is available,
otherwise from fc-query's character set.
"""

import argparse
import csv
import json
import os
import subprocess
import sys
import tempfile
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_CSV = os.path.join(ROOT, "assets", "translations", "messages.csv")
# Texts drawn outside the message table: the title, the credits' link marks, percentages.
DEFAULT_EXTRA = "QUANDREL Quandrel v1.4 Tessivo » « : % ! - ( ) 0123456789 stndrh"


def coverage_fonttools(path, index):
    from fontTools.ttLib import TTFont

    font = TTFont(path, fontNumber=index, lazy=True)
    return set(font.getBestCmap().keys())


def coverage_fcquery(path, index):
    out = subprocess.run(
        ["fc-query", "--index", str(index), "--format", "%{charset}", path],
        check=True, capture_output=True, text=True).stdout
    points = set()
    for part in out.split():
        low, _, high = part.partition("-")
        points.update(range(int(low, 16), int(high or low, 16) + 1))
    return points


def font_coverage(path, index):
    try:
        return coverage_fonttools(path, index)
    except ImportError:
        return coverage_fcquery(path, index)


def staged_fonts(folder):
    """(file name, face index) pairs of the chain, every weight and CJK face included."""
    with open(os.path.join(folder, "fonts.json"), encoding="utf-8") as f:
        chain = json.load(f)["fonts"]
    faces = []
    for family in chain:
        indices = sorted({family.get("face", 0), *family.get("faces", {}).values()})
        for weight in ("regular", "bold"):
            faces.extend((family[weight], i) for i in indices)
    return faces


def needed_characters(csv_paths, extra):
    """Maps each character to the first (key, locale) that uses it."""
    needed = {}
    for path in csv_paths:
        with open(path, encoding="utf-8", newline="") as f:
            rows = list(csv.reader(f))
        header = rows[0]
        for row in rows[1:]:
            for locale, text in zip(header[1:], row[1:]):
                for ch in text:
                    needed.setdefault(ch, (row[0], locale))
    for ch in extra:
        needed.setdefault(ch, ("(literal)", "-"))
    return needed


def check(folder, csv_paths, extra):
    faces = staged_fonts(folder)
    needed = needed_characters(csv_paths, extra)
    drawn = [ch for ch in needed if unicodedata.category(ch) != "Cc"]
    regular, bold = set(), set()
    for name, index in faces:
        points = font_coverage(os.path.join(folder, name), index)
        (bold if "Bold" in name else regular).update(points)
    # Covered means some face of the chain has the character, in both weights.
    missing = sorted((ch for ch in drawn if ord(ch) not in regular | bold), key=ord)
    one_weight = sorted((ch for ch in drawn if ord(ch) in regular ^ bold), key=ord)
    print(f"{len(needed)} distinct characters checked against {len(faces)} font faces")
    for ch in missing:
        key, locale = needed[ch]
        print(f"  uncovered U+{ord(ch):04X} {unicodedata.name(ch, '?')} ({ch!r}, first in {key} [{locale}])")
    for ch in one_weight:
        key, locale = needed[ch]
        print(f"  only one weight has U+{ord(ch):04X} {unicodedata.name(ch, '?')} (first in {key} [{locale}])")
    if missing or one_weight:
        return 1
    print("every character is covered in regular and bold")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--fonts", help="staged fonts folder holding fonts.json")
    parser.add_argument("--text", default=DEFAULT_EXTRA, help="literal texts to check besides the tables")
    parser.add_argument("csv", nargs="*", default=[DEFAULT_CSV])
    args = parser.parse_args()
    if args.fonts:
        return check(args.fonts, args.csv, args.text)
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["sh", os.path.join(HERE, "stage.sh"), tmp], check=True, stdout=subprocess.DEVNULL)
        return check(os.path.join(tmp, "fonts"), args.csv, args.text)


if __name__ == "__main__":
    sys.exit(main())
