#!/usr/bin/env bash
# The props fixture scene through the real program (sniper --headless --scene) on a fresh data
# folder with tests/data/props/chain-and-escape.input: the shot sets off the first barrel, the
# chain and the trap's kill box follow, the target escapes and the loss is saved. Pins the frame
# count and the state hash: a hash that moves means some behaviour changed; find which, then re-pin
# and say so in the commit.
set -euo pipefail
sniper=$1
save_tool=$2
data=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

line=$("$sniper" --headless --data-dir "$tmp/data" --seconds 12 --scene "$data/props/props_test.scene.json" \
  --input "$data/props/chain-and-escape.input" 2> "$tmp/stderr")
echo "$line"
[ "${line%% *}" = "frames=720" ] || { echo "frames moved: $line"; exit 1; }
[ "${line##*hash=}" = "4ce58310636e02d3" ] || { echo "state hash moved: $line"; exit 1; }
if grep -q "\[error\]" "$tmp/stderr"; then grep "\[error\]" "$tmp/stderr"; exit 1; fi

events=$(grep -o '"event":"[a-z_]*"' "$tmp/data/analytics.log" | cut -d'"' -f4 | tr '\n' ' ')
[ "$events" = "main_window level_start " ] || { echo "analytics: $events"; exit 1; }
grep -q '"name":"level_name","value":"props_test"' <(head -1 "$tmp/data/analytics.log") ||
  { echo "main_window does not name props_test"; exit 1; }

"$save_tool" dump "$tmp/data/sniper_relase" > "$tmp/save.json"
grep -q '"timeToDamageHeroHelp": 0.6' "$tmp/save.json" || { echo "the escape loss is not in the save"; exit 1; }
echo "props runs ok"
