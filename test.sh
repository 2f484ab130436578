#!/usr/bin/env sh
# Installs what is missing, builds everything with warnings as errors and runs the
# whole test suite; then builds it again with AddressSanitizer and UBSan and runs
# it once more; then, where clang is installed, fuzzes the settings reader and
# the race history reader for 30 s each from their seed corpora; then builds the browser build and runs its tests
# (the page played in Chromium, the node build's race against the native one).
# The exit code is the first failure's.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh --web
jobs="$(nproc)"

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
node --test tests/web/page.test.js tests/web/race.test.js
echo "web build and tests: $(($(date +%s) - web_start)) s"
