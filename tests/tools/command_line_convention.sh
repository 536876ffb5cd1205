#!/usr/bin/env bash
# One command-line convention across the demo and the tools: --help and
# --version answer on standard output with status 0; an unknown option or a
# wrong number of operands gives one line and the usage on standard error with
# status 2, and nothing else runs; a valued option may be joined to its value
# with "=".
# usage: command_line_convention.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/background_viewer.sh"
cleanup() {
  stop_viewer 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n $version ]] || fail "no project version in $build/CMakeCache.txt"

# run TOOL WORDS...: leaves status, out and err; a benchmark that ran anyway would hit the limit or print more.
run() {
  local tool=$1
  shift
  set +e
  timeout 20 "$build/$tool" "$@" > out.txt 2> err.txt
  status=$?
  set -e
  out=$(cat out.txt)
  err=$(cat err.txt)
}

# expect_mistake CASE LINE HELP: status 2, nothing on standard output, LINE and then the usage HELP on standard error.
expect_mistake() {
  [[ $status -eq 2 ]] || fail "$1: exit $status"
  [[ -z $out ]] || fail "$1 wrote on standard output: $out"
  [[ ${err%%$'\n'*} == "$2" ]] || fail "$1 said: $err"
  [[ ${err#*$'\n'} == "$3" ]] || fail "$1: no usage after the line: $err"
}

# The valued options, each given as --opt=value, then with a value it refuses.
datpack_level() {
  head -c 100000 /dev/zero > zeros.bin
  run datpack create --level=0 stored.dat zeros.bin
  [[ $status -eq 0 ]] || fail "datpack create --level=0: exit $status: $err"
  run datpack create --level 9 small.dat zeros.bin
  [[ $status -eq 0 ]] || fail "datpack create --level 9: exit $status: $err"
  # Level 0 deflates into stored blocks; level 9 squeezes the zeros to almost nothing.
  [[ $(stat -c %s stored.dat) -gt 100000 && $(stat -c %s small.dat) -lt 1000 ]] ||
    fail "--level=0 gave $(stat -c %s stored.dat) bytes, --level 9 $(stat -c %s small.dat)"
  run datpack extract stored.dat ZEROS.BIN --out=got.bin
  [[ $status -eq 0 ]] && cmp -s got.bin zeros.bin || fail "datpack extract --out=FILE: exit $status: $err"
  run datpack create --help
  local help=$out
  run datpack create --level=x bad.dat zeros.bin
  expect_mistake "datpack create --level=x" 'datpack create: --level takes a digit 0-9, not "x"' "$help"
  [[ ! -e bad.dat ]] || fail "datpack create --level=x wrote an archive"
}

z3udump_object() {
  "$build/datpack" extract "$build/run/data.dat" tv.z3u
  run z3udump tv.z3u --object=Sphere01
  local joined=$out
  [[ $status -eq 0 && $joined == vertices* ]] || fail "z3udump --object=Sphere01: exit $status: $err"
  run z3udump tv.z3u --object Sphere01
  [[ $out == "$joined" ]] || fail "z3udump --object=NAME and --object NAME differ"
}

netdebug_viewer_port() {
  local port
  for port in $((20000 + RANDOM % 20000)) $((20000 + RANDOM % 20000)); do
    start_viewer viewer.log --port=$port && break
    grep -q "are taken" viewer.log || fail "netdebug-viewer --port=$port: $(cat viewer.log)"
  done
  [[ -n $viewer ]] || fail "netdebug-viewer found no free ports"
  grep -q "^netdebug-viewer: listening on .*:$port$" viewer.log || fail "netdebug-viewer --port=$port: $(cat viewer.log)"
  stop_viewer || fail "netdebug-viewer ended with $? on SIGINT"
  run netdebug-viewer --help
  local help=$out
  run netdebug-viewer --port=0
  expect_mistake "netdebug-viewer --port=0" 'netdebug-viewer: --port wants a number from 1 to 65533, not "0"' "$help"
}

novatundra_capture() {
  (cd "$build/run" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/novatundra" \
    --capture="$work/frames" --fps=2 --from=1 --to=1 --size=80x60 > "$work/out.txt" 2> "$work/err.txt") ||
    fail "novatundra --capture=DIR ...: $(cat err.txt)"
  # Show second 1 at 2 frames a second is frame 2; the PNG header holds the size.
  [[ $(ls frames) == $'frame_00002.png\nsoundtrack.wav' ]] || fail "novatundra --capture=DIR wrote: $(ls frames)"
  [[ $(od -An -tx1 -j16 -N8 frames/frame_00002.png | tr -d ' \n') == 000000500000003c ]] ||
    fail "novatundra --size=80x60 gave another size"
  run novatundra --help
  local help=$out
  run novatundra --fps=0 --capture=frames
  expect_mistake "novatundra --fps=0" "novatundra: invalid value for --fps: 0" "$help"
}

# tool            | words with a wrong number of operands | the line that refuses them               | valued option check
table='
datpack           |                                       | datpack: missing command                 | datpack_level
imgdump           |                                       | imgdump: missing operand                 |
z3udump           | a.z3u b.z3u                           | z3udump: extra operand b.z3u             | z3udump_object
netdebug-viewer   | x                                     | netdebug-viewer: extra operand x         | netdebug_viewer_port
bench-archive     | a.dat b.dat                           | bench-archive: extra operand b.dat       |
bench-audio       | a.mp3 b.mp3                           | bench-audio: extra operand b.mp3         |
bench-fill        | x                                     | bench-fill: extra operand x              |
novatundra        | x                                     | novatundra: extra operand x              | novatundra_capture
'
trim() {
  local s=$1
  s=${s#"${s%%[![:space:]]*}"}
  printf '%s' "${s%"${s##*[![:space:]]}"}"
}
while IFS='|' read -r tool words line valued; do
  tool=$(trim "$tool")
  [[ -n $tool ]] || continue
  line=$(trim "$line")
  valued=$(trim "$valued")

  run "$tool" --help
  [[ $status -eq 0 && -z $err ]] || fail "$tool --help: exit $status, said: $err"
  [[ $out == "usage: $tool"[$' \n']* ]] || fail "$tool --help printed: $out"
  help=$out

  run "$tool" --version
  [[ $status -eq 0 && -z $err ]] || fail "$tool --version: exit $status, said: $err"
  [[ $out != *$'\n'* && $out == "$tool "* && $out == *" $version" ]] || fail "$tool --version printed: $out"

  run "$tool" --bogus
  expect_mistake "$tool --bogus" "$tool: unknown option --bogus" "$help"

  # shellcheck disable=SC2086
  run "$tool" $words
  expect_mistake "$tool $(trim "$words")" "$line" "$help"

  [[ -z $valued ]] || $valued
done <<<"$table"
echo "command lines ok"
