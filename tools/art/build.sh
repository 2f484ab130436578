#!/usr/bin/env sh
# Regenerates every texture under assets/textures/ (flags excepted) from the
# SVG sources written by make_svgs.py, rendered with rsvg-convert.
#
#   tools/art/build.sh          write the PNGs into assets/textures/
#   tools/art/build.sh --check  render into a temporary folder and exit 1 if
#                               any committed PNG differs or is missing
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
dest="$root/assets/textures"

# The pipeline's own tools: python3 (standard library only) and librsvg2-bin.
. "$here/../lib/need.sh"
need python3 python3
need rsvg-convert librsvg2-bin

check=0
[ "${1:-}" = "--check" ] && check=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/svg"
python3 "$here/make_svgs.py" "$work/svg"

out="$dest"
[ $check -eq 1 ] && out="$work/png"

status=0
while read -r path w h; do
  mkdir -p "$(dirname "$out/$path")"
  rsvg-convert -w "$w" -h "$h" -f png -o "$out/$path" "$work/svg/${path%.png}.svg"
  if [ $check -eq 1 ] && ! cmp -s "$out/$path" "$dest/$path"; then
    echo "differs: assets/textures/$path" >&2
    status=1
  fi
done < "$work/svg/list.txt"

if [ $check -eq 1 ]; then
  [ $status -eq 0 ] && echo "textures up to date"
  exit $status
fi
echo "wrote $(wc -l < "$work/svg/list.txt") textures to assets/textures/"
