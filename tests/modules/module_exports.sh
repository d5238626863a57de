#!/usr/bin/env bash
# A module of the program's own exports only its entry, and carries none of the code it must not
# (named by patterns of symbols, demangled). Usage: module_exports.sh MODULE ENTRY [PATTERN...]
set -euo pipefail
module="$1"
entry="$2"
shift 2
exported="$(nm -D --defined-only --format=just-symbols "$module")"
if [ "$exported" != "$entry" ]; then
  echo "$module exports, instead of $entry alone:" >&2
  echo "$exported" | head -40 >&2
  exit 1
fi
status=0
for pattern in "$@"; do
  if found="$(nm -C "$module" | grep -E -- "$pattern")"; then
    echo "$module carries what it must not ($pattern):" >&2
    echo "$found" | head -20 >&2
    status=1
  fi
done
exit $status
