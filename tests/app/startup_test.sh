#!/usr/bin/env bash
# The start-up road through the real program: a first start waits at the GDPR window without
# input; with the scripted accept it reaches the saved level within 8 s, sending the four technical
# steps with first_start 1 and writing the save; the next start sends first_start 0.
set -euo pipefail
sniper=$1
input=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# "step_name first_start" of each technical event in the log, one per line.
steps() {
  grep '"event":"technical"' "$1" |
    sed -E 's/.*"name":"step_name","value":"([^"]*)"\},\{"name":"first_start","value":"([^"]*)".*/\1 \2/'
}
expect() {
  local got
  got=$(steps "$1" | tr '\n' ' ')
  [ "$got" = "$2" ] || { echo "technical steps: got '$got', want '$2'"; exit 1; }
}

"$sniper" --headless --data-dir "$tmp/waiting" --seconds 8 > /dev/null 2> "$tmp/waiting.err"
expect "$tmp/waiting/analytics.log" "01_startgame 1 "
[ ! -e "$tmp/waiting/sniper_relase" ] || { echo "a save was written before consent"; exit 1; }

"$sniper" --headless --data-dir "$tmp/d" --input "$input" --seconds 8 > /dev/null 2> "$tmp/first.err"
expect "$tmp/d/analytics.log" "01_startgame 1 02_startquillon 1 03_startloadlevel 1 04_endloadlevel 1 "
grep '"event":"technical"' "$tmp/d/analytics.log" | grep -vq '"level_count".*"soft_balance".*"playtime"' &&
  { echo "a technical step without the common parameters"; exit 1; }
[ -s "$tmp/d/sniper_relase" ] || { echo "no save after the first start"; exit 1; }

: > "$tmp/d/analytics.log"
"$sniper" --headless --data-dir "$tmp/d" --seconds 8 > /dev/null 2> "$tmp/next.err"
expect "$tmp/d/analytics.log" "01_startgame 0 02_startquillon 0 03_startloadlevel 0 04_endloadlevel 0 "
echo "start-up ok"
