#!/usr/bin/env bash
# The save inspector: dump and load are inverse (every member, nulls and dictionaries included),
# new writes the new-player record, rewrite keeps a file byte for byte, and damaged or missing
# input fails with a message and status 1 without touching the output.
set -euo pipefail
tool=$1
data=$2   # tests/data/nrbf
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" new "$tmp/new"
cmp -s "$tmp/new" "$data/save_new.bin" || fail "new does not write the new-player record"

for seed in save_new save_full; do
  "$tool" rewrite "$data/$seed.bin" "$tmp/$seed.again"
  cmp -s "$tmp/$seed.again" "$data/$seed.bin" || fail "rewrite changed $seed"
  "$tool" dump "$data/$seed.bin" > "$tmp/$seed.json"
  "$tool" load "$tmp/$seed.json" "$tmp/$seed.loaded"
  cmp -s "$tmp/$seed.loaded" "$data/$seed.bin" || fail "dump then load changed $seed"
done

# Members in file order, nested records and lists inline, non-ASCII text as UTF-8.
head -c 200 "$tmp/save_full.json" | tr -d ' \n' | grep -q '^{"moneyGold":1234,"money":987654,"moneyNew":3,' \
  || fail "dump does not start with the first members in order"
grep -q '"LevelArchiveSendAndrois"' "$tmp/save_full.json" || fail "dump lacks the dictionaries"
grep -q 'Кривая пуля 2' "$tmp/save_full.json" || fail "dump lacks the non-ASCII text"
grep -q '"_data": \[' "$tmp/save_full.json" || fail "dump lacks the int array inline"

# Damage: a clear message naming the file, status 1, and no output file written.
head -c 700 "$data/save_full.bin" > "$tmp/cut"
printf 'not a save at all' > "$tmp/noise"
for bad in cut noise missing; do
  set +e
  "$tool" dump "$tmp/$bad" > /dev/null 2> "$tmp/err"; rc_dump=$?
  "$tool" rewrite "$tmp/$bad" "$tmp/out-$bad" 2> /dev/null; rc_rewrite=$?
  set -e
  [ "$rc_dump" -eq 1 ] || fail "dump of $bad gave status $rc_dump"
  [ "$rc_rewrite" -eq 1 ] || fail "rewrite of $bad gave status $rc_rewrite"
  grep -q "^sniper-save: .*$bad" "$tmp/err" || { cat "$tmp/err"; fail "no message naming $bad"; }
  [ ! -e "$tmp/out-$bad" ] || fail "rewrite of $bad wrote an output"
done
grep -q "is not a readable save" <("$tool" dump "$tmp/cut" 2>&1 || true) || fail "damage not described"

printf '{"money": "lots"}' > "$tmp/bad.json"
cp "$data/save_full.bin" "$tmp/keep"
if "$tool" load "$tmp/bad.json" "$tmp/keep" 2> "$tmp/err"; then fail "a mistyped member was loaded"; fi
grep -q "is not a save in JSON" "$tmp/err" || { cat "$tmp/err"; fail "bad JSON not described"; }
cmp -s "$tmp/keep" "$data/save_full.bin" || fail "a failed load touched the old file"

# load is strict: what the loose game reader would drop or bend is an error naming the member.
for case in '{"monyGold": 1}|monyGold' '{"money": 1, "money": 2}|money' '{"timeToDamageHeroHelp": 1e39}|timeToDamageHeroHelp' \
            '{"LevelArchiveSendAndrois": {"5": true, "5": false}}|LevelArchiveSendAndrois'; do
  printf '%s' "${case%|*}" > "$tmp/strict.json"
  if "$tool" load "$tmp/strict.json" "$tmp/keep" 2> "$tmp/err"; then fail "load took ${case%|*}"; fi
  grep -q "${case#*|}" "$tmp/err" || { cat "$tmp/err"; fail "load did not name ${case#*|}"; }
done
cmp -s "$tmp/keep" "$data/save_full.bin" || fail "a refused load touched the old file"

# The arcade record loads from its own JSON, and dump then load keeps it byte for byte.
printf '{"Wood": 5, "FirstLoad": false, "ToolsOpen": [1]}' > "$tmp/arcade.json"
"$tool" load "$tmp/arcade.json" "$tmp/arcede_relase"
"$tool" dump "$tmp/arcede_relase" > "$tmp/arcade.dump"
grep -q '"Wood": 5' "$tmp/arcade.dump" || fail "the arcade load lost a member"
grep -q '"HeroUpgrade": \[\]' "$tmp/arcade.dump" || fail "the arcade load did not fill the defaults"
"$tool" load "$tmp/arcade.dump" "$tmp/arcade.again"
cmp -s "$tmp/arcade.again" "$tmp/arcede_relase" || fail "arcade dump then load changed the file"

set +e; "$tool" frobnicate > /dev/null 2>&1; rc=$?; set -e
[ "$rc" -eq 2 ] || fail "unknown command gave status $rc"
echo "save inspector ok"
