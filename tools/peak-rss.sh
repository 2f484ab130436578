#!/usr/bin/env sh
# Peak resident memory of a headless race, as the kernel counts it (VmHWM):
# once when lap N has ended and once at the race's last lap, so that growth
# over a long race shows. Usage: tools/peak-rss.sh N [race options...]
# e.g. tools/peak-rss.sh 10 --marbles all,usa,can,eng --elim 1 --seed 1
# (QUANDREL=path picks another binary than build/quandrel)
set -eu
cd "$(dirname "$0")/.."
lap="$1"
shift
out="$(mktemp)"
"${QUANDREL:-build/quandrel}" race "$@" >"$out" 2>&1 &
pid=$!
at_lap=""
last=""
while kill -0 "$pid" 2>/dev/null; do
  hwm="$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)"
  [ -n "$hwm" ] && last="$hwm"
  if [ -z "$at_lap" ] && grep -q "^lap $lap:" "$out"; then at_lap="$last"; fi
  sleep 0.2
done
wait "$pid" || true
tail -n 1 "$out"
echo "peak RSS after lap $lap: ${at_lap:-?} kB"
echo "peak RSS at the end ($(grep -c '^lap ' "$out") laps): ${last:-?} kB"
rm -f "$out"
