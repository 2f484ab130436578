#!/usr/bin/env sh
# Installs the Debian packages Quandrel builds and runs with, if any are missing
# (clang and its runtime libraries build the fuzz targets of ./test.sh; strace
# lets a test kill the game at each of its renames; ccache lets a fresh clone
# reuse what an earlier run compiled; FFmpeg's libraries encode the race
# clips, and ffprobe reads them back in the tests).
# As root it runs apt-get; otherwise it prints the one line to run.
#
#   install-deps.sh [--web]
#
# --web adds the browser build: emscripten, Chromium for its tests, the font
# subsetter, a deb-src entry for bookworm (the web libraries are built from
# Debian's sources) and the npm packages of tests/web/.
set -eu
cd "$(dirname "$0")/.."

PACKAGES="build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libfribidi-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev strace
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  ca-certificates openssl ccache
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev ffmpeg"
WEB_PACKAGES="emscripten chromium python3-fonttools vorbis-tools dpkg-dev ninja-build bzip2 xz-utils nodejs npm"
SOURCES=/etc/apt/sources.list.d/quandrel-bookworm-src.sources

web=0
[ "${1:-}" = "--web" ] && web=1
[ "$web" -eq 1 ] && PACKAGES="$PACKAGES $WEB_PACKAGES"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    # NodeSource's nodejs brings npm inside it.
    if [ "$p" = npm ] && command -v npm >/dev/null 2>&1; then continue; fi
    missing="$missing $p"
  fi
done
# The web libraries' sources: a deb-src entry for the release the binaries come from.
need_sources=0
if [ "$web" -eq 1 ] && ! apt-cache showsrc --only-source libsdl2 2>/dev/null | grep -q '^Version:'; then
  need_sources=1
fi

if [ -n "$missing" ] || [ "$need_sources" -eq 1 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages or sources. Run as root:" >&2
    echo "  tools/install-deps.sh${1:+ $1}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  if [ "$need_sources" -eq 1 ]; then
    echo "Adding the deb-src entry $SOURCES"
    uri=$(grep -rhs '^URIs:' /etc/apt/sources.list.d/debian.sources | head -n 1 | awk '{ print $2 }')
    [ -n "$uri" ] || uri=$(grep -hs '^deb ' /etc/apt/sources.list | grep -v security | head -n 1 | awk '{ print $2 }')
    cat >"$SOURCES" <<SRC
Types: deb-src
URIs: $uri
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  fi
  apt-get update -qq
  if [ -n "$missing" ]; then
    echo "Installing:$missing"
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  fi
fi

# The browser tests' npm packages, as the lock file pins them.
if [ "$web" -eq 1 ] && ! cmp -s tests/web/package-lock.json tests/web/node_modules/.installed-lock.json; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error &&
    cp package-lock.json node_modules/.installed-lock.json)
fi

# Box2D's source package, which the build compiles with its profiling timers off
# (cmake/Box2D.cmake); without a deb-src entry the build links the system's libbox2d.
if command -v dpkg-source >/dev/null 2>&1 &&
  apt-cache showsrc --only-source box2d 2>/dev/null | grep -q '^Version:'; then
  tools/box2d/fetch-source.sh >/dev/null ||
    echo "install-deps.sh: no Box2D source; the build links the system's libbox2d" >&2
fi
