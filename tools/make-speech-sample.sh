#!/bin/sh
# Writes assets/sounds/speech_sample.wav: two short spoken phrases with quiet around them, mono,
# 11025 Hz, 16-bit, for the headless repeat demo and its tests. Needs espeak-ng and sox. Every
# sox step runs without dither (-D), so that a rerun writes the same file.
#   tools/make-speech-sample.sh [output.wav]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/assets/sounds/speech_sample.wav"}
rate=11025

for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null 2>&1 || { echo "make-speech-sample: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each phrase at a steady voice and speed, trimmed of espeak's own silence.
speak() {
    espeak-ng -v en-us -s 150 -p 55 -a 110 -w "$work/raw.wav" "$1"
    sox -D "$work/raw.wav" -r "$rate" -c 1 -b 16 "$work/$2.wav" silence 1 0.01 1% reverse silence 1 0.01 1% reverse
}
speak "Hello kitty, how are you today?" first
speak "Say it again!" second

# A quiet room first (the cat greets the player and needs a moment before it listens); between the phrases a pause
# long enough for the cat to repeat the first one and listen again (it does not listen while it
# talks); a quiet tail so that the second utterance ends as well.
sox -D -n -r "$rate" -c 1 -b 16 "$work/lead.wav" trim 0 3.0
sox -D -n -r "$rate" -c 1 -b 16 "$work/gap.wav" trim 0 5.0
sox -D -n -r "$rate" -c 1 -b 16 "$work/tail.wav" trim 0 1.5
mkdir -p "$(dirname "$out")"
sox -D "$work/lead.wav" "$work/first.wav" "$work/gap.wav" "$work/second.wav" "$work/tail.wav" \
    -r "$rate" -c 1 -b 16 "$work/sample.wav" norm -3
mv "$work/sample.wav" "$out"
echo "wrote $out ($(soxi -D "$out") s)"
