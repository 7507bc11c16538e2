#!/usr/bin/env bash
# Starts the game. Without a display it runs the headless demo: the start-up flow, then the cat
# hearing the shipped speech sample and repeating it in the Robot voice into build/cat_repeat.wav.
set -euo pipefail
BUILD=${1:-build}
shift || true
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  "$BUILD/bin/pawvella" --headless --seconds 3
  exec "$BUILD/bin/pawvella" repeat --in assets/sounds/speech_sample.wav --voice Robot --out "$BUILD/cat_repeat.wav"
fi
exec "$BUILD/bin/pawvella" "$@"
