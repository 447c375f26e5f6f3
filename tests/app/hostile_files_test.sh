#!/usr/bin/env bash
# Each file the game reads or writes at a start, with something hostile in its place: a FIFO, a
# folder, 50 MB of brackets, a file it may not read (skipped as root, where the unit tests inject
# the read error) and text that is not UTF-8. Every start runs to its end (no FIFO waited on),
# the log names each file the start reads, and a FIFO, a folder or an unreadable file is still
# there afterwards, never replaced.
# Given the save tool and tests/data, saves a player's edit or a corruption can hold follow as a
# table: each run leaves a sound save and meets no undefined behaviour (under the sanitizers).
set -euo pipefail
sniper=$1
input=$2  # accepts the GDPR window, so the start reaches the tracking services and the level
save_tool=${3:-}
tests_data=${4:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

files="sniper_relase prefs.json platform.json default_shared_prefs.json remote_config.json notifications.json
       analytics.log attribution.log social.log"
kinds="fifo folder brackets notutf8"
[ "$(id -u)" -ne 0 ] && kinds="$kinds unreadable"
head -c 52428800 /dev/zero | tr '\0' '[' > "$tmp/brackets"

failed=0
for file in $files; do
  for kind in $kinds; do
    data="$tmp/$file.$kind"
    mkdir -p "$data"
    case $kind in
      fifo) mkfifo "$data/$file" ;;
      folder) mkdir "$data/$file" ;;
      brackets) ln "$tmp/brackets" "$data/$file" ;;
      notutf8) printf '{"ads": {"network": "\xff"}, "cons": {"string": "\xfe"}}\n' > "$data/$file" ;;
      unreadable) printf '{}' > "$data/$file"; chmod 000 "$data/$file" ;;
    esac
    if ! timeout 60 "$sniper" --headless --network none --data-dir "$data" --input "$input" --seconds 8 > "$data.out" 2> "$data.err"; then
      echo "$file as $kind: the start did not run to its end"; cat "$data.err"; failed=1; continue
    fi
    case $kind in
      fifo) [ -p "$data/$file" ] || { echo "$file as a FIFO was replaced"; failed=1; } ;;
      folder) [ -d "$data/$file" ] || { echo "$file as a folder was replaced"; failed=1; } ;;
      unreadable) [ "$(stat -c %a "$data/$file")" = 0 ] || { echo "$file unreadable was replaced"; failed=1; } ;;
    esac
    # Logs are written, not read: a start may append to a damaged one without a word. An offline
    # start reads no remote values, no schedule and no stored consent answer (it applies none
    # offline); platform_tests put hostile ones to their readers.
    case "$kind:$file" in
      brackets:*.log | notutf8:*.log | *:remote_config.json | *:notifications.json | *:default_shared_prefs.json) continue ;;
    esac
    grep -q "$file" "$data.err" || { echo "$file as $kind: no message names it"; failed=1; }
  done
done

# The record's members | the input the run plays | its seconds | a member of the save it leaves | its value
edited_saves='{"money": 2147483600}|level1-win|26|money|2147483647
{"multiMoney": 1e30}|level1-win|26|money|2147483647
{"currLevel": 0}|first-start|8|currLevel|1
{"currLevel": -5}|first-start|8|currLevel|1'
if [ -n "$save_tool" ]; then
  n=0
  while IFS='|' read -r members play seconds member want; do
    n=$((n + 1))
    data_dir="$tmp/edited.$n"
    mkdir -p "$data_dir"
    printf '%s' "$members" > "$data_dir.json"
    "$save_tool" load "$data_dir.json" "$data_dir/sniper_relase" < /dev/null
    if ! timeout 120 "$sniper" --headless --data-dir "$data_dir" --platform "$tests_data/local-hosts.json" \
        --input "$tests_data/$play.input" --seconds "$seconds" < /dev/null > "$data_dir.out" 2> "$data_dir.err"; then
      echo "$members with $play: the run did not run to its end"; tail -20 "$data_dir.err"; failed=1; continue
    fi
    if grep -q "runtime error" "$data_dir.err"; then
      echo "$members with $play: undefined behaviour"; grep "runtime error" "$data_dir.err"; failed=1
    fi
    got=$("$save_tool" dump "$data_dir/sniper_relase" | python3 -c "import json, sys; print(json.load(sys.stdin)['$member'])")
    [ "$got" = "$want" ] || { echo "$members with $play: $member is $got, not $want"; failed=1; }
  done <<< "$edited_saves"
fi

[ $failed -eq 0 ] && echo "hostile files ok"
exit $failed
