#!/usr/bin/env bash
# The debug viewer watching a real run of the show: it must see the client's
# id request, "clear", the application name and the effects' start-up lines.
# usage: netdebug_viewer.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/background_viewer.sh"
cleanup() {
  stop_viewer 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [[ -f $work/viewer.log ]] && cat "$work/viewer.log" >&2; exit 1; }

start_viewer "$work/viewer.log" || fail "the viewer did not start"

cd "$build/run"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/novatundra" --capture "$work/frames" --to 0.1 >/dev/null 2>"$work/show.err" ||
  fail "the show failed: $(cat "$work/show.err")"
grep -q "Can't init Debug Net-mode" "$work/show.err" && fail "the show did not reach the viewer"
stop_viewer || true

for line in " id" " clear" " name nova tundra demo" " print Init Blobback" " print init texture number :3" " print Init Letters"; do
  grep -q -- "$line\$" "$work/viewer.log" || fail "the viewer did not print '$line'"
done
echo "viewer ok"
