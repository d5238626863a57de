#!/usr/bin/env bash
# Installs what the project needs from Debian's archive (only what is missing), then configures
# and builds into the given build folder. Usage: scripts/setup.sh BUILD_DIR [cmake options...]
# ZURIK_BUILD_TARGET names one target to build instead of all of them.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libgl-dev qt6-translations-l10n libfontconfig-dev
  libsdl2-mixer-dev libfluidsynth-dev fluid-soundfont-gm libsndfile1-dev libasound2-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core
  # The Unicode Character Database: the tables of line breaking and grapheme clusters.
  unicode-data
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  libspeechd-dev
  # The game's CD from a drive or a disc image, and the tools the tests make images with.
  libcdio-dev libcdio-paranoia-dev genisoimage
  # The Debian package and its checks: library dependencies, lintian, the desktop entry, the
  # AppStream file, the manual page.
  dpkg-dev lintian desktop-file-utils appstream man-db groff-base
  # The fuzz targets (scripts/fuzz.sh): clang with its libFuzzer and sanitizer runtimes.
  clang libclang-rt-14-dev
)

"$(dirname "$0")/install-missing.sh" "${packages[@]}"
# Room in the compiler cache for the four builds (normal, sanitizers, fuzzing, web) at once.
ccache --max-size=20G >/dev/null

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
case "$build" in /*) ;; *) build="$root/$build" ;; esac
if [ ! -f "$build/build.ninja" ] || [ $# -gt 0 ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
cmake --build "$build" ${ZURIK_BUILD_TARGET:+--target "$ZURIK_BUILD_TARGET"}
