#!/bin/sh
# Copies the UI fonts from Debian's installed font packages into DEST/fonts/ and writes
# DEST/fonts/fonts.json, the fallback chain the text renderer walks for each glyph.
# Files are copied only when they differ, so re-running it is cheap.
#
#   stage.sh DEST
#
# The chain covers every script of the shipped languages: Latin, Greek and Cyrillic
# (Noto Sans), Arabic (Noto Sans Arabic), Devanagari (Noto Sans Devanagari), Han, kana and
# Hangul (Noto Sans CJK, a collection: "faces" gives the face index to use per locale), and
# DejaVu Sans last for stray symbols. Each package's copyright file (the font licences)
# is staged beside the fonts as LICENSE-<package>.txt.
set -eu

if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "usage: stage.sh DEST" >&2
  exit 2
fi
out="$1/fonts"

# One line per family in fallback order:
#   package|regular file|bold file|scripts (JSON list)|extra JSON members
FAMILIES='fonts-noto-core|NotoSans-Regular.ttf|NotoSans-Bold.ttf|["Latin","Greek","Cyrillic"]|
fonts-noto-core|NotoSansArabic-Regular.ttf|NotoSansArabic-Bold.ttf|["Arabic"]|
fonts-noto-core|NotoSansDevanagari-Regular.ttf|NotoSansDevanagari-Bold.ttf|["Devanagari"]|
fonts-noto-cjk|NotoSansCJK-Regular.ttc|NotoSansCJK-Bold.ttc|["Han","Hiragana","Katakana","Hangul"]|"face": 0, "faces": {"ja": 0, "ko": 1, "zh": 2}
fonts-dejavu-core|DejaVuSans.ttf|DejaVuSans-Bold.ttf|["Latin","Greek","Cyrillic","Symbols"]|'

# Prints the installed path of FILE from PACKAGE, or fails with a clear message.
font_path() {
  if ! dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; then
    echo "stage.sh: font package $1 is not installed (apt-get install $1, or run tools/install-deps.sh)" >&2
    return 1
  fi
  found=$(dpkg -L "$1" | grep "/$2\$" | head -n 1)
  if [ -z "$found" ] || [ ! -f "$found" ]; then
    echo "stage.sh: package $1 has no file $2" >&2
    return 1
  fi
  echo "$found"
}

# Copies SOURCE to DEST/fonts/NAME unless an identical copy is already there.
stage_file() {
  if ! cmp -s "$1" "$out/$2"; then
    cp "$1" "$out/$2.tmp"
    mv "$out/$2.tmp" "$out/$2"
    echo "staged fonts/$2"
  fi
}

mkdir -p "$out"
manifest="$out/fonts.json.tmp"
{
  echo '{'
  echo '  "fonts": ['
} >"$manifest"

first=1
printf '%s\n' "$FAMILIES" | while IFS='|' read -r package regular bold scripts extra; do
  src_regular=$(font_path "$package" "$regular") || exit 1
  src_bold=$(font_path "$package" "$bold") || exit 1
  stage_file "$src_regular" "$regular"
  stage_file "$src_bold" "$bold"
  # The package's copyright file carries the font licence; it travels with the fonts.
  stage_file "/usr/share/doc/$package/copyright" "LICENSE-$package.txt"
  [ $first -eq 1 ] || echo '    },' >>"$manifest"
  first=0
  {
    echo '    {'
    printf '      "regular": "%s",\n' "$regular"
    printf '      "bold": "%s",\n' "$bold"
    printf '      "package": "%s",\n' "$package"
    if [ -n "$extra" ]; then
      printf '      "scripts": %s,\n' "$scripts"
      printf '      %s\n' "$extra"
    else
      printf '      "scripts": %s\n' "$scripts"
    fi
  } >>"$manifest"
done || { rm -f "$manifest"; exit 1; }

{
  echo '    }'
  echo '  ]'
  echo '}'
} >>"$manifest"

if cmp -s "$manifest" "$out/fonts.json"; then
  rm -f "$manifest"
else
  mv "$manifest" "$out/fonts.json"
  echo "staged fonts/fonts.json"
fi
