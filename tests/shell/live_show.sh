#!/usr/bin/env bash
# The live show as a viewer meets it: refused at once, before any sound, where
# no display can show it; full screen on a wide display as a 4:3 picture
# between black bars, from a late start; a folder where stat.txt cannot be
# written only warns; a missing archive names the folder it was looked for in.
# usage: live_show.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "${BASH_SOURCE[0]}")/run_folder.sh"
run_folder "$work/run"
cd "$work/run"
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# A display number nothing serves.
free_display() {
  local n=70
  while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
  echo ":$n"
}
nobody=$(free_display)

# No display: one line naming the offline modes, exit 1 within 2 s, nothing written.
offline_hint="render the show offline instead with --video FILE, --capture DIR or --sheet FILE.png"
for env in "SDL_VIDEODRIVER=offscreen DISPLAY=$nobody" "SDL_VIDEODRIVER=dummy DISPLAY=$nobody" "DISPLAY=$nobody"; do
  set +e
  err=$(env $env timeout 2 "$build/novatundra" 2>&1 >/dev/null)
  status=$?
  set -e
  [[ $status -eq 1 ]] || fail "$env: exit $status"
  [[ $(wc -l <<<"$err") -eq 1 && $err == "novatundra: no display could be opened"*"; $offline_hint" ]] || fail "$env said: $err"
done
[[ ! -e stat.txt ]] || fail "a refused run wrote stat.txt"

# The rest needs a display: Xvfb at a 16:9 resolution.
display=$(free_display)
Xvfb "$display" -screen 0 1920x1080x24 -br -nolisten tcp >/dev/null 2>&1 &
background+=($!)
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
export DISPLAY=$display

# Grabs the screen as raw RGB bytes of the rectangle W:H:X:Y, one a line.
grab() { ffmpeg -loglevel error -f x11grab -video_size 1920x1080 -i "$display" -frames:v 1 -vf "crop=$1" -f rawvideo -pix_fmt rgb24 - | od -An -tu1 -v | tr -s ' ' '\n' | sed '/^$/d'; }
# How many different byte values: a drawn scene has a hundred or more, an
# empty or just-mapped window a few.
shades() { grab "$1" | sort -u | wc -l; }

# Full screen from show second 100, the still life: the picture is 1440x1080,
# centred; the 240-pixel bars on either side stay black.
"$build/novatundra" --fullscreen --vsync on --start 100 >/dev/null 2>"$work/err" &
show=$!
background+=("$show")
drawn=
for _ in $(seq 100); do
  [[ $(shades 100:100:910:490) -gt 50 ]] && drawn=1 && break
  sleep 0.2
done
[[ -n $drawn ]] || fail "nothing drawn in the middle of the screen"
for bar in 240:1080:0:0 240:1080:1680:0; do
  [[ $(grab "$bar" | sort -u) == 0 ]] || fail "the bar $bar is not black"
done
[[ $(grab 20:1080:250:0 | sort -u) != 0 ]] || fail "the picture does not reach the left bar"
kill -TERM "$show"
set +e; wait "$show"; status=$?; set -e
[[ $status -eq 0 ]] || fail "SIGTERM ended the full-screen show with $status: $(cat "$work/err")"
[[ -f stat.txt ]] || fail "the full-screen show wrote no stat.txt"

# A folder where stat.txt cannot be written: a warning, and the show still ends well.
run_folder "$work/stuck"
mkdir "$work/stuck/stat.txt"
cd "$work/stuck"
"$build/novatundra" --window 320x240 >/dev/null 2>"$work/err" &
show=$!
background+=("$show")
sleep 3
kill -INT "$show"
set +e; wait "$show"; status=$?; set -e
[[ $status -eq 0 ]] || fail "read-only stat.txt: exit $status"
grep -qx 'novatundra: warning: Cannot open file "stat.txt". Is a directory; the list of data files read is not saved' "$work/err" ||
  fail "read-only stat.txt said: $(cat "$work/err")"

# No archive: the usual message, then where it was looked for.
mkdir "$work/empty" && cd "$work/empty"
set +e
err=$("$build/novatundra" --window 320x240 2>&1 >/dev/null)
status=$?
set -e
[[ $status -eq 1 ]] || fail "missing archive: exit $status"
[[ $(grep -v "Can't init Debug Net-mode" <<<"$err") == $'novatundra: Archive file not found\nnovatundra: data.dat was looked for in '"$work/empty" ]] ||
  fail "missing archive said: $err"
echo "live show ok"
