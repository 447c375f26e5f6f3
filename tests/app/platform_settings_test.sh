#!/usr/bin/env bash
# The runner's phone services: a settings file that makes ads never fill runs to its end, the
# analytics log holds one JSON object per line, a damaged platform.json is set aside and replaced,
# and a bad service option is refused with what it takes.
set -euo pipefail
sniper=$1
check=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/data"
printf '{"ads": {"fill": "never", "loadLatency": 0.1}, "device": {"network": "carrier"}}\n' > "$tmp/data/platform.json"
line=$("$sniper" --headless --data-dir "$tmp/data" --seconds 3)
[[ "$line" =~ ^frames=180\  ]] || { echo "the run did not reach its end: $line"; exit 1; }
grep -q '"fill": "never"' "$tmp/data/platform.json" || { echo "platform.json lost its setting"; exit 1; }
[ ! -e "$tmp/data/platform.json.bad" ] || { echo "a good platform.json was set aside"; exit 1; }

# Every line of the analytics log is one JSON object. The start-up scene sends no events yet; the
# probe line (the form the service writes) keeps the check from passing on a missing file.
printf '{"event":"probe","params":[],"time":0.0}\n' >> "$tmp/data/analytics.log"
"$check" "$tmp/data/analytics.log" event time > /dev/null

# The same through --platform FILE and an option on top.
"$sniper" --headless --data-dir "$tmp/other" --frames 30 --platform "$tmp/data/platform.json" --ads-fill 0.5 > /dev/null
[ ! -e "$tmp/other/platform.json" ] || { echo "--platform FILE still created the data folder's file"; exit 1; }

printf '{"ads": {"fill": 7}}' > "$tmp/data/platform.json"
"$sniper" --headless --data-dir "$tmp/data" --frames 1 > /dev/null 2> "$tmp/err"
grep -q 'platform settings file is damaged' "$tmp/err" || { cat "$tmp/err"; exit 1; }
[ "$(cat "$tmp/data/platform.json.bad")" = '{"ads": {"fill": 7}}' ] || { echo "the damaged file was not kept"; exit 1; }
grep -q '"fill": "always"' "$tmp/data/platform.json" || { echo "defaults not restored"; exit 1; }

if "$sniper" --headless --data-dir "$tmp/data" --frames 1 --ads-fill sometimes 2> "$tmp/err"; then
  echo "a bad --ads-fill was accepted"; exit 1
fi
grep -q -- '--ads-fill takes always, never or a rate' "$tmp/err" || { cat "$tmp/err"; exit 1; }
echo "platform settings ok"
