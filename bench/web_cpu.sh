#!/usr/bin/env bash
# The web page's CPU beside the desktop program's, both under a private Xvfb and measured by the
# whole-process harness (../shared/perf, or $ZURIK_PERF; see its README) on its test game:
# waiting for a click, typing a paragraph, waiting at a choice. Debian's chromium shows the page
# (its own window, no browser frame); every one of its processes counts. Beside them, the same
# browser showing two pages laid out as the page is (its style, a menu bar, the canvas placed by
# its scaling): a still canvas, what the browser costs by itself; and the floor, a canvas that
# draws the game's rectangles at the game's times with `putImageData` and does nothing else, what
# any page showing this game must cost. The page's CPU is given as a ratio to the floor's, taken
# in the same run. Reports figures only; on a shared machine read them with machine_busy_pct.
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
# The still page and the floor share the page's layout and its canvas (without `desynchronized`
# the same rectangles cost chromium about half as much again).
layout='<!DOCTYPE html><html><head><meta charset="utf-8"><link rel="stylesheet" href="zurik.css">
</head><body><div id="window"><nav id="menubar"><div class="menu">メニュー</div></nav>
<div id="stage"><canvas id="scene" width="640" height="480"></canvas></div></div>
<div id="tools"><a href="#">ゲームフォルダを開く…</a></div><script src="zurik-scaling.js"></script>
<script>
const canvas = document.getElementById("scene");
const stage = document.getElementById("stage");
new ResizeObserver(() => ZurikScaling.layOut(stage, canvas, { mode: 0, smooth: false })).observe(stage);
const ctx = canvas.getContext("2d", { alpha: false, desynchronized: true });
ctx.fillStyle = "#345";
ctx.fillRect(0, 0, 640, 480);
</script>'
printf '%s</body></html>\n' "$layout" >"$work/site/still.html"
# The game's rectangles and times, as the page presents them on the test game (recorded from
# its present calls): while waiting, the next mark's 27x27 patch at (144,39) every 300 ms;
# typing (from the first click), a 50x28 cell every 16 ms, 25 a row 24 pixels apart, rows 39
# pixels apart, 605 characters of which the first 12 rows lie in the scene (the rest is typed
# below it: a tick without a rectangle); then waiting again.
cat >"$work/site/floor.html" <<PAGE
$layout
<script>
const patch = (w, h, shade) => {
  const p = new ImageData(w, h);
  for (let i = 0; i < p.data.length; i += 4) p.data.set([shade, shade, 255 - shade, 255], i);
  return p;
};
const marks = [patch(27, 27, 40), patch(27, 27, 200)];
const cell = patch(50, 28, 120);
let timer = null;
function wait() {
  let shown = 0;
  timer = setTimeout(function blink() {
    ctx.putImageData(marks[++shown % 2], 144, 39);
    timer = setTimeout(blink, 300);
  }, 300);
}
function type() {
  clearTimeout(timer);
  let n = 0;
  timer = setTimeout(function next() {
    const x = (n % 25) * 24, y = Math.floor(n / 25) * 39;
    if (y < 480) ctx.putImageData(cell, x, y);
    if (++n < 605) timer = setTimeout(next, 16); else wait();
  }, 16);
}
stage.addEventListener("mousedown", type, { once: true });
wait();
</script></body></html>
PAGE
port=$((20000 + RANDOM % 20000))
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/site" >/dev/null 2>&1 &
server=$!

# The harness's steps for the desktop window, moved to the page's canvas: the desktop's menu bar
# is 19 pixels high; in a window 640 pixels wide the page shows the scene unscaled, centred
# between its menu bar (20 pixels) and its tools' line: 58 pixels down.
sed -E 's/^(click|move) ([0-9]+) ([0-9]+)/echo "\1 \2 $((\3 - 19 + 58))"/e' \
  "$perf/scenarios/zurik.scn" >"$work/page.scn"

cd "$perf"
browser() {  # LABEL PAGE
  ./measure.sh -n "$runs" -w 1 -L "$1" -o "$work/$1" -s "$work/page.scn" -- \
    chromium --no-sandbox --test-type --disable-gpu --no-first-run --no-default-browser-check \
    --disable-features=Translate --user-data-dir="$work/profile-$1" --window-size=640,600 \
    --app="http://127.0.0.1:$port/$2" >"$work/$1.out" 2>&1
}
browser page ""
browser floor floor.html
browser still still.html
./measure.sh -n "$runs" -w 1 -L desktop -o "$work/desktop" -s scenarios/zurik.scn -C zurik -- \
  env XDG_RUNTIME_DIR="$work/runtime" "$root/build/game/zurik" --game "$perf/zurik" \
  --config "$work/config" >"$work/desktop.out" 2>&1

configs=(page floor still desktop)
value() { awk -v m="$2" '$1 == m { print $2 }' "$work/$1/summary.tsv"; }
printf '%-32s %10s %10s %10s %10s\n' "median of $runs runs" "page" "floor" "still page" "desktop"
for metric in startup_content_ms idle_clickwait_cpu_pct_ns idle_clickwait_x_cpu_pct \
    idle_clickwait_wakeups_per_s typing_cpu_pct_ns typing_x_cpu_pct typing_wakeups_per_s \
    idle_select_cpu_pct_ns idle_clickwait_machine_busy_pct typing_machine_busy_pct; do
  row=()
  for config in "${configs[@]}"; do row+=("$(value "$config" "$metric")"); done
  printf '%-32s %10s %10s %10s %10s\n' "$metric" "${row[@]}"
done
# CPU and X server together, the page over the floor.
for phase in idle_clickwait typing; do
  awk -v p="$phase" -v a="$(value page "${phase}_cpu_pct_ns")" -v b="$(value page "${phase}_x_cpu_pct")" \
      -v c="$(value floor "${phase}_cpu_pct_ns")" -v d="$(value floor "${phase}_x_cpu_pct")" \
      'BEGIN { if (c + d > 0) printf "%-32s %10.2f\n", p " page/floor", (a + b) / (c + d) }'
done
mkdir -p "$root/build-web/bench"
cp "$work"/page/*.png "$root/build-web/bench/" 2>/dev/null || true
echo "screenshots of the page's phases: $root/build-web/bench/"
