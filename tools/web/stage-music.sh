#!/usr/bin/env sh
# Encodes the packaged music again for the page, at Vorbis quality 0 (about
# 64 kb/s): what a phone downloads shrinks by some 2 MB.
#
#   stage-music.sh PACKAGED_MUSIC_DIR OUT_DIR
#
# Each stream keeps a fixed serial (from its position in the sorted list), so
# the same input always gives the same bytes.
set -eu
src=$1
out=$2
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
serial=7200
for track in $(cd "$src" && ls -- *.ogg | sort); do
  serial=$((serial + 1))
  oggdec -Q -o "$work/track.wav" "$src/$track"
  oggenc -Q -q 0 -s "$serial" -o "$out/$track" "$work/track.wav"
done
