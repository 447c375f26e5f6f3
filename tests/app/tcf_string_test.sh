#!/usr/bin/env bash
# The TC string the real program writes after a granted form, decoded by the IAB Tech Lab's
# reference decoder: --now and --language reach it as the answer's day at 00:00 UTC and a
# language the framework knows, TCF 2.3 from 2026-02-28 on and TCF 2.2 before.
# Exit 77 (skipped) without the decoder, unless CI is set.
set -euo pipefail
sniper=$1
node=$2
decoder=$3
decode=$4
input=$5
if [ ! -x "$node" ] || [ ! -e "$decoder/node_modules/@iabtechlabtcf/core/package.json" ]; then
  echo "the reference TC string decoder is not installed in $decoder: configure again where the npm registry is reachable"
  case "${CI:-}" in "" | false | 0) exit 77 ;; *) exit 1 ;; esac
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# now language: the decoded string's fields as "name=value" words.
decoded() {
  local dir="$tmp/$1"
  "$sniper" --headless --data-dir "$dir" --input "$input" --seconds 8 --consent-region eea --consent-form granted \
    --now "$1" --language "$2" > /dev/null 2> "$dir.err"
  "$node" -e 'console.log(require(process.argv[1]).IABTCF_TCString.string)' "$dir/default_shared_prefs.json" |
    "$node" "$decode" "$decoder" |
    "$node" -e 'let s = ""; process.stdin.on("data", (d) => (s += d)).on("end", () => {
      const d = JSON.parse(s);
      console.log(d.error ? "error=" + d.error : ["created", "lastUpdated", "policyVersion", "consentLanguage", "segments"]
        .map((k) => k + "=" + d[k]).join(" "));
    });'
}
expect() {
  local got
  got=$(decoded "$1" "$2")
  [ "$got" = "$3" ] || { echo "--now $1 --language $2: got '$got', want '$3'"; exit 1; }
}

expect 2026-03-01T10:00:00Z xx-YY \
  "created=1772323200000 lastUpdated=1772323200000 policyVersion=5 consentLanguage=EN segments=core,vendorsDisclosed,publisherTC"
expect 2026-02-27T23:30:00Z de-AT \
  "created=1772150400000 lastUpdated=1772150400000 policyVersion=4 consentLanguage=DE segments=core"
echo "tc string ok"
