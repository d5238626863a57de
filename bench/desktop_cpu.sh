#!/usr/bin/env bash
# The desktop program beside its floor, in one pass of the whole-process harness (../shared/perf,
# or $ZURIK_PERF; see its README) on the harness's test game: the program, then
# bench/desktop_floor/floor.cpp (Qt widgets drawing the same pictures, text and flakes in the
# same rectangles at the same times, and nothing else) for the text game at 20 ms a tick and for
# snow, a bare Qt window, and ONScripter on the harness's own copy of the game where Debian's
# onscripter is installed. Each figure of the program is given over the floor's in the same run.
# Reports figures only; on a shared machine read them with machine_busy_pct.
#   bench/desktop_cpu.sh [RUNS]    (ONLY="floor floor-snow" measures only those configurations)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shared="$(cd "${ZURIK_PERF:-$root/../shared/perf}" && pwd)"
runs="${1:-5}"

ZURIK_BUILD_TARGET=zurik "$root/scripts/setup.sh" build >/dev/null
mkdir -p "$root/build/bench-floor"
floor="$root/build/bench-floor/floor"
# shellcheck disable=SC2046  # pkg-config's flags are separate words
g++ -O2 -fPIC -std=c++17 -o "$floor" "$root/bench/desktop_floor/floor.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)

# The harness writes beside itself (its helper, the test game's files, results): a copy of it.
work="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
cp -r "$shared" "$work/perf"
chmod -R u+w "$work/perf"
perf="$work/perf"
mkdir -m 700 "$work/runtime"
cd "$perf"
[ -f zurik/open.scn ] || zurik/make_assets.sh >/dev/null
[ -x baseline/qt_baseline ] || baseline/build.sh >/dev/null

measure() {  # LABEL SCENARIO GAME-FOLDER COMMAND...
  local label=$1 scenario=$2 folder=$3
  shift 3
  [ -n "${ONLY:-}" ] && [[ " $ONLY " != *" $label "* ]] && return
  echo "measuring $label ($(date +%T))" >&2
  ./measure.sh -n "$runs" -w 1 -L "$label" -o "$work/$label" -s "scenarios/$scenario" \
    -C "$folder" -- env XDG_RUNTIME_DIR="$work/runtime" "$@" >"$work/$label.out" 2>&1
}
game="$perf/zurik"
measure program zurik.scn zurik "$root/build/game/zurik" --game "$game" --config "$work/config" \
  --timer-ms 20
measure floor zurik.scn zurik "$floor" text "$game" 20
measure program-snow zurik-snow.scn zurik "$root/build/game/zurik" --game "$game" \
  --config "$work/config" "$game/snow.scn"
measure floor-snow zurik-snow.scn zurik "$floor" snow "$game" 16
measure bare-qt idle.scn zurik "$perf/baseline/qt_baseline" idle
configs=(program floor program-snow floor-snow bare-qt)
if ons="$(dpkg -L onscripter 2>/dev/null | grep -m1 '/onscripter$')"; then
  [ -f ons/0.txt ] || ons/make_assets.sh >/dev/null
  measure onscripter ons.scn ons "$ons" -r "$perf/ons"
  configs+=(onscripter)
fi

value() { [ ! -f "$work/$1/summary.tsv" ] || awk -v m="$2" '$1 == m { print $2 }' "$work/$1/summary.tsv"; }
row() {  # NAME PROGRAM-CONFIG FLOOR-CONFIG METRIC [X-METRIC]
  local p f
  p="$(value "$2" "$4")"
  f="$(value "$3" "$4")"
  if [ -n "${5:-}" ]; then
    p="$(awk -v a="$p" -v b="$(value "$2" "$5")" 'BEGIN { print a + b }')"
    f="$(awk -v a="$f" -v b="$(value "$3" "$5")" 'BEGIN { print a + b }')"
  fi
  awk -v n="$1" -v p="$p" -v f="$f" \
    'BEGIN { printf "%-36s %10.3f %10.3f %8s\n", n, p, f, (f > 0 ? sprintf("%.2fx", p / f) : "-") }'
}
printf '%-36s %10s %10s %8s\n' "median of $runs runs" "program" "floor" "ratio"
row "first picture, ms" program floor startup_content_ms
row "first picture beside a bare Qt window" program bare-qt startup_content_ms
row "peak RSS, MB" program floor peak_rss_mb
row "peak RSS beside a bare Qt window" program bare-qt peak_rss_mb
row "waiting: CPU + X, %" program floor idle_clickwait_cpu_pct_ns idle_clickwait_x_cpu_pct
row "waiting: wake-ups a second" program floor idle_clickwait_wakeups_per_s
row "typing: CPU + X, %" program floor typing_cpu_pct_ns typing_x_cpu_pct
row "snow: CPU + X, %" program-snow floor-snow snow_cpu_pct_ns snow_x_cpu_pct
row "snow: wake-ups a second" program-snow floor-snow snow_wakeups_per_s
row "snow: peak RSS, MB" program-snow floor-snow peak_rss_mb
if [ -e "$work/onscripter" ]; then
  row "waiting beside ONScripter: CPU + X" program onscripter idle_clickwait_cpu_pct_ns idle_clickwait_x_cpu_pct
  row "typing beside ONScripter: CPU + X" program onscripter typing_cpu_pct_ns typing_x_cpu_pct
  row "first picture beside ONScripter" program onscripter startup_content_ms
  row "peak RSS beside ONScripter" program onscripter peak_rss_mb
fi
for config in "${configs[@]}"; do
  printf '%-36s %10s\n' "$config: machine busy, %" "$(value "$config" idle_clickwait_machine_busy_pct)$(value "$config" snow_machine_busy_pct)$(value "$config" idle_machine_busy_pct)"
done
mkdir -p "$root/build/bench-floor/shots"
for config in program floor program-snow floor-snow; do
  for shot in "$work/$config"/*.png; do
    [ -e "$shot" ] && cp "$shot" "$root/build/bench-floor/shots/$config-$(basename "$shot")"
  done
done
echo "screenshots of each phase: $root/build/bench-floor/shots/"
