#!/usr/bin/env sh
# Installs what is missing, builds the game (Release) and starts it.
# Arguments go to the game binary, e.g. ./run.sh race --seed 1
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quandrel -j "$(nproc)"
exec build/quandrel "$@"
