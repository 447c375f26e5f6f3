#!/usr/bin/env bash
# Runs a test program in a real window under Xvfb with Mesa's software renderer.
# Exit 77 (skipped) only when xvfb-run is missing.
set -euo pipefail
if ! command -v xvfb-run > /dev/null; then
  echo "SKIPPED: xvfb-run is not installed (scripts/deps installs xvfb and xauth)"; exit 77
fi
export LIBGL_ALWAYS_SOFTWARE=1
# Mesa's driver, loaded and unloaded at run time, leaves a few allocations that name no module of
# ours: the leak check stays off under the sanitizers.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
