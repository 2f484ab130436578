#!/usr/bin/env python3
"""Writes the course scenes from their geometry.

Usage: make_scenes.py OUT_DIR

OUT_DIR receives, laid out as under assets/:
  scenes/mixer.scene            the drum, the funnel and the chute (start area)
  scenes/map_template.scene     the tunnel, its barrier, counters and areas
  scenes/tracks/N/track.scene   each track, from course/trackN.py
  scenes/tracks/N/icon.svg      the track drawn from the same geometry (build.sh
                                renders it to icon.png)

Only the Python standard library is used and every number is rounded, so the
output is byte for byte the same on every machine. World units are pixels,
y down. The start area is world y 0..1080; the map is world y -2160..-1080 and
its nodes are written in map coordinates (world + (0, 2160)).

A track module defines TRACK_ID, scene() (the scene file's object) and
icon_svg() (a 300 x 170 picture; course.common.icon_from_scene draws one from
the scene's own drawings).
"""

import glob
import importlib
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from course import map_template, start_area  # noqa: E402


def track_modules():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "course")
    names = [os.path.basename(p)[:-3] for p in glob.glob(os.path.join(here, "track*.py"))]
    modules = [importlib.import_module("course." + n) for n in names]
    return sorted(modules, key=lambda m: int(m.TRACK_ID))


def write(out_dir, rel, text):
    path = os.path.join(out_dir, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def scene_text(scene):
    return json.dumps(scene, indent=1) + "\n"


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = sys.argv[1]
    write(out, "scenes/mixer.scene", scene_text(start_area.mixer_scene()))
    write(out, "scenes/map_template.scene", scene_text(map_template.map_scene()))
    for track in track_modules():
        folder = f"scenes/tracks/{track.TRACK_ID}"
        write(out, f"{folder}/track.scene", scene_text(track.scene()))
        write(out, f"{folder}/icon.svg", track.icon_svg())
    return 0


if __name__ == "__main__":
    sys.exit(main())
