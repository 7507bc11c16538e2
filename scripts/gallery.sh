#!/usr/bin/env bash
# Draws every scene under assets/scenes in the window at three window shapes (portrait phone,
# landscape phone, tablet), and the main menu with each of its panels opened, into
# BUILD/gallery/GL/<shape>/<Scene>.png, with BUILD/gallery/GL/index.html showing them all. GL is
# "core" (desktop OpenGL 3.3, the default) or "es" (OpenGL ES 3.0, Mesa held to exactly 3.0).
# Under a virtual X server when there is no display. Each run has a data folder of its own; a
# picture that fails is named and the others are still drawn.
#   FRAMES=60 SHAPES="portrait:540x960 landscape:960x540 tablet:768x1024" scripts/gallery.sh build core
set -euo pipefail
BUILD=${1:-build}
GL=${2:-core}
FRAMES=${FRAMES:-60}
SHAPES=${SHAPES:-"portrait:540x960 landscape:960x540 tablet:768x1024"}
case "$GL" in core | es) ;; *) echo "gallery: GL is core or es, not \"$GL\"" >&2; exit 2 ;; esac
out="$BUILD/gallery/$GL"
mkdir -p "$out"
scripts=$(mktemp -d)
trap 'rm -rf "$scripts"' EXIT
failed=0

# The main menu's buttons, each opening a panel: picture name and the button's path.
MENU="MenuCanvas/MainPanel/SafeArea"
PANELS=("Voice:$MENU/RightColumn/VoiceButton" "Share:$MENU/RightColumn/ShareButton"
        "Rate:$MENU/RightColumn/RateButton" "More:$MENU/RightColumn/MoreButton"
        "Exit:$MENU/RightColumn/ExitButton" "Walk:$MENU/LeftColumn/WalkButton")
for panel in "${PANELS[@]}"; do
  printf '{ "scene": "MainScene", "events": [ { "frame": 40, "type": "tap", "at": "%s" } ] }\n' \
    "${panel#*:}" > "$scripts/${panel%%:*}.json"
done

# draw <picture> <size> <scene> <frames> [input script]
draw() {
  local picture=$1 size=$2 scene=$3 frames=$4 input=${5:-}
  local data
  data=$(mktemp -d)
  local run=("$BUILD/bin/pawvella" --gl "$GL" --scene "$scene" --seed 1 --size "$size" --frames "$frames"
             --screenshot "$picture")
  if [ -n "$input" ]; then run+=(--input "$input"); fi
  if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s "-screen 0 1280x1280x24" "${run[@]}"); fi
  if XDG_DATA_HOME="$data" MESA_GLES_VERSION_OVERRIDE=3.0 "${run[@]}" > "$data/log.txt" 2>&1; then
    echo "gallery: $picture"
  else
    echo "gallery: $picture could not be drawn:" >&2
    tail -5 "$data/log.txt" >&2
    failed=1
  fi
  rm -rf "$data"
}

# One shape's pictures: every scene, then the main menu with each panel open.
draw_shape() {
  local name=$1 size=$2
  mkdir -p "$out/$name"
  for scene_file in assets/scenes/*.json; do
    draw "$out/$name/$(basename "$scene_file" .json).png" "$size" "$(basename "$scene_file" .json)" "$FRAMES"
  done
  for panel in "${PANELS[@]}"; do
    draw "$out/$name/MainScene-${panel%%:*}.png" "$size" MainScene 80 "$scripts/${panel%%:*}.json"
  done
  [ "$failed" = 0 ]
}

# The shapes are drawn side by side, each under its own virtual display.
pids=()
for shape in $SHAPES; do
  draw_shape "${shape%%:*}" "${shape#*:}" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

index="$out/index.html"
{
  echo "<!doctype html><meta charset=utf-8><title>Gallery ($GL)</title>"
  echo "<style>body{font-family:sans-serif;background:#222;color:#eee}figure{display:inline-block;margin:6px;vertical-align:top}"
  echo "img{max-height:360px;border:1px solid #555}figcaption{font-size:12px}</style>"
  echo "<h1>Every scene, OpenGL $GL</h1>"
  for shape in $SHAPES; do
    name=${shape%%:*}
    echo "<h2>$name (${shape#*:})</h2>"
    for picture in "$out/$name"/*.png; do
      [ -e "$picture" ] || continue
      file="$name/$(basename "$picture")"
      echo "<figure><a href=\"$file\"><img src=\"$file\"></a><figcaption>$(basename "$picture" .png)</figcaption></figure>"
    done
  done
} > "$index"
echo "gallery: $index"
exit $failed
