#!/usr/bin/env bash
# Makes the Debian package from the built tree once and checks it as a user's machine would
# take it: its control data, its files, Debian's own checks (lintian, the desktop entry, the
# AppStream file, the manual page), then installs it into an empty root with dpkg, plays the
# installed demo headless there, and removes it again, leaving nothing behind.
# Usage: package_check.sh BUILD_DIR WORK_DIR VERSION APPSTREAM_ID
set -euo pipefail
build="$1"
work="$2"
version="$3"
appstream_id="$4"

fail() {
  echo "package check: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/zurik_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$work")"

# Control data: names, and dependencies read off the linked libraries (Qt, SDL2_mixer,
# FluidSynth are named nowhere by hand) beside the fonts and the soundfont.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zurik ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
depends="$(field Depends)"
for want in libc6 libqt6widgets6 libqt6gui6 libsdl2-mixer-2.0-0 libfluidsynth3 \
  fonts-ipafont-gothic fonts-ipafont-mincho; do
  [[ ", $depends," == *", $want"[\ ,]* ]] || fail "Depends lacks $want: $depends"
done
[[ "$(field Recommends)" == *fluid-soundfont-gm* ]] || fail "Recommends: $(field Recommends)"

# Contents: everything lies under /usr, nothing of a played demo is shipped.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' >"$work/contents"
for want in /usr/games/zurik "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/zurik/libvorel32.so" /usr/share/zurik/demo/open.scn \
  /usr/share/applications/zurik.desktop /usr/share/icons/hicolor/scalable/apps/zurik.svg \
  /usr/share/man/man6/zurik.6.gz "/usr/share/metainfo/$appstream_id.metainfo.xml" \
  /usr/share/doc/zurik/copyright /usr/share/doc/zurik/changelog.gz; do
  grep -qx "$want" "$work/contents" || fail "the package lacks $want"
done
if grep -v -e '^/usr' -e '^/$' -e '^$' "$work/contents"; then fail "files outside /usr"; fi
if grep -E '\.sav$|QIRSOFT\.INI$' "$work/contents"; then fail "a played game's files"; fi

# Debian's checks. Lintian's warnings are shown; an error fails.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 ||
  { cat "$work/lintian.txt" >&2; fail "lintian reports errors"; }
cat "$work/lintian.txt"

# Installed into an empty root (its dependencies are not there: only the package's own files
# are under test), the program finds its library and plays the installed demo.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --root="$root" --force-depends --force-script-chrootless -i "$deb" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "dpkg could not install the package"; }

desktop-file-validate "$root/usr/share/applications/zurik.desktop" ||
  fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/$appstream_id.metainfo.xml" ||
  fail "the AppStream file is not valid"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/zurik.6.gz" \
  >"$work/manual.txt" 2>"$work/manual.err"
[ ! -s "$work/manual.err" ] || { cat "$work/manual.err" >&2; fail "the manual page has faults"; }
grep -q "zurik $version" "$work/manual.txt" || fail "the manual page is not of version $version"

# The screenshots the AppStream file names are the build's pictures of the demo, 640x480 PNG.
grep -o 'screenshots/[a-z]*\.png' "$root/usr/share/metainfo/$appstream_id.metainfo.xml" |
  sort -u >"$work/screenshots"
[ -s "$work/screenshots" ] || fail "the AppStream file names no screenshot"
while read -r shot; do
  size="$(od -An -tx1 -j12 -N12 "$build/packaging/$shot" 2>/dev/null | tr -d ' \n')"
  [ "$size" = 4948445200000280000001e0 ] || fail "$shot is not a 640x480 picture of the build"
done <"$work/screenshots"

[ "$("$root/usr/games/zurik" --version)" = "zurik $version" ] || fail "--version of the installed program"
printf 'wait 100\n' >"$work/input.txt"
QT_QPA_PLATFORM=offscreen "$root/usr/games/zurik" --headless --seed 1 --config "$work/config" \
  --input "$work/input.txt" --log - >"$work/play.log" 2>"$work/play.err" ||
  { cat "$work/play.err" >&2; fail "the installed program did not play"; }
grep -q '"ev":"line","file":"open.scn","line":1' "$work/play.log" ||
  fail "the installed program did not play the installed demo: $(head -5 "$work/play.log")"

# Removed again, the root holds nothing but dpkg's own records.
dpkg --root="$root" --force-script-chrootless --purge zurik >>"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "dpkg could not remove the package"; }
left="$(find "$root" -path "$root/var/lib/dpkg" -prune -o \( -type f -o -type l \) -print)"
[ -z "$left" ] || fail "left behind after removal: $left"
echo "package check: $deb is good"
