#!/usr/bin/env bash
# The web page's tests in Debian's chromium (headless), driven by puppeteer-core from the npm
# registry at the version tests/web/package-lock.json pins; the browser is Debian's, never a
# downloaded one. Builds the page (scripts/web.sh) and the desktop's reference picture first.
# CI runs it after the main suite when chromium is installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="$root/build-web/site"

packages=(chromium emscripten)
# A node of the machine's own may bring its npm; else Debian's.
command -v npm >/dev/null || packages+=(npm)
"$root/scripts/install-missing.sh" "${packages[@]}"

"$root/scripts/web.sh" >/dev/null
(cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)

# The desktop runner's picture once the demo's title has settled.
ZURIK_BUILD_TARGET=zurik "$root/scripts/setup.sh" build >/dev/null
work="$root/build-web/test"
rm -rf "$work"
mkdir -p "$work/config"
printf 'wait 5000\nshot %s\n' "$work/first.png" >"$work/first.txt"
QT_QPA_PLATFORM=offscreen "$root/build/game/zurik" --headless --game "$root/build/game" \
  --seed 1 --config "$work/config" --input "$work/first.txt" --log "$work/first.jsonl"
# The same in the demo's English, which a browser reading English chooses on the first start.
mkdir -p "$work/config-en"
printf 'wait 5000\nshot %s\n' "$work/first-en.png" >"$work/first-en.txt"
QT_QPA_PLATFORM=offscreen "$root/build/game/zurik" --headless --game "$root/build/game" \
  --seed 1 --config "$work/config-en" --language en --input "$work/first-en.txt" \
  --log "$work/first-en.jsonl"

# The conformance cases replayed in the page: text, choices and the demo's route, a dissolve,
# the bookmark screen, a dialog, the history screen.
cases=(first_frame demo_reading_route effect_pause bookmark_load_and_back name_dialog
  history_open_scroll_close flags_set_and_test)
rm -rf "$site/cases"
for c in "${cases[@]}"; do
  mkdir -p "$site/cases/$c"
  cp -r "$root/tests/e2e/cases/$c/." "$site/cases/$c/"
  (cd "$site/cases/$c" && find . -type f ! -name files.json | sed 's|^\./||' | sort |
    python3 -c 'import json,sys; print(json.dumps([l.strip() for l in sys.stdin]))' >files.json)
done

cd "$root/tests/web"
ZURIK_WEB_SITE="$site" ZURIK_WEB_REFERENCE="$work/first.png" \
  ZURIK_WEB_REFERENCE_EN="$work/first-en.png" ZURIK_WEB_CASES="${cases[*]}" \
  timeout 600 node --test --test-reporter=spec
