#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan in
# build-fuzz/, then fuzzes each for SECONDS (default 60) from its seeds and past
# findings. A new finding is saved as fuzz/findings/TARGET/crash-*, where the
# tests' seed replay picks it up, and makes this script fail.
# Usage: fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(archive image z3u)

"$root/scripts/install-deps.sh" --tests
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DNT_FUZZ=ON -DNT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz-}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for target in "${targets[@]}"; do
  seeds="$root/fuzz/corpus/$target" findings="$root/fuzz/findings/$target"
  mkdir -p "$work/$target" "$findings"
  # A slow input is only a finding when it runs into the timeout: under the
  # sanitizers a large picture alone can take seconds on a busy machine.
  options=(-max_total_time="$seconds" -timeout=30 -report_slow_units=30 -print_final_stats=1 -artifact_prefix="$findings/")
  [[ -f "$root/fuzz/$target.dict" ]] && options+=(-dict="$root/fuzz/$target.dict")
  echo "fuzzing $target for $seconds s" >&2
  # New inputs go to the scratch folder; the seeds and findings are only read.
  if ! "$build/fuzz-$target" "${options[@]}" "$work/$target" "$seeds" "$findings" >"$work/$target.log" 2>&1; then
    failed+=("$target")
    tail -n 60 "$work/$target.log" >&2
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)|cov: ' "$work/$target.log" | tail -n 4 >&2 || true
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzzing found inputs that fail: ${failed[*]} (saved in fuzz/findings/)" >&2
  exit 1
fi
