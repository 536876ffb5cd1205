# Sourced by the tests that run the demo as a user does; needs $build.
# Makes $work, a scratch folder removed at exit, and a data folder for the demo
# (`run_folder DIR`: data.dat and the fonts linked in, so stat.txt lands there
# rather than in the build). Background processes whose pids are added to
# $background are ended at exit too.
work=$(mktemp -d)
background=()
cleanup() {
  for pid in "${background[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run_folder() {
  mkdir -p "$1"
  ln -s "$build"/run/data.dat "$build"/run/*.ttf "$1/"
}
