#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each one for SECONDS (default
# 60), one after the other, from its seed corpus fuzz/corpus/NAME/. New inputs that reach new
# code are kept in build-fuzz/corpus/NAME/ for the next run; a crash, a hang or a sanitizer
# report stops with the input saved as build-fuzz/artifacts/NAME-*.
#   scripts/fuzz.sh [SECONDS] [NAME...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="$root/build-fuzz"

opts=()
[ -f "$build/build.ninja" ] || opts=(-DZURIK_FUZZ=ON -DZURIK_WERROR=ON -DZURIK_TESTS=OFF
  -DZURIK_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
CC=clang CXX=clang++ ZURIK_BUILD_TARGET=fuzzers "$root/scripts/setup.sh" "$build" "${opts[@]}"

names=("$@")
if ((${#names[@]} == 0)); then
  for program in "$build"/fuzz/fuzz_*; do names+=("${program##*/fuzz_}"); done
fi

# Qt and fontconfig keep caches for the life of the process; those are not leaks of ours.
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/artifacts"
status=0
for name in "${names[@]}"; do
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  dict=()
  [ -f "$root/fuzz/$name.dict" ] && dict=(-dict="$root/fuzz/$name.dict")
  echo "== $name: $seconds s"
  if ! "$build/fuzz/fuzz_$name" "$corpus" "$root/fuzz/corpus/$name" "${dict[@]}" \
      -max_total_time="$seconds" -timeout=30 -detect_leaks=0 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" 2>"$build/$name.log"; then
    tail -n 60 "$build/$name.log"
    status=1
  else
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)" "$build/$name.log" || true
  fi
done
exit "$status"
