#!/usr/bin/env sh
# Installs what is missing, builds everything with warnings as errors and runs the
# whole test suite. The exit code is the suite's.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci -j "$(nproc)"
