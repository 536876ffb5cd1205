#!/usr/bin/env bash
# The scene dumper on the tv.z3u the build packs: list its chunks, take each
# object's mesh out by name, refuse unknown names and damaged files.
# usage: z3udump.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$build/datpack" extract "$build/run/data.dat" tv.z3u
screen_utf8=$'Sk\xc3\xa4rm01'
objects=(ChamferBox01 "$screen_utf8" OilTank01 Speaker1 Sphere01)

# The screen's name is stored in Latin-1 and listed in UTF-8.
LC_ALL=C grep -q $'Sk\xe4rm01' tv.z3u || fail "tv.z3u lacks the Latin-1 name of the screen"
listing=$("$build/z3udump" tv.z3u)
meshes=$(awk '$1 == "MESH" { print $NF }' <<<"$listing" | LC_ALL=C sort)
expected=$(printf '%s\n' "${objects[@]}" | LC_ALL=C sort)
[[ $meshes == "$expected" ]] || fail "mesh chunks listed: $meshes"
grep -qP '^meshes and others\s+6$' <<<"$listing" || fail "node list counts: $listing"

# Each object as the closing scene imports it: an identity index list and one
# "x y z nx ny nz" line with a unit normal per vertex.
firsts=""
for name in "${objects[@]}"; do
  mesh=$("$build/z3udump" tv.z3u --object "$name") || fail "--object $name: $mesh"
  summary=$(awk '
    NR == 1 { if ($1 != "vertices") exit 1; n = $2 }
    NR == 2 { if ($1 != "indices" || $2 != n) exit 1 }
    NR > 2 {
      length2 = $4 * $4 + $5 * $5 + $6 * $6
      if (NF != 6 || length2 < 0.98 || length2 > 1.02) bad++
    }
    END { print n, NR - 2, bad + 0 }' <<<"$mesh") || fail "$name header: $(head -2 <<<"$mesh")"
  read -r count lines bad <<<"$summary"
  [[ $count -gt 0 && $lines -eq $count && $bad -eq 0 ]] ||
    fail "$name: vertices $count, $lines vertex lines, $bad malformed"
  firsts+="$(sed -n 3p <<<"$mesh")"$'\n'
done
# Five names, five different meshes: the name picks the object.
[[ $(sort -u <<<"${firsts%$'\n'}" | wc -l) -eq 5 ]] || fail "objects share a mesh: $firsts"

set +e
out=$("$build/z3udump" tv.z3u --object Nonesuch01); status=$?
set -e
[[ $status -eq 1 && $out == "no object Nonesuch01" ]] || fail "unknown object: exit $status, said: $out"

# Cut inside the screen's mesh: the chunks before the cut are listed, then the
# damage is reported; both commands end with exit 1, not a crash.
head -c 76000 tv.z3u > cut.z3u
for args in "" "--object Sphere01"; do
  set +e
  # shellcheck disable=SC2086
  "$build/z3udump" cut.z3u $args > out.txt 2> err.txt; status=$?
  set -e
  [[ $status -eq 1 ]] || fail "truncated file ($args) exited $status"
  grep -q '^z3udump: Scene chunk at offset [0-9]* runs past the end of its container$' err.txt ||
    fail "truncated file ($args) message: $(cat err.txt)"
  [[ -n $args ]] || grep -qP '^MESH .*ChamferBox01$' out.txt || fail "no listing before the damage"
done
echo "z3udump ok"
