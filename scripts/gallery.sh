#!/usr/bin/env bash
# Draws every scene under assets/scenes in the window, one picture each, into
# BUILD/gallery/GL/<Scene>.png: GL is "core" (desktop OpenGL 3.3, the default) or "es" (OpenGL
# ES 3.0, Mesa held to exactly 3.0). Under a virtual X server when there is no display. Each run
# has a data folder of its own; a scene that fails is named and the others are still drawn.
set -euo pipefail
BUILD=${1:-build}
GL=${2:-core}
FRAMES=${FRAMES:-60}
SIZE=${SIZE:-540x960}
case "$GL" in core | es) ;; *) echo "gallery: GL is core or es, not \"$GL\"" >&2; exit 2 ;; esac
out="$BUILD/gallery/$GL"
mkdir -p "$out"
failed=0
for scene_file in assets/scenes/*.json; do
  scene=$(basename "$scene_file" .json)
  data=$(mktemp -d)
  run=("$BUILD/bin/pawvella" --gl "$GL" --scene "$scene" --seed 1 --size "$SIZE" --frames "$FRAMES"
       --screenshot "$out/$scene.png")
  if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s "-screen 0 1280x1280x24" "${run[@]}"); fi
  if XDG_DATA_HOME="$data" MESA_GLES_VERSION_OVERRIDE=3.0 "${run[@]}" > "$data/log.txt" 2>&1; then
    echo "gallery: $out/$scene.png"
  else
    echo "gallery: $scene could not be drawn:" >&2
    tail -5 "$data/log.txt" >&2
    failed=1
  fi
  rm -rf "$data"
done
exit $failed
