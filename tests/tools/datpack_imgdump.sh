#!/usr/bin/env bash
# The archive and image tools as a data author uses them: pack, list, extract,
# verify, refuse a damaged archive; decode a picture to PNG.
# usage: datpack_imgdump.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir in
printf 'hello archive\n' > in/a.txt
head -c 100000 /dev/zero > in/zeros.bin
: > in/empty.dat

for flags in "" "--store" "--compress-directory" "--store --compress-directory"; do
  # shellcheck disable=SC2086
  "$build/datpack" create $flags pack.dat in/a.txt in/zeros.bin in/empty.dat
  listing=$("$build/datpack" list pack.dat)
  [[ $(wc -l <<<"$listing") -eq 3 ]] || fail "list ($flags): $listing"
  grep -qP '^14\t[0-9a-f]{8}\t(stored|deflated)\ta.txt$' <<<"$listing" || fail "a.txt row ($flags): $listing"
  if [[ $flags == *--store* ]]; then kind=stored; else kind=deflated; fi
  grep -qP "^100000\t[0-9a-f]{8}\t$kind\tzeros.bin$" <<<"$listing" || fail "zeros.bin row ($flags): $listing"
  "$build/datpack" verify pack.dat >/dev/null || fail "verify ($flags)"
  rm -f a.txt
  # Lookup ignores the path and the letter case, as the demo's does.
  "$build/datpack" extract pack.dat 'resources\A.TXT' -o got.txt
  cmp -s got.txt in/a.txt || fail "extract -o ($flags)"
  "$build/datpack" extract pack.dat zeros.bin
  cmp -s zeros.bin in/zeros.bin || fail "extract to the member's name ($flags)"
  rm -f zeros.bin got.txt
done

# One flipped byte anywhere before the trailer: refused with the system's message, exit 1.
cp pack.dat bad.dat
printf '\x55' | dd of=bad.dat bs=1 seek=5 conv=notrunc status=none
set +e
message=$("$build/datpack" verify bad.dat 2>&1); status=$?
set -e
[[ $status -eq 1 ]] || fail "verify of a damaged archive exited $status"
grep -q "The archive file appears to be corrupted" <<<"$message" || fail "damaged archive message: $message"

# Mistakes on the command line: exit 2, before anything is opened. An empty
# archive name would otherwise read as no archive at all.
for words in frobnicate "list ''" "verify ''" "extract '' a.txt" "extract pack.dat"; do
  set +e
  eval "\"\$build/datpack\" $words" >/dev/null 2>&1; status=$?
  set -e
  [[ $status -eq 2 ]] || fail "datpack $words exited $status"
done

# A 2 x 1 uncompressed true-colour TGA, bottom row first: blue then red (stored B, G, R).
printf '\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x01\x00\x18\x00\xff\x00\x00\x00\x00\xff' > two.tga
out=$("$build/imgdump" two.tga two.png)
[[ $out == "2x1 format 3" ]] || fail "imgdump said: $out"
[[ $(head -c 8 two.png | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "imgdump wrote no PNG"

# A folder or a FIFO is no picture: one line naming it, exit 1, nothing allocated or waited for.
mkdir folder && mkfifo fifo
for path in folder fifo; do
  set +e
  message=$(timeout 10 "$build/imgdump" "$path" 2>&1); status=$?
  set -e
  [[ $status -eq 1 ]] || fail "imgdump $path exited $status"
  [[ $message == "imgdump: Couldn't open the file named $path" ]] || fail "imgdump $path said: $message"
done
echo "tools ok"
