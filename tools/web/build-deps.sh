#!/bin/sh
# Builds the libraries the browser build links (SDL2 and its image, font and mixer
# libraries, FreeType, HarfBuzz, FriBidi, Box2D, nlohmann-json) from Debian's source
# packages with emscripten, once, into a cache outside the source tree:
#
#   ${XDG_CACHE_HOME:-$HOME/.cache}/quandrel/web-deps/<key>/
#     prefix/            headers, static libraries and their CMake packages
#     emscripten.config  a private emscripten configuration ...
#     emcache/           ... over a writable copy of the system's frozen cache
#
# The key hashes this script, the emscripten version and the source versions, so a
# change to any of them builds a new tree (and removes the stale ones); a complete tree
# is reused as it is. Prints the tree's path on its last line.
#
#   build-deps.sh [--print]    --print: only print the path the current key selects
#
# Needs: emscripten, dpkg-dev, cmake, ninja, and a deb-src entry for the sources
# (tools/install-deps.sh --web sets them up). Jobs: $QUANDREL_JOBS, else nproc.
# About 4 minutes with 8 jobs, most of it SDL2's serial configure, which runs
# beside the other libraries.
set -eu

cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/quandrel/web-deps"
jobs="${QUANDREL_JOBS:-$(nproc)}"

# The source packages built below.
PACKAGES="libsdl2 freetype harfbuzz fribidi box2d nlohmann-json3 libsdl2-ttf libsdl2-image
  libsdl2-mixer"

source_version() {
    apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}

versions=""
for name in $PACKAGES; do
    v=$(source_version "$name")
    if [ -z "$v" ]; then
        echo "build-deps.sh: no source package $name (is a deb-src entry for bookworm configured? tools/install-deps.sh --web)" >&2
        exit 1
    fi
    versions="$versions$name=$v
"
done
emver=$(cat /usr/share/emscripten/emscripten-version.txt 2>/dev/null || echo none)
# Box2D's clock is replaced by the game's quiet timer (cmake/box2d/QuietTimer.cpp).
quiet_timer="$(cd "$(dirname "$0")/../.." && pwd)/cmake/box2d/QuietTimer.cpp"
key=$( { cat "$0" "$quiet_timer"; echo "$emver"; printf '%s' "$versions"; } | sha256sum | cut -c1-16)
tree="$cache_root/$key"

if [ "${1:-}" = "--print" ]; then
    echo "$tree"
    exit 0
fi
if [ -f "$tree/COMPLETE" ]; then
    echo "$tree"
    exit 0
fi

# One build at a time: a second run (another clone's test.sh) waits, then
# finds the tree complete.
mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
flock 9
if [ -f "$tree/COMPLETE" ]; then
    echo "$tree"
    exit 0
fi

echo "build-deps.sh: building the web libraries into $tree (key $key)" >&2
started=$(date +%s)
rm -rf "$tree"
mkdir -p "$tree"
work="$tree/work"
prefix="$tree/prefix"
logs="$tree/logs"
mkdir -p "$work" "$prefix" "$logs"

# A private configuration over a writable copy of the system's cache: the packaged
# cache is frozen, and the build adds variants of the system libraries to it.
cp -a /usr/share/emscripten/cache "$tree/emcache"
sed -e 's/^FROZEN_CACHE.*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$tree/emscripten.config"
printf "\nCACHE = '%s'\n" "$tree/emcache" >>"$tree/emscripten.config"
export EM_CONFIG="$tree/emscripten.config"
# Emscripten's own scripts need the system's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
cmake_common="-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$prefix -DCMAKE_PREFIX_PATH=$prefix
 -DCMAKE_FIND_ROOT_PATH=$prefix -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF"

# Unpacks source package NAME (with Debian's patches) into $work/NAME and enters it.
unpack() {
    mkdir -p "$work/download-$1"
    (cd "$work/download-$1" && apt-get source --download-only -qq "$1=$(printf '%s' "$versions" | sed -n "s/^$1=//p")" >/dev/null 2>&1) || {
        echo "build-deps.sh: could not download the source of $1" >&2
        return 1
    }
    dpkg-source --no-check -x "$work/download-$1"/*.dsc "$work/$1" >/dev/null
    cd "$work/$1"
}

# Configures, builds and installs the CMake project in the current folder.
cmake_install() {
    emcmake cmake -S . -B build -G Ninja $cmake_common "$@"
    cmake --build build -j "$jobs"
    cmake --install build
}

build_sdl2() {
    unpack libsdl2
    cmake_install -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
}

build_freetype() {
    unpack freetype
    cmake_install -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_harfbuzz() {
    unpack harfbuzz
    # Single-threaded like the page.
    cmake_install -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF \
        -DHB_HAVE_ICU=OFF -DHB_BUILD_UTILS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON
    # Its CMake package names its headers' folder without the prefix.
    sed -i 's|"/harfbuzz"|"${_IMPORT_PREFIX}/include/harfbuzz"|' \
        "$prefix/lib/cmake/harfbuzz/harfbuzzConfig.cmake"
}

build_fribidi() {
    unpack fribidi
    # Its config.sub does not know the emscripten triple; the tables are pre-generated.
    emconfigure ./configure --host=i686-pc-linux-gnu --prefix="$prefix" \
        --enable-static --disable-shared --disable-docs
    emmake make -j "$jobs" -C lib install
    emmake make install-pkgconfigDATA
}

build_box2d() {
    unpack box2d
    # Its profiling timers off, as the native build has them (cmake/Box2D.cmake).
    cp "$quiet_timer" src/common/b2_timer.cpp
    cmake_install -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_nlohmann() {
    unpack nlohmann-json3
    cmake_install -DJSON_BuildTests=OFF -DJSON_Install=ON
}

build_sdl2_ttf() {
    unpack libsdl2-ttf
    cmake_install -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
}

build_sdl2_image() {
    # Images load through the bundled stb_image and save through the bundled miniz.
    unpack libsdl2-image
    cmake_install -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNG=ON \
        -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
        -DSDL2IMAGE_XV=OFF
}

build_sdl2_mixer() {
    # Ogg Vorbis through the bundled stb_vorbis; WAV is built in.
    unpack libsdl2-mixer
    cmake_install -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF
}

# Runs build function FN with its output in $logs/FN.log; prints the log's end on failure.
run() {
    if ! (set -e; "$1") >"$logs/$1.log" 2>&1; then
        echo "build-deps.sh: $1 failed; the end of $logs/$1.log:" >&2
        tail -n 30 "$logs/$1.log" >&2
        return 1
    fi
    echo "build-deps.sh: $1 done ($(($(date +%s) - started)) s)" >&2
}

# SDL2's configure is long and serial: it runs beside the font, text and physics
# libraries, and the SDL add-ons follow once both are in.
run build_sdl2 &
sdl=$!
others_ok=1
for fn in build_freetype build_harfbuzz build_fribidi build_box2d build_nlohmann; do
    run "$fn" || { others_ok=0; break; }
done
sdl_ok=1
wait "$sdl" || sdl_ok=0
[ "$others_ok" -eq 1 ] && [ "$sdl_ok" -eq 1 ] || exit 1
for fn in build_sdl2_ttf build_sdl2_image build_sdl2_mixer; do
    run "$fn" || exit 1
done

# Every third-party licence beside the libraries.
mkdir -p "$prefix/share/licenses"
for name in $PACKAGES; do
    cp "$work/$name/debian/copyright" "$prefix/share/licenses/$name.copyright"
done
printf '%s' "$versions" >"$tree/VERSIONS"
rm -rf "$work"
# Trees of other keys are stale.
for old in "$cache_root"/*; do  # (the lock file is hidden)
    [ "$old" = "$tree" ] || [ ! -d "$old" ] || rm -rf "$old"
done
touch "$tree/COMPLETE"
echo "build-deps.sh: done in $(($(date +%s) - started)) s" >&2
echo "$tree"
