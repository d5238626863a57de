#!/usr/bin/env bash
# The web page's CPU beside the desktop program's, both under a private Xvfb and measured by the
# whole-process harness (../shared/perf, or $ZURIK_PERF; see its README) on its test game:
# waiting for a click, typing a paragraph, waiting at a choice. Debian's chromium shows the page
# (its own window, no browser frame); every one of its processes counts. Beside them, the same
# browser showing a still 640x480 canvas: what the browser costs by itself. Reports figures only.
#   bench/web_cpu.sh [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
perf="$(cd "${ZURIK_PERF:-$root/../shared/perf}" && pwd)"
runs="${1:-3}"

"$root/scripts/web.sh" >/dev/null
ZURIK_BUILD_TARGET=zurik "$root/scripts/setup.sh" build >/dev/null
[ -f "$perf/zurik/open.scn" ] || "$perf/zurik/make_assets.sh" >/dev/null

# A copy of the page whose bundled game is the harness's test game.
work="$(mktemp -d)"
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$root/build-web/site" "$work/site"
rm -rf "$work/site/game"
mkdir -p "$work/site/game" "$work/runtime"
chmod 700 "$work/runtime"
cp "$perf"/zurik/{open.scn,bg.bmp,chara.bmp,Mchara.bmp} "$work/site/game/"
python3 -c 'import json, os, sys; d = sys.argv[1]; json.dump(sorted(n for n in os.listdir(d) if n != "files.json"), open(d + "/files.json", "w"))' \
  "$work/site/game"
cat >"$work/site/still.html" <<'PAGE'
<!DOCTYPE html><html><body style="margin:0;background:#202020">
<canvas width="640" height="480" style="margin:29px 8px"></canvas>
<script>document.querySelector("canvas").getContext("2d").fillRect(0, 0, 640, 480);</script>
</body></html>
PAGE
port=$((20000 + RANDOM % 20000))
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/site" >/dev/null 2>&1 &
server=$!

# The harness's steps for the desktop window, moved to the page's canvas: the desktop's menu bar
# is 19 pixels high; the page puts the canvas 8 pixels in and 29 down, under its own menu bar.
sed -E 's/^(click|move) ([0-9]+) ([0-9]+)/echo "\1 $((\2 + 8)) $((\3 - 19 + 29))"/e' \
  "$perf/scenarios/zurik.scn" >"$work/page.scn"

cd "$perf"
browser() {  # LABEL PAGE
  ./measure.sh -n "$runs" -w 1 -L "$1" -o "$work/$1" -s "$work/page.scn" -- \
    chromium --no-sandbox --test-type --disable-gpu --no-first-run --no-default-browser-check \
    --disable-features=Translate --user-data-dir="$work/profile-$1" --window-size=700,600 \
    --app="http://127.0.0.1:$port/$2" >"$work/$1.out" 2>&1
}
browser page ""
browser still still.html
./measure.sh -n "$runs" -w 1 -L desktop -o "$work/desktop" -s scenarios/zurik.scn -C zurik -- \
  env XDG_RUNTIME_DIR="$work/runtime" "$root/build/game/zurik" --game "$perf/zurik" \
  --config "$work/config" >"$work/desktop.out" 2>&1

printf '%-32s %10s %10s %10s\n' "median of $runs runs" "page" "still page" "desktop"
for metric in startup_content_ms idle_clickwait_cpu_pct_ns idle_clickwait_x_cpu_pct \
    idle_clickwait_wakeups_per_s typing_cpu_pct_ns typing_x_cpu_pct idle_select_cpu_pct_ns \
    idle_clickwait_machine_busy_pct; do
  row=()
  for config in page still desktop; do
    row+=("$(awk -v m="$metric" '$1 == m { print $2 }' "$work/$config/summary.tsv")")
  done
  printf '%-32s %10s %10s %10s\n' "$metric" "${row[@]}"
done
mkdir -p "$root/build-web/bench"
cp "$work"/page/*.png "$root/build-web/bench/" 2>/dev/null || true
echo "screenshots of the page's phases: $root/build-web/bench/"
