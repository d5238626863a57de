#!/usr/bin/env bash
# Builds the game for the web browser into build-web/site: the page, its script, the
# WebAssembly, the demo's data and the glyph atlases of its fonts. Installs what is missing from
# Debian's archive first (Emscripten); nothing is downloaded at build time.
#   scripts/web.sh            build
#   scripts/web.sh --serve    build, then serve the page on 127.0.0.1 and print its address
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web"
site="$out/site"

packages=(emscripten python3 timgm6mb-soundfont)
# A node of the machine's own may bring its npm; else Debian's.
command -v npm >/dev/null || packages+=(npm)
"$root/scripts/install-missing.sh" "${packages[@]}"
# Debian's Emscripten runs its JavaScript tools with the node modules Debian ships.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# From the native build: the demo's data, the code page tables and the glyph atlases, all made
# by the desktop's own code.
ZURIK_BUILD_TARGET=web_inputs "$root/scripts/setup.sh" build >/dev/null
mkdir -p "$out/gen" "$site/fonts" "$site/game"
"$root/build/bin/make_cp932_table" >"$out/gen/cp932_table_data.inc.new"
cmp -s "$out/gen/cp932_table_data.inc.new" "$out/gen/cp932_table_data.inc" ||
  mv "$out/gen/cp932_table_data.inc.new" "$out/gen/cp932_table_data.inc"
rm -f "$out/gen/cp932_table_data.inc.new"
# The atlases hold the characters of the demo's translations too; they are made again only when
# their maker or a translation changed.
mapfile -t translations < <(find "$root/demo" -path '*/translations/*' -name '*.po' | sort)
remake_atlases=0
[ -f "$site/fonts/.made" ] || remake_atlases=1
for input in "$root/build/bin/make_glyph_atlases" "${translations[@]}"; do
  if [ "$input" -nt "$site/fonts/.made" ]; then remake_atlases=1; fi
done
if ((remake_atlases)); then
  rm -f "$site"/fonts/*.glyphs
  QT_QPA_PLATFORM=offscreen "$root/build/bin/make_glyph_atlases" "$site/fonts" "${translations[@]}"
  touch "$site/fonts/.made"
fi

if [ ! -f "$out/cmake/build.ninja" ]; then
  emcmake cmake -S "$root" -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZURIK_CP932_TABLE_DIR="$out/gen" >/dev/null
fi
cmake --build "$out/cmake" -j2

# The page: its own files, the two programs, the demo and a list of the files to load.
cp "$root"/platform/web/page/* "$site/"
cp "$out"/cmake/bin/zurik_web.{js,wasm} "$out"/cmake/bin/zurik_web_runner.{js,wasm} "$site/"
rm -rf "$site/game"
mkdir -p "$site/game"
find "$root/build/game" -maxdepth 1 -type f ! -name zurik ! -name '*.so' -exec cp {} "$site/game/" \;
# The demo's translations, listed in translations/files.json by their paths below it.
if [ -d "$root/build/game/translations" ]; then
  cp -r "$root/build/game/translations" "$site/game/"
  (cd "$site/game/translations" && find . -type f -name '*.po' | sed 's|^\./||' | sort |
    python3 -c 'import json,sys; print(json.dumps([l.strip() for l in sys.stdin]))' >files.json)
fi
# The page's sound: FluidSynth compiled for the web (js-synthesizer, at the version the lock file
# pins) and Debian's small General MIDI soundfont, each with its licence.
modules="$out/sound-modules"
mkdir -p "$modules" "$site/sound"
cp "$root"/platform/web/sound-modules/package{,-lock}.json "$modules/"
if [ ! -f "$modules/node_modules/.package-lock.json" ] ||
    ! cmp -s "$modules/package-lock.json" "$modules/.installed-lock.json"; then
  (cd "$modules" && npm ci --no-audit --no-fund --silent --engine-strict=false)
  cp "$modules/package-lock.json" "$modules/.installed-lock.json"
fi
synth="$modules/node_modules/js-synthesizer"
cp "$synth/dist/js-synthesizer.min.js" "$synth/dist/js-synthesizer.worklet.min.js" "$site/sound/"
cp "$synth/externals/libfluidsynth-2.4.6.js" "$site/sound/libfluidsynth.js"
cp "$synth/LICENSE" "$site/sound/LICENSE.js-synthesizer.txt"
cp "$synth/externals/LICENSE.fluidsynth.txt" "$site/sound/"
cp /usr/share/sounds/sf2/TimGM6mb.sf2 "$site/sound/"
cp /usr/share/doc/timgm6mb-soundfont/copyright "$site/sound/COPYING.TimGM6mb.txt"

python3 - "$site" <<'PY'
import json, os, sys
site = sys.argv[1]
for folder in ("game", "fonts"):
    names = sorted(n for n in os.listdir(os.path.join(site, folder))
                   if n != "files.json" and not n.startswith(".")
                   and os.path.isfile(os.path.join(site, folder, n)))
    with open(os.path.join(site, folder, "files.json"), "w") as f:
        json.dump(names, f)
PY
echo "The page is in $site"

if [ "${1:-}" = "--serve" ]; then
  port="${ZURIK_WEB_PORT:-8640}"
  echo "Serving at http://127.0.0.1:$port/ (Ctrl+C ends it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
