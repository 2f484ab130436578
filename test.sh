#!/usr/bin/env sh
# Installs what is missing, builds everything with warnings as errors and runs the
# whole test suite; then builds it again with AddressSanitizer and UBSan and runs
# it once more; then, where clang is installed, fuzzes the settings reader and
# the race history reader for 30 s each from their seed corpora; then builds the browser build and runs its tests
# (the page played in Chromium, what a phone meets around it, the node build's race
# against the native one).
# The exit code is the first failure's.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh --web
jobs="$(nproc)"

# The browser tests' driver (playwright-core, pinned in tests/web/package-lock.json)
# runs on Node 18 or newer; Debian 12's own nodejs is 18.20. Said now, not after
# the builds, in a failing test.
node_major=$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0)
if [ "$node_major" -lt 18 ]; then
  echo "test.sh: the browser tests need Node.js 18 or newer; found $(node --version 2>/dev/null || echo no node) at $(command -v node || echo '(not on PATH)')." >&2
  echo "  Debian 12's nodejs package is enough (tools/install-deps.sh --web installs it)." >&2
  exit 1
fi

# The compiler cache sits beside the browser libraries' cache, outside the clone,
# so that a fresh clone compiles only what no earlier run did. Paths are taken
# relative to the clone, so a clone at another path finds most entries (the test
# files that spell out the clone's asset paths compile again).
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quandrel/ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
if command -v ccache >/dev/null 2>&1; then ccache --zero-stats >/dev/null; fi

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

if command -v clang++ >/dev/null 2>&1; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  # New inputs go to a scratch folder; the committed corpus only seeds the run.
  found="$(mktemp -d)"
  trap 'rm -rf "$found"' EXIT
  build-fuzz/settings_fuzzer -max_total_time=30 -print_final_stats=1 "$found" fuzz/corpus/settings
  mkdir "$found/history"
  build-fuzz/history_fuzzer -max_total_time=30 -print_final_stats=1 "$found/history" fuzz/corpus/history
fi

# The libraries are built once and cached outside the tree (tools/web/build-deps.sh).
web_start=$(date +%s)
QUANDREL_JOBS="$jobs" tools/web/build.sh
node --test tests/web/page.test.js tests/web/phone.test.js tests/web/race.test.js tests/web/clip.test.js
echo "web build and tests: $(($(date +%s) - web_start)) s"
if command -v ccache >/dev/null 2>&1; then ccache --show-stats | grep -Ei '^ *(hits|misses)' || true; fi
