#!/usr/bin/env bash
# --scene FILE: the run starts in that scene file instead of the start-up scene (a fixture scene
# needs no consent flow), a missing file is refused before the start, and a damaged one stops the
# run with the file named.
set -euo pipefail
sniper=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cat > "$tmp/fixture.scene.json" <<'JSON'
{ "objects": [ { "name": "Floor", "position": [0, -1, 0] } ] }
JSON
fixture=$("$sniper" --headless --data-dir "$tmp/a" --frames 30 --scene "$tmp/fixture.scene.json")
again=$("$sniper" --headless --data-dir "$tmp/b" --frames 30 --scene "$tmp/fixture.scene.json")
startup=$("$sniper" --headless --data-dir "$tmp/c" --frames 30)
[[ "$fixture" =~ ^frames=30\  ]] || { echo "bad summary: $fixture"; exit 1; }
[ "${fixture##*hash=}" = "${again##*hash=}" ] || { echo "the same scene gave two hashes"; exit 1; }
[ "${fixture##*hash=}" != "${startup##*hash=}" ] || { echo "--scene ran the start-up scene"; exit 1; }
# The start-up scene's consent flow never ran: nothing of it in the analytics.
if grep -q "01_startgame" "$tmp/a/analytics.log" 2>/dev/null; then echo "the start-up scene ran"; exit 1; fi

if "$sniper" --headless --frames 1 --scene "$tmp/none.scene.json" 2> "$tmp/err"; then
  echo "a missing scene file was accepted"; exit 1
fi
grep -q -- "--scene \"$tmp/none.scene.json\" is no file" "$tmp/err" || { cat "$tmp/err"; exit 1; }

printf '{ "objects": [ { "name": ' > "$tmp/broken.scene.json"
if "$sniper" --headless --data-dir "$tmp/d" --frames 1 --scene "$tmp/broken.scene.json" 2> "$tmp/err"; then
  echo "a damaged scene file was accepted"; exit 1
fi
grep -q "broken.scene.json\" could not be loaded" "$tmp/err" || { cat "$tmp/err"; exit 1; }
echo "scene option ok"
