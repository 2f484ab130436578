#!/usr/bin/env bash
# Draws one contact sheet per marble kind: each marble's disc and rectangle,
# labelled with its code, eight marbles to a row in marbles.json order.
#
# Usage: contact_sheets.sh MARBLES_JSON FLAGS_DIR OUT_DIR
set -euo pipefail
marbles="$1"; flags="$2"; out="$3"
mkdir -p "$out"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -f "$font" ] || font=DejaVu-Sans
rows="$(mktemp -d)"
trap 'rm -rf "$rows"' EXIT
png_opts=(-depth 8 -define png:exclude-chunks=date,time +set date:create +set date:modify)

# montage slows down sharply with many labelled tiles, so each row of eight
# marbles is made on its own, all rows at once, and the rows are stacked.
for kind in country usa can eng; do
  name="$kind"; [ "$kind" = country ] && name=countries
  mkdir -p "$rows/$kind"
  while read -r row codes; do
    args=()
    for code in $codes; do
      args+=(-label "$code" "$flags/round/$code.png" -label "$code" "$flags/rect/$code.png")
    done
    montage -font "$font" -pointsize 11 "${args[@]}" -tile 16x -geometry 56x56+3+3 \
      -background '#9a9a9a' "${png_opts[@]}" "$rows/$kind/$row.png" &
  done < <(node -e '
    const m = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    const codes = m.filter((x) => x.kind === process.argv[2]).map((x) => x.code);
    for (let i = 0; i < codes.length; i += 8) {
      console.log(String(i / 8).padStart(3, "0") + " " + codes.slice(i, i + 8).join(" "));
    }' "$marbles" "$kind")
  wait
  convert -background '#9a9a9a' "$rows/$kind"/*.png -gravity West -append "${png_opts[@]}" \
    "$out/$name.png"
done
