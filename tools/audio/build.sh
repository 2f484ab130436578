#!/usr/bin/env sh
# Regenerates the game's music and sound effects from the synthesizer in this
# folder: assets/audio/music/track1..4.ogg and assets/audio/sfx/pop.wav, go.wav.
#
#   tools/audio/build.sh          build the synthesizer, render, encode, write
#   tools/audio/build.sh --check  render into a temporary folder and exit 1 if
#                                 any committed file differs or is missing
#
# Music is encoded with oggenc at a fixed quality and a fixed stream serial
# number, so the same synthesizer output always gives the same bytes.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
dest="$root/assets/audio"
quality=3

# The pipeline's own tools: g++ (build-essential) and oggenc (vorbis-tools).
. "$here/../lib/need.sh"
need g++ g++
need oggenc vorbis-tools

check=0
[ "${1:-}" = "--check" ] && check=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -o "$work/quandrel_synth" \
  "$here/main.cpp" "$here/song.cpp" "$here/instruments.cpp"
mkdir -p "$work/raw"
"$work/quandrel_synth" "$work/raw"

out="$dest"
[ $check -eq 1 ] && out="$work/out"
mkdir -p "$out/music" "$out/sfx"
for i in 1 2 3 4; do
  oggenc -Q -q $quality -s $((7100 + i)) -o "$out/music/track$i.ogg" "$work/raw/track$i.wav"
done
cp "$work/raw/pop.wav" "$work/raw/go.wav" "$out/sfx/"

if [ $check -eq 1 ]; then
  status=0
  for f in music/track1.ogg music/track2.ogg music/track3.ogg music/track4.ogg sfx/pop.wav sfx/go.wav; do
    if ! cmp -s "$out/$f" "$dest/$f"; then
      echo "differs: assets/audio/$f" >&2
      status=1
    fi
  done
  [ $status -eq 0 ] && echo "audio up to date"
  exit $status
fi
echo "wrote assets/audio/music/track1..4.ogg and assets/audio/sfx/pop.wav, go.wav"
