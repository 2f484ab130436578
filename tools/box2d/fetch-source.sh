#!/bin/sh
# Unpacks Debian's source package of Box2D (with Debian's patches) where the
# build looks for it, so that the game builds Box2D itself, with its profiling
# timers off (cmake/Box2D.cmake); without it the build links the system's
# libbox2d. Needs dpkg-dev and a deb-src entry (tools/install-deps.sh --web
# adds one). Prints the source tree's path.
#
#   fetch-source.sh [--print]    --print: only print the path
set -eu

root="${XDG_CACHE_HOME:-$HOME/.cache}/quandrel/box2d-source"
version=$(apt-cache showsrc --only-source box2d 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1)
if [ -z "$version" ]; then
    echo "fetch-source.sh: no source package box2d (is a deb-src entry configured? tools/install-deps.sh --web)" >&2
    exit 1
fi
upstream=${version%-*}
tree="$root/box2d-$upstream"
if [ "${1:-}" = "--print" ]; then
    echo "$tree"
    exit 0
fi
if [ -f "$tree/COMPLETE" ]; then
    echo "$tree"
    exit 0
fi
mkdir -p "$root"
download="$root/download"
rm -rf "$download" "$tree"
mkdir -p "$download"
(cd "$download" && apt-get source --download-only -qq "box2d=$version" >/dev/null 2>&1) || {
    echo "fetch-source.sh: could not download the source of box2d $version" >&2
    exit 1
}
dpkg-source --no-check -x "$download"/*.dsc "$tree" >/dev/null
rm -rf "$download"
echo "$version" >"$tree/COMPLETE"
echo "$tree"
