#!/usr/bin/env bash
# Takes the README's screenshots of the real program under Xvfb: a problem
# on screen and a verdict. Needs xvfb, xdotool and imagemagick.
# Usage: scripts/schermate.sh [build/vorbello]
set -euo pipefail
if [ "${1:-}" != "--dentro" ]; then
    exec xvfb-run -a -s "-screen 0 1280x900x24" "$0" --dentro "${1:-build/vorbello}"
fi
gioco=$2
"$gioco" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 1.5
xdotool type --delay 30 Anna
xdotool key Return
sleep 0.5
xdotool key Return
sleep 1
id=$(xdotool search --onlyvisible --name '^Vorbellare$' | head -n 1)
import -window "$id" docs/problema.png
xdotool type --delay 30 0
xdotool key Return
sleep 0.5
import -window "$id" docs/verdetto.png
