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
# Its icons for app launchers: the window's icon, drawn at the sizes they ask for.
cp "$root/packaging/zurik.svg" "$site/zurik-icon.svg"
if [ ! -f "$site/zurik-icon-512.png" ] ||
    [ "$root/platform/web/tools/make_web_icons.py" -nt "$site/zurik-icon-512.png" ]; then
  python3 "$root/platform/web/tools/make_web_icons.py" "$site" 192 512
fi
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
import hashlib, json, os, sys
site = sys.argv[1]
for folder in ("game", "fonts"):
    names = sorted(n for n in os.listdir(os.path.join(site, folder))
                   if n != "files.json" and not n.startswith(".")
                   and os.path.isfile(os.path.join(site, folder, n)))
    with open(os.path.join(site, folder, "files.json"), "w") as f:
        json.dump(names, f)

# The service worker's list: what every start needs, kept at its install, and what only some
# games fetch (atlases, the MIDI synthesizer and soundfont), kept when fetched; its cache is
# named after the whole of it, so a new build replaces it.
def listed(folder, keep=lambda name: True):
    return sorted(folder + "/" + n for n in os.listdir(os.path.join(site, folder))
                  if not n.startswith(".") and keep(n)
                  and os.path.isfile(os.path.join(site, folder, n)))
at_start = (["index.html", "zurik.css", "zurik.webmanifest", "zurik-icon.svg",
             "zurik-icon-192.png", "zurik-icon-512.png", "zurik_web.js", "zurik_web.wasm",
             "fonts/files.json"] +
            sorted(n for n in os.listdir(site) if n.startswith("zurik-") and n.endswith(".js")
                   and n not in ("zurik-service-worker.js", "zurik-replay.js")) +
            listed("game") +
            (listed("game/translations") + sorted(
                "game/translations/" + n
                for n in json.load(open(os.path.join(site, "game/translations/files.json"))))
             if os.path.isdir(os.path.join(site, "game/translations")) else []))
on_demand = listed("fonts", lambda n: n.endswith(".glyphs")) + listed("sound", lambda n: n.endswith((".js", ".sf2")))
worker_path = os.path.join(site, "zurik-service-worker.js")
worker = open(worker_path).read()
digest = hashlib.sha256(worker.encode())
for name in at_start + on_demand:
    digest.update(name.encode() + b"\0")
    with open(os.path.join(site, name), "rb") as f:
        digest.update(f.read())
build = {"version": digest.hexdigest()[:16], "atStart": at_start, "onDemand": on_demand}
marker = 'const build = { version: "unbuilt", atStart: [], onDemand: [] };'
assert marker in worker
with open(worker_path, "w") as f:
    f.write(worker.replace(marker, "const build = " + json.dumps(build, ensure_ascii=False) + ";"))
PY
echo "The page is in $site"

if [ "${1:-}" = "--serve" ]; then
  port="${ZURIK_WEB_PORT:-8640}"
  echo "Serving at http://127.0.0.1:$port/ (Ctrl+C ends it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
