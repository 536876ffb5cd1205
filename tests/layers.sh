#!/usr/bin/env bash
# Every #include of a module under src/ must name the module itself or one it
# declares in CMake (the graph the build writes); anything else reaches up or
# sideways in the layers.
# usage: layers.sh SRC_DIR MODULE_GRAPH
set -euo pipefail
src=$1 graph=$2
modules=$(cut -d: -f1 "$graph" | tr '\n' ' ')
broken=0
while IFS=: read -r module allowed; do
  [[ -d $src/$module ]] || { echo "FAIL: $graph names $module, which src/ does not hold" >&2; exit 1; }
  allowed=" $module $allowed "
  while IFS= read -r line; do
    file=${line%%:*}
    included=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"${line#*:}")
    [[ " $modules " == *" $included "* ]] || continue  # not a module: a local or test header
    if [[ $allowed != *" $included "* ]]; then
      echo "FAIL: ${file#"$src"/} includes $included, which $module does not declare" >&2
      broken=1
    fi
  done < <(grep -rnE '^\s*#\s*include\s+"[a-z_]+/' --include='*.h' --include='*.cpp' "$src/$module" | cut -d: -f1,3-)
done <"$graph"
# A folder of src/ that no module builds would go unchecked.
for dir in "$src"/*/; do
  name=$(basename "$dir")
  [[ " $modules " == *" $name "* ]] || { echo "FAIL: src/$name is no module of the graph" >&2; broken=1; }
done
[[ $broken -eq 0 ]] && echo "layers ok"
exit $broken
