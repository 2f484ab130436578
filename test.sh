#!/usr/bin/env sh
# Installs what is missing, builds everything with warnings as errors and runs the
# whole test suite; then builds it again with AddressSanitizer and UBSan and runs
# it once more; then builds the browser build and runs its tests (the page played
# in Chromium, the node build's race against the native one). The exit code is
# the suites'.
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

# The libraries are built once and cached outside the tree (tools/web/build-deps.sh).
web_start=$(date +%s)
QUANDREL_JOBS="$jobs" tools/web/build.sh
node --test tests/web/page.test.js tests/web/race.test.js
echo "web build and tests: $(($(date +%s) - web_start)) s"
