#!/usr/bin/env bash
# Regenerates the marble catalogue: tools/data/marbles.json, every flag texture
# (assets/textures/flags/{rect,round}), every marble scene (assets/scenes/countries,
# assets/scenes/states) and the contact sheets (docs/contact-sheets).
#
#   tools/flags/build.sh          write into the repository
#   tools/flags/build.sh --check  build into a temporary folder and report whether
#                                 the committed files are current (exit 1 if not)
#
# Needs Node.js with npm (the flag and name sets are npm packages pinned in
# package-lock.json), python3, rsvg-convert (Debian librsvg2-bin) and montage
# (Debian imagemagick).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

for tool in node npm python3 rsvg-convert montage; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 2; }
done

# The packages, exactly as locked; reinstalled only when the lockfile changed.
if ! cmp -s "$here/package-lock.json" "$here/node_modules/.quandrel-lock" 2>/dev/null; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$here/node_modules/.quandrel-lock"
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
if [ "$check" -eq 1 ]; then out="$tmp/out"; else out="$repo"; fi
work="$tmp/work"
mkdir -p "$out/tools/data" "$work"

node "$here/gen_marbles.js" "$out/tools/data/marbles.json"
python3 "$here/draw_flags.py" "$work/own"
node "$here/prepare_svgs.js" "$out/tools/data/marbles.json" "$work/svg" "$work/own"

# Start from empty output folders so that no stale file survives.
assets="$out/assets"
rm -rf "$assets/textures/flags" "$assets/scenes/countries" "$assets/scenes/states"
mkdir -p "$assets/textures/flags/rect" "$assets/textures/flags/round"

jobs="$(nproc 2>/dev/null || echo 2)"
# Each job line is "svg png width height"; the assets folder comes first as $0.
(cd "$work/svg" && xargs -P "$jobs" -n 4 sh -c \
  'rsvg-convert -w "$3" -h "$4" -o "$0/$2" "$1"' "$assets" < jobs.txt) || {
  echo "rendering failed" >&2; exit 1; }

node "$here/gen_scenes.js" "$out/tools/data/marbles.json" "$repo/tools/marbles/layout.json" "$assets"

"$here/contact_sheets.sh" "$out/tools/data/marbles.json" "$assets/textures/flags" \
  "$out/docs/contact-sheets"

if [ "$check" -eq 0 ]; then
  echo "catalogue rebuilt: $(ls "$assets/scenes/countries" | wc -l) countries," \
    "$(find "$assets/scenes/states" -name '*.scene' | wc -l) subdivisions"
  exit 0
fi

stale=0
for p in tools/data/marbles.json assets/textures/flags assets/scenes/countries \
         assets/scenes/states docs/contact-sheets; do
  if ! diff -rq "$out/$p" "$repo/$p" >"$tmp/diff.txt" 2>&1; then
    stale=1
    sed 's|'"$out"'/|built: |; s|'"$repo"'/|committed: |' "$tmp/diff.txt" | head -20
  fi
done
if [ "$stale" -eq 1 ]; then
  echo "the committed catalogue is out of date: run tools/flags/build.sh" >&2
  exit 1
fi
echo "the committed catalogue is current"
