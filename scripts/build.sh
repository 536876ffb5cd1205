#!/usr/bin/env bash
# Installs what is missing, then makes the release build in build/.
# Usage: build.sh [TARGET...]; without targets everything is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=()
[[ $# -eq 0 ]] || targets=(--target "$@")
cmake --build "$root/build" -j"$(nproc)" "${targets[@]}"
