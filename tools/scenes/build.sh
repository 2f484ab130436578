#!/usr/bin/env sh
# Regenerates the course scenes (mixer, map, tracks) and the track icons from
# the geometry in make_scenes.py, and src/game/CourseNodes.h (the names and
# collision bits of those scenes for the C++); icons are rendered with
# rsvg-convert.
#
#   tools/scenes/build.sh          write into assets/scenes/ and src/game/
#   tools/scenes/build.sh --check  write into a temporary folder and exit 1 if
#                                  any committed file differs or is missing
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
dest="$root/assets"

. "$here/../lib/need.sh"
need python3 python3
need rsvg-convert librsvg2-bin

check=0
[ "${1:-}" = "--check" ] && check=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
header=src/game/CourseNodes.h
python3 "$here/make_scenes.py" "$work/out" "$work/CourseNodes.h"
for svg in "$work"/out/scenes/tracks/*/icon.svg; do
  rsvg-convert -w 300 -h 170 -f png -o "${svg%.svg}.png" "$svg"
  rm "$svg"
done

status=0
files=$(cd "$work/out" && find . -type f | sed 's|^\./||' | sort)
for f in $files; do
  if [ $check -eq 1 ]; then
    if ! cmp -s "$work/out/$f" "$dest/$f"; then
      echo "differs: assets/$f" >&2
      status=1
    fi
  else
    mkdir -p "$(dirname "$dest/$f")"
    cp "$work/out/$f" "$dest/$f"
  fi
done

if [ $check -eq 1 ]; then
  if ! cmp -s "$work/CourseNodes.h" "$root/$header"; then
    echo "differs: $header" >&2
    status=1
  fi
  [ $status -eq 0 ] && echo "scenes up to date"
  exit $status
fi
cp "$work/CourseNodes.h" "$root/$header"
echo "wrote $(echo "$files" | wc -l) course files to assets/ and $header"
