#!/usr/bin/env bash
# Starts the game. Without a display the program itself falls back to the headless demo.
set -euo pipefail
BUILD=${1:-build}
shift || true
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  exec "$BUILD/bin/pawvella" --headless --seconds 3
fi
exec "$BUILD/bin/pawvella" "$@"
