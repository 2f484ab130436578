#!/usr/bin/env bash
# Peak resident memory of the windowed game, as a player runs it: the main
# menu (10 s), a whole 197-marble race at 1x and the same race at 8x (the
# speed key pressed after a second). Each run prints the renderer the window
# drew with (read from the libraries the process mapped), the game process's
# own peak (VmHWM, sampled every 0.2 s) and /usr/bin/time's figure, which
# also counts a child process (the OpenGL probe) at its own peak.
#
# Usage: tools/window-rss.sh [CASE...]    CASE: menu, race1, race8 (all three
#        by default)
# Environment: SIZES ("1280x720 1920x1080" by default), TRACK (3), SEED (5),
#        QUANDREL (build/quandrel), DISPLAY (without one, an Xvfb of the
#        largest size is started for the runs and stopped after them),
#        SDL_RENDER_DRIVER (e.g. opengl, to measure a renderer by name),
#        OUT (a folder that keeps each run's output and a screenshot).
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${QUANDREL:-build/quandrel}"
sizes="${SIZES:-1280x720 1920x1080}"
track="${TRACK:-3}"
seed="${SEED:-5}"
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(menu race1 race8)
work="$(mktemp -d "${TMPDIR:-/tmp}/window-rss.XXXXXX")"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "window-rss: no DISPLAY and no Xvfb" >&2; exit 2; }
  largest="$(printf '%s\n' $sizes | sort -t x -k1,1n | tail -n 1)"
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${largest}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    break
  done
  [ -n "$xvfb" ] || { echo "window-rss: no free display number" >&2; exit 2; }
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.1; done
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# The renderer a running game drew with, from the libraries it mapped.
renderer_of() {
  local maps="/proc/$1/maps"
  if grep -q 'swrast_dri\|libgallium\|_dri\.so' "$maps" 2>/dev/null; then
    if grep -q 'libLLVM' "$maps"; then echo "opengl (Mesa llvmpipe)"; else echo "opengl (Mesa)"; fi
  elif grep -q 'libGLX\|libEGL\|libGL\.so' "$maps" 2>/dev/null; then
    echo "opengl"
  else
    echo "software"
  fi
}

# run_case NAME W H: one run, one line of results.
run_case() {
  local name="$1" w="$2" h="$3" script="$work/$1.script" out="$work/$1-${2}x$3.txt"
  local shot="${OUT:+$OUT/$1-${2}x$3.png}"
  local -a cmd
  case "$name" in
    menu)
      printf 'wait 300\n%s\nwait 300\nquit\n' "${shot:+shot $shot}" >"$script"
      cmd=(play --data-dir "$work/data-$name-$w" --script "$script")
      mkdir -p "$work/data-$name-$w"
      ;;
    race1 | race8)
      {
        echo "wait 60"
        [ "$name" = race8 ] && echo "key 4"
        [ -n "$shot" ] && printf 'wait 1200\nshot %s\n' "$shot"
      } >"$script"
      cmd=(race --track "$track" --seed "$seed" --window --script "$script")
      ;;
    *)
      echo "window-rss: unknown case '$name' (menu, race1, race8)" >&2
      return 2
      ;;
  esac
  local start end
  start="$(date +%s)"
  /usr/bin/time -v "$bin" "${cmd[@]}" --width "$w" --height "$h" >"$out" 2>&1 &
  local timer=$! pid="" hwm="" renderer="?"
  for _ in $(seq 100); do
    pid="$(pgrep -P "$timer" | head -n 1 || true)"
    [ -n "$pid" ] && break
    sleep 0.05
  done
  local seen=0
  while [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; do
    v="$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)"
    [ -n "$v" ] && hwm="$v"
    # Read once the window has drawn for a while.
    seen=$((seen + 1))
    [ "$seen" = 15 ] && renderer="$(renderer_of "$pid")"
    sleep 0.2
  done
  wait "$timer" || true
  end="$(date +%s)"
  local maxrss
  maxrss="$(awk -F: '/Maximum resident/ {gsub(/ /, "", $2); print $2}' "$out")"
  local laps
  laps="$(grep -c '^lap ' "$out" || true)"
  printf '%-6s %-10s %-24s game_peak_kB=%-7s time_v_max_kB=%-7s laps=%-3s wall_s=%s\n' \
    "$name" "${w}x$h" "$renderer" "${hwm:-?}" "${maxrss:-?}" "$laps" "$((end - start))"
  [ -n "${OUT:-}" ] && cp "$out" "$OUT/$name-${w}x$h.txt"
  return 0
}

[ -n "${OUT:-}" ] && mkdir -p "$OUT"
for size in $sizes; do
  for c in "${cases[@]}"; do
    run_case "$c" "${size%x*}" "${size#*x}"
  done
done
