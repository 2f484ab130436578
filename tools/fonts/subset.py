#!/usr/bin/python3
"""Cuts the staged fonts down to the characters the game writes.

    subset.py --fonts STAGED_FONTS_DIR --out DIR [--texts FILE ...] [--stamp FILE]

Reads the fallback chain (fonts.json) of a folder staged by stage.sh and writes every
font of it to DIR with only the glyphs of the characters found in the texts: by default
the message table (assets/translations/messages.csv, which holds the marble names too),
the language names (translations/languages.cfg), the other configuration files, the scene
files (labels written there; JSON escapes read as the characters they stand for) and the
literal texts check_coverage.py knows, plus printable ASCII. Shaping tables (ligatures, Arabic joining, Devanagari conjuncts,
the per-language forms of the CJK collection) are kept, hinting is dropped. A collection
(.ttc) stays a collection with its faces in the same order, up to the last face the
chain opens, so fonts.json is copied as it is, with the licence files. Files are rewritten only when their content changes;
STAMP is touched when one was (or when it is missing), for a build to relink on it.

Needs fontTools (Debian python3-fonttools), hence the system's interpreter.
"""

import argparse
import glob
import io
import json
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.ttCollection import TTCollection

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
from check_coverage import DEFAULT_EXTRA  # noqa: E402


ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})")


def wanted_characters(text_paths):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars.update(DEFAULT_EXTRA)
    for path in text_paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        chars.update(text)
        chars.update(chr(int(code, 16)) for code in ESCAPE.findall(text))
    # Controls draw nothing; the text renderer never asks for them.
    return sorted(c for c in chars if ord(c) >= 0x20 and not 0x7F <= ord(c) < 0xA0)


def subset_options():
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.desubroutinize = False
    options.drop_tables += ["DSIG"]
    return options


def cut(font, chars):
    subsetter = subset.Subsetter(subset_options())
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    return font


def write_if_changed(path, data):
    """Writes DATA to PATH unless it holds them already; True when it wrote."""
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)
    print(f"cut fonts/{os.path.basename(path)} ({len(data) // 1024} KiB)")
    return True


def cut_file(source, target, chars, face_count):
    """Cuts SOURCE into TARGET; True when TARGET changed."""
    out = io.BytesIO()
    if source.lower().endswith(".ttc"):
        collection = TTCollection(source)
        faces = TTCollection()
        faces.fonts = [cut(face, chars) for face in collection.fonts[:face_count]]
        faces.save(out, shareTables=True)
    else:
        cut(TTFont(source), chars).save(out)
    return write_if_changed(target, out.getvalue())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--fonts", required=True, help="staged fonts folder holding fonts.json")
    parser.add_argument("--out", required=True, help="folder for the cut fonts")
    parser.add_argument("--texts", nargs="*", help="text files whose characters are kept")
    parser.add_argument("--stamp", help="file touched when a cut font changed")
    args = parser.parse_args()
    assets = os.path.join(ROOT, "assets")
    texts = args.texts or [os.path.join(assets, "translations", "messages.csv")]
    texts = texts + sorted(
        glob.glob(os.path.join(assets, "translations", "*.cfg")) +
        glob.glob(os.path.join(assets, "config", "*.cfg")) +
        glob.glob(os.path.join(assets, "scenes", "**", "*.scene"), recursive=True))
    chars = wanted_characters(texts)

    with open(os.path.join(args.fonts, "fonts.json"), encoding="utf-8") as f:
        chain = json.load(f)["fonts"]
    os.makedirs(args.out, exist_ok=True)
    changed = False
    for family in chain:
        # A collection keeps its faces up to the last one the chain opens, in place.
        face_count = 1 + max([family.get("face", 0), *family.get("faces", {}).values()])
        for weight in ("regular", "bold"):
            name = family[weight]
            source = os.path.join(args.fonts, name)
            target = os.path.join(args.out, name)
            # The sources change only with their packages: cut again only then.
            if os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source) \
                    and os.path.getmtime(target) >= max(os.path.getmtime(t) for t in texts + [__file__]):
                continue
            changed |= cut_file(source, target, chars, face_count)
    for extra in ["fonts.json"] + sorted(glob.glob(os.path.join(args.fonts, "LICENSE-*.txt"))):
        source = os.path.join(args.fonts, os.path.basename(extra))
        with open(source, "rb") as f:
            changed |= write_if_changed(os.path.join(args.out, os.path.basename(extra)), f.read())
    if args.stamp and (changed or not os.path.exists(args.stamp)):
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("fonts cut\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
