#!/usr/bin/env sh
# Installs what is missing, builds the game (Release) and starts it.
# Arguments go to the game binary, e.g. ./run.sh race --seed 1
#
#   ./run.sh web [PORT]   builds the browser build and serves the page on
#                         127.0.0.1 (port 8080 unless given), printing its address
set -eu
cd "$(dirname "$0")"
if [ "${1:-}" = "web" ]; then
  tools/install-deps.sh --web
  tools/web/build.sh
  exec node tools/web/serve.js --port "${2:-8080}"
fi
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quandrel -j "$(nproc)"
exec build/quandrel "$@"
