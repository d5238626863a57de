#!/usr/bin/env bash
# Sets everything up and runs the whole test suite through CTest.
#   scripts/test.sh             normal build (build/)
#   scripts/test.sh --sanitize  AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  opts=(-DZURIK_SANITIZE=ON -DZURIK_WERROR=ON -DZURIK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  # Qt and fontconfig keep their caches until the process ends; those are not our leaks.
  export ASAN_OPTIONS=detect_leaks=0
  # The long run (label "long") takes about a minute a round under the sanitizers, four to
  # five in all; it runs in the normal build, as does the check of the Debian package (label
  # "package"), which the sanitizer build does not make.
  skip=(-LE "long|package")
else
  dir=build
  opts=(-DZURIK_WERROR=ON)
  skip=()
fi
"$root/scripts/setup.sh" "$dir" "${opts[@]}"
ctest --test-dir "$root/$dir" --output-on-failure -j"$(nproc)" "${skip[@]}"
