#!/usr/bin/env sh
# The comparison set of a change that must not change a race: seeds 1-5 on
# tracks 1-10, each race's lap lines and final ranking (the summary's wall
# time and speed left out), written to one file. Two runs compare with diff:
#   tools/race-compare.sh before.txt   (on the old build)
#   tools/race-compare.sh after.txt && diff before.txt after.txt
# (QUANDREL=path picks another binary than build/quandrel; JOBS the races
# run at once, nproc by default)
set -eu
cd "$(dirname "$0")/.."
out="$1"
bin="${QUANDREL:-build/quandrel}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for track in 1 2 3 4 5 6 7 8 9 10; do
  for seed in 1 2 3 4 5; do
    echo "$track $seed"
  done
done | xargs -P "${JOBS:-$(nproc)}" -n 2 sh -c '
  "$1" race --track "$3" --seed "$4" 2>&1 | sed "s/ wall_s=.*//" >"$2/t$3-s$4.txt"
' race "$bin" "$work" || true
for track in 1 2 3 4 5 6 7 8 9 10; do
  for seed in 1 2 3 4 5; do
    echo "== track $track seed $seed"
    cat "$work/t$track-s$seed.txt"
  done
done >"$out"
echo "$(grep -c '^lap ' "$out") lap lines of 50 races in $out"
