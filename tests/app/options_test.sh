#!/usr/bin/env bash
# Bad options are refused before the game starts: exit 2 and a message naming the option, one row
# per case. A remote-configuration value that is not UTF-8 runs to the end, and a copy of the
# program outside the checkout still finds this build's content.
set -euo pipefail
sniper=$1
accept=$2  # presses the first start's GDPR accept button, so the tracking services start
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
touch "$tmp/file"
mkdir -p "$tmp/empty"

# arguments | what the message says
rows=(
  "--seconds nan|--seconds needs a number of seconds from 0 to"
  "--seconds inf|--seconds needs a number of seconds from 0 to"
  "--seconds 1e30|--seconds needs a number of seconds from 0 to"
  "--seconds -1|--seconds needs a number of seconds from 0 to"
  "--frames 1e30|--frames needs a whole number from 0 to"
  "--frames 2.5|--frames needs a whole number from 0 to"
  "--frames nan|--frames needs a whole number from 0 to"
  "--now 1969-12-31T23:59:59Z|--now needs a time from 1970-01-01T00:00:00Z to 2187-10-05T00:00:00Z"
  "--now 2188-01-01T00:00:00Z|--now needs a time from 1970-01-01T00:00:00Z to 2187-10-05T00:00:00Z"
  "--now yesterday|--now needs a date and time"
  "--data-dir $tmp/file|--data-dir \"$tmp/file\" is a file; name a folder"
  "--data-dir $tmp/file/save|--data-dir \"$tmp/file/save\" cannot be made: \"$tmp/file\" is a file"
  "--content $tmp/empty|--content \"$tmp/empty\" holds no build.json"
  "--network wifi|--network needs none, carrier or lan"
  "--ads-fill sometimes|--ads-fill takes always, never or a rate"
  "--frames 1 --seconds 1|give --frames or --seconds, not both"
)
failed=0
for row in "${rows[@]}"; do
  args=${row%%|*}
  want=${row#*|}
  set +e
  # A row's own --data-dir comes later and wins; a run that wrongly starts writes in $tmp only.
  # shellcheck disable=SC2086
  "$sniper" --headless --data-dir "$tmp/run" $args > /dev/null 2> "$tmp/err"
  rc=$?
  set -e
  if [ "$rc" -ne 2 ] || ! grep -qF -- "$want" "$tmp/err"; then
    echo "FAILED: sniper --headless $args: exit $rc, wanted 2 and '$want'; said:"; cat "$tmp/err"
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1

# Outside text that is not UTF-8 runs on and reaches the remote-configuration cache as U+FFFD.
line=$("$sniper" --headless --data-dir "$tmp/latin1" --seconds 8 --input "$accept" \
  --remote-config "greeting=caf$(printf '\351')" 2> /dev/null)
[[ "$line" =~ ^frames=480\  ]] || { echo "a remote value that is not UTF-8 stopped the run: $line"; exit 1; }
grep -qF "\"greeting\": \"caf$(printf '\357\277\275')\"" "$tmp/latin1/remote_config.json" ||
  { echo "the remote value was not cached with U+FFFD"; cat "$tmp/latin1/remote_config.json"; exit 1; }

# A copy of the program elsewhere, started elsewhere, finds the content this build recorded.
cp "$sniper" "$tmp/sniper"
line=$(cd / && env -u SNIPER_SOURCE_DIR "$tmp/sniper" --headless --data-dir "$tmp/copy" --frames 2 2> "$tmp/err") ||
  { cat "$tmp/err"; exit 1; }
[[ "$line" =~ ^frames=2\  ]] || { echo "the copied program did not run: $line"; exit 1; }
echo "options ok"
