#!/usr/bin/env bash
# The desktop window under Xvfb with Mesa's software renderer: the fixture scene (a box, a sphere,
# a canvas text and a half-filled canvas image) drawn to a PNG whose pixels are checked coarsely;
# the same hash as the headless run; a scripted mouse press on a canvas button reaches its
# listener (the button hides the image). Exit 77 (skipped) only when xvfb-run is missing.
set -euo pipefail
sniper=$1
check=$2
content=$3
if ! command -v xvfb-run > /dev/null; then
  echo "SKIPPED: xvfb-run is not installed (scripts/deps installs xvfb and xauth)"; exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1
# Under the sanitizers the leak check stays off for the window only: Mesa's driver, loaded and
# unloaded at run time, leaves a few allocations that name no module of ours.
window() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$sniper" --content "$content" --mute "$@"
}
fail() { echo "FAIL: $*"; exit 1; }

line=$(window --data-dir "$tmp/w" --frames 30 --screenshot "$tmp/shot.png")
echo "window:   $line"
head=$("$sniper" --headless --content "$content" --data-dir "$tmp/h" --frames 30)
echo "headless: $head"
[ "${line##*hash=}" = "${head##*hash=}" ] || fail "the window and the headless run gave different hashes"

near() {  # near X Y R G B TOL: the pixel is within TOL of the colour
  read -r r g b < <("$check" "$tmp/$shot" at "$1" "$2")
  for pair in "$r:$3" "$g:$4" "$b:$5"; do
    local d=$(( ${pair%%:*} - ${pair##*:} )); d=${d#-}
    [ "$d" -le "$6" ] || fail "$shot pixel ($1, $2) is $r $g $b, expected about $3 $4 $5"
  done
}
shot=shot.png
near 20 20 26 26 77 3                 # clear colour where nothing is
near 520 940 26 26 77 3
r=($("$check" "$tmp/$shot" at 140 350)); [ "${r[0]}" -gt 180 ] && [ "${r[1]}" -lt 60 ] || fail "no red box at (140, 350): ${r[*]}"
g=($("$check" "$tmp/$shot" at 395 330)); [ "${g[1]}" -gt 120 ] && [ "${g[0]}" -lt 80 ] || fail "no green sphere at (395, 330): ${g[*]}"
near 120 760 255 255 255 2            # the image's filled half (white)
near 420 760 26 26 77 3               # its empty half: the clear colour
yellow=$("$check" "$tmp/$shot" count 70 550 470 650 255 230 51 40)
[ "$yellow" -gt 500 ] || fail "only $yellow text pixels inside the text's rectangle"
outside=$("$check" "$tmp/$shot" count 0 440 540 540 255 230 51 40)
[ "$outside" -eq 0 ] || fail "$outside text pixels outside the text's rectangle"

# The button is 200 x 80 at the top centre: (270, 860) from the bottom left.
printf '0.20 mouse down 270 860\n0.25 mouse up 270 860\n' > "$tmp/click.input"
window --data-dir "$tmp/c" --frames 30 --input "$tmp/click.input" --screenshot "$tmp/click.png" > /dev/null
shot=click.png
near 120 760 26 26 77 3               # the listener hid the image
near 270 100 51 102 255 12            # the button is still there (tinted by its state)
echo "desktop ok"
