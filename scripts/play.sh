#!/usr/bin/env bash
# Sets everything up and starts the demo game in its window. Extra arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" build
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: playing the demo headless up to its first wait instead." >&2
  exec "$root/build/game/zurik" --headless --log - "$@"
fi
exec "$root/build/game/zurik" "$@"
