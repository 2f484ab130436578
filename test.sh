#!/usr/bin/env sh
# Installs what is missing, builds everything with warnings as errors and runs the
# whole test suite; then builds it again with AddressSanitizer and UBSan and runs
# it once more. The exit code is the suites'.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh
jobs="$(nproc)"

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
