#!/usr/bin/env bash
# The headless runner: exits 0, prints its summary line, and gives the same state hash for the same
# input twice; a bad input file fails with a message naming its line.
set -euo pipefail
sniper=$1
data=$2
input=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

line1=$("$sniper" --headless --data-dir "$tmp" --frames 120 --input "$input")
line2=$("$sniper" --headless --data-dir "$tmp" --seconds 2 --input "$input")
echo "$line1"
[[ "$line1" =~ ^frames=120\ fps=[0-9]+\ median_ms=[0-9.]+\ p99_ms=[0-9.]+\ hash=[0-9a-f]{16}$ ]] || { echo "bad summary line"; exit 1; }
[ "${line1##*hash=}" = "${line2##*hash=}" ] || { echo "same input gave different hashes"; exit 1; }

printf '0.1 touch 0 press 1 2\n' > "$tmp/bad.input"
if "$sniper" --headless --data-dir "$tmp" --frames 1 --input "$tmp/bad.input" 2> "$tmp/err"; then
  echo "a bad input file was accepted"; exit 1
fi
grep -q "line 1: unknown touch action 'press'" "$tmp/err" || { cat "$tmp/err"; exit 1; }
for bad in "--size 12x960 --frames 1" "--size wide --frames 1" "--screenshot x.png" "--headless --frames 1 --screenshot x.png"; do
  # shellcheck disable=SC2086
  if "$sniper" $bad 2>/dev/null; then echo "the window options took: $bad"; exit 1; fi
done
"$sniper" --headless --data-dir "$tmp" --frames 1 --network none > /dev/null
if "$sniper" --headless --frames 1 --network wifi 2>/dev/null; then echo "a bad --network was accepted"; exit 1; fi
echo "runner ok"
