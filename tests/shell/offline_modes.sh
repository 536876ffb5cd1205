#!/usr/bin/env bash
# The offline modes as a user runs them: an interrupted capture keeps its frames
# and their sound, an earlier capture is refused unless --overwrite (which
# removes exactly its files), a one-second video reads back through ffprobe,
# and mistakes about where to write are refused before anything renders.
# usage: offline_modes.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "${BASH_SOURCE[0]}")/run_folder.sh"
run_folder "$work/run"
cd "$work/run"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
demo() { "$build/novatundra" "$@"; }

# Runs the demo, then reports its exit status and what it printed on standard error.
run() {
  set +e
  err=$(demo "$@" 2>&1 >/dev/null)
  status=$?
  set -e
}
# The WAV's data size in bytes (the 32-bit field at offset 40).
wav_bytes() { od -An -tu4 -j40 -N4 "$1" | tr -d ' '; }

# Interrupted: the frames done stay, the WAV holds exactly their sound
# (1470 stereo 16-bit samples a frame at 30 fps), exit 128 + the signal.
for signal in INT TERM; do
  frames=$work/frames-$signal
  "$build/novatundra" --capture "$frames" --from 90 --to 110 >/dev/null 2>"$work/err" &
  show=$!
  background=("$show")
  for _ in $(seq 300); do
    [[ $(find "$frames" -name 'frame_*.png' 2>/dev/null | wc -l) -ge 5 ]] && break
    sleep 0.1
  done
  kill -"$signal" "$show"
  set +e; wait "$show"; status=$?; set -e
  expected=$((128 + $(kill -l "$signal")))
  [[ $status -eq $expected ]] || fail "SIG$signal: exit $status, not $expected"
  count=$(find "$frames" -name 'frame_*.png' | wc -l)
  [[ $count -ge 5 && $count -lt 601 ]] || fail "SIG$signal: $count frames kept"
  grep -qx "novatundra: interrupted after $count frames" "$work/err" || fail "SIG$signal said: $(cat "$work/err")"
  [[ $(wav_bytes "$frames/soundtrack.wav") -eq $((count * 1470 * 4)) ]] || fail "SIG$signal: the WAV does not match $count frames"
  [[ -z $(find "$frames" -name '*.partial') ]] || fail "SIG$signal left a partial file"
done

# An earlier capture is refused, naming the folder and its frames; --overwrite
# removes exactly that capture and writes the new one.
frames=$work/frames-INT
count=$(find "$frames" -name 'frame_*.png' | wc -l)
echo "mine" > "$frames/notes.txt"
run --capture "$frames" --from 1 --to 1
[[ $status -eq 1 ]] || fail "capture over an earlier one: exit $status"
[[ $err == "novatundra: $frames already holds an earlier capture ($count frames and its soundtrack); add --overwrite to replace it" ]] ||
  fail "capture over an earlier one said: $err"
run --capture "$frames" --from 1 --to 1 --overwrite
[[ $status -eq 0 ]] || fail "--overwrite: exit $status: $err"
[[ $(ls "$frames" | sort | tr '\n' ' ') == "frame_00030.png notes.txt soundtrack.wav " ]] ||
  fail "--overwrite left: $(ls "$frames")"
[[ $(cat "$frames/notes.txt") == mine ]] || fail "--overwrite touched notes.txt"

# A folder named with a trailing slash is made like any other.
run --capture "$work/slashed/" --from 1 --to 1
[[ $status -eq 0 && -f $work/slashed/frame_00030.png ]] || fail "capture into a folder/ : exit $status: $err"

# One second of video: H.264 in yuv420p and AAC, 31 frames at 30 fps, both streams as long as the frames.
run --video "$work/one.mp4" --from 100 --to 101 --size 320x240
[[ $status -eq 0 ]] || fail "--video: exit $status: $err"
probe() { ffprobe -v error -select_streams "$1" -show_entries "$2" -of default=noprint_wrappers=1:nokey=1 "$work/one.mp4"; }
streams=$(ffprobe -v error -show_entries format=nb_streams -of default=noprint_wrappers=1:nokey=1 "$work/one.mp4")
[[ $streams == 2 ]] || fail "the video holds $streams streams"
[[ $(probe v stream=codec_name,width,height,pix_fmt,nb_frames | tr '\n' ' ') == "h264 320 240 yuv420p 31 " ]] ||
  fail "video stream: $(probe v stream=codec_name,width,height,pix_fmt,nb_frames | tr '\n' ' ')"
[[ $(probe a stream=codec_name,sample_rate,channels | tr '\n' ' ') == "aac 44100 2 " ]] || fail "audio stream: $(probe a stream=codec_name,sample_rate,channels)"
awk -v v="$(probe v stream=duration)" -v a="$(probe a stream=duration)" \
  'BEGIN { exit !(v > 1.03 && v < 1.04 && a > 1.0 && a < 1.06) }' || fail "durations: video $(probe v stream=duration), audio $(probe a stream=duration)"
[[ ! -e $work/one.mp4.partial ]] || fail "--video left its partial file"

# Mistakes about where to write: one line naming the path, exit 1, nothing written or rendered.
echo notes > "$work/notes.txt"
mkdir "$work/readonly" && chmod 555 "$work/readonly"
while IFS='|' read -r args expected; do
  read -ra words <<<"$args"
  run "${words[@]}"
  [[ $status -eq 1 && $err == "$expected" ]] || fail "$args: exit $status: $err"
done <<EOT
--capture $work/notes.txt|novatundra: cannot capture into $work/notes.txt: it is a file, not a folder
--capture $work/notes.txt/frames|novatundra: cannot create the folder $work/notes.txt/frames: $work/notes.txt is not a folder
--capture $work/missing/frames|novatundra: cannot create the folder $work/missing/frames: $work/missing does not exist
--capture $work/missing/frames/|novatundra: cannot create the folder $work/missing/frames/: $work/missing does not exist
--sheet $work/missing/sheet.png|novatundra: cannot write $work/missing/sheet.png: $work/missing does not exist
--sheet $work/run|novatundra: cannot write $work/run: it is a folder
--video $work/one.mp4|novatundra: $work/one.mp4 already exists; add --overwrite to replace it
EOT
# A read-only folder refuses writing even to the superuser only where the file system is read-only; skip otherwise.
if ! touch "$work/readonly/probe" 2>/dev/null; then
  run --capture "$work/readonly"
  [[ $status -eq 1 && $err == "novatundra: cannot write into $work/readonly: Permission denied" ]] || fail "read-only folder: exit $status: $err"
fi
# Without ffmpeg on PATH nothing is rendered.
PATH=/nonexistent "$build/novatundra" --video "$work/two.mp4" >/dev/null 2>"$work/err" && fail "--video without ffmpeg succeeded"
[[ $(cat "$work/err") == "novatundra: --video needs the ffmpeg program, which is not on PATH (Debian package ffmpeg)" ]] ||
  fail "--video without ffmpeg said: $(cat "$work/err")"
[[ ! -e $work/two.mp4 && ! -e $work/two.mp4.partial ]] || fail "--video without ffmpeg wrote a file"
echo "offline modes ok"
