#!/bin/sh
# Builds the browser build into build-web/: the libraries once (tools/web/build-deps.sh,
# cached outside the tree), then the game as a page (build-web/page/quandrel.html)
# and as a node program for the command-line modes (build-web/quandrel.js).
# Jobs: $QUANDREL_JOBS, else nproc.
set -eu
cd "$(dirname "$0")/../.."
QUANDREL_WEB_DEPS=$(tools/web/build-deps.sh | tail -n 1)
export QUANDREL_WEB_DEPS
cmake --preset web >/dev/null
cmake --build --preset web -j "${QUANDREL_JOBS:-$(nproc)}"
