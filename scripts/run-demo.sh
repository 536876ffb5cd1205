#!/usr/bin/env bash
# Builds the demo and runs it from its data folder (build/run). Extra arguments
# go to the demo. Without a display, renders a preview offline instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Only what the demo needs: the program and build/run (data.dat and the fonts).
"$root/scripts/build.sh" novatundra data
cd "$root/build/run"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" || $# -gt 0 ]]; then
  exec "$root/build/novatundra" "$@"
fi
preview="$root/build/preview"
mkdir -p "$preview"
echo "No display here: rendering a preview offline instead (contact sheet of key moments)." >&2
"$root/build/novatundra" --sheet "$preview/contact-sheet.png"
echo "Preview written to $preview/contact-sheet.png" >&2
