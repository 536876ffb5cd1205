# Sourced by the tool tests that keep the debug viewer running in the
# background; needs $build.
#   start_viewer LOG [ARGS...]  starts it with its output in LOG and returns once
#                               it listens; status 1 when it ended instead
#   stop_viewer                 asks it to end as Ctrl-C does; its exit status
viewer=

start_viewer() {
  local log=$1
  shift
  "$build/netdebug-viewer" "$@" > "$log" 2>&1 &
  viewer=$!
  for _ in $(seq 50); do
    grep -q "listening" "$log" && return 0
    kill -0 "$viewer" 2>/dev/null || break
    sleep 0.1
  done
  stop_viewer || true
  return 1
}

stop_viewer() {
  [[ -n $viewer ]] || return 0
  local pid=$viewer
  viewer=
  kill -INT "$pid" 2>/dev/null
  wait "$pid"
}
