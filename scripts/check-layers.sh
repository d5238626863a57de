#!/usr/bin/env bash
# Fails on any #include in src/ that runs upward against the layer order below, or that reaches
# outside src/ (the platforms and the graphics library are built on the core, never under it).
# Usage: scripts/check-layers.sh [SRC_DIR]
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

# Bottom to top: a folder may include its own headers and those of folders before it.
layers=(base unicode port kernel settings script translation language text flow effects sound
  bookmarks liner display dialogs help comforts game extraction check)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

status=0
cd "$src"
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  line="${rest%%:*}"
  target="$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${rest#*:}")"
  from="${file%%/*}"
  to="${target%%/*}"
  [[ "$target" == */* ]] || continue  # a header beside the file
  if [[ -z "${rank[$from]+x}" ]]; then
    echo "src/$file: folder '$from' is not in the layer order of scripts/check-layers.sh"
    status=1
  elif [[ -z "${rank[$to]+x}" ]]; then
    echo "src/$file:$line: includes \"$target\", outside the core"
    status=1
  elif ((rank[$to] > rank[$from])); then
    echo "src/$file:$line: includes \"$target\": $to lies above $from"
    status=1
  fi
done < <(grep -rnE '^\s*#\s*include "' --include='*.h' --include='*.cpp' . | sed 's#^\./##')
if ((status == 0)); then echo "layers: no include runs upward"; fi
exit $status
