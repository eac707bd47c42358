#!/usr/bin/env bash
# Installs what is missing, builds the release and starts the game.
# With no display it plays a headless match and prints its result.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target stickduel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # A bot match unless told otherwise: a person would only stand there.
  if [ $# -eq 0 ]; then set -- --types 2,2,-1,-1; fi
  exec ./build/release/src/stickduel --headless "$@"
fi
exec ./build/release/src/stickduel "$@"
