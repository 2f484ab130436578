#!/usr/bin/env python3
"""Writes the course scenes from their geometry.

Usage: make_scenes.py OUT_DIR [HEADER]

HEADER (src/game/CourseNodes.h in the tree) receives the node paths and
collision bits of these scenes for the C++ (see course_header.py).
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

import course_header  # noqa: E402
from course import common, map_template, start_area  # noqa: E402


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
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    out = sys.argv[1]
    # (namespace, scene file, scene, module), as the header names them.
    scenes = [("mixer", "scenes/mixer.scene", start_area.mixer_scene(), start_area),
              ("map_template", "scenes/map_template.scene", map_template.map_scene(),
               map_template)]
    for track in track_modules():
        folder = f"scenes/tracks/{track.TRACK_ID}"
        scenes.append((f"track_{track.TRACK_ID}", f"{folder}/track.scene", track.scene(), track))
        write(out, f"{folder}/icon.svg", track.icon_svg())
    for _, scene_file, scene, _ in scenes:
        write(out, scene_file, scene_text(scene))
    if len(sys.argv) == 3:
        with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as f:
            f.write(course_header.header_text(common, scenes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
