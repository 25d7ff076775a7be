#!/usr/bin/env bash
# Takes the README's screenshots of the real program under Xvfb and the
# openbox window manager: a problem and a verdict, the focus mark on both
# buttons, the exit confirmation and the farewell with their whole titles,
# the record line with a 30-letter name, and the window at scale 2 on a
# 1400x1000 screen. Needs xvfb, xdotool,
# openbox and imagemagick.
# Usage: scripts/schermate.sh [build/vorbello]
set -euo pipefail
if [ "${1:-}" != "--dentro" ]; then
    exec xvfb-run -a -s "-screen 0 1400x1000x24" "$0" --dentro "${1:-build/vorbello}"
fi
gioco=$2
dati=$(mktemp -d)
lungo=$(mktemp -d) # a record holder with a 30-letter name
printf 'Maria Giovanna Francesca Rossi' >"$lungo/nmirtal.txt"
printf '120' >"$lungo/mirtal.txt"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; rm -rf "$dati" "$lungo"' EXIT
sleep 1

finestra() { # waits for a visible window whose title matches; prints its id
    local k id
    for k in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.2
    done
    echo "no window '$1'" >&2
    exit 1
}
# The window with its frame, as the window manager draws it.
cornice() {
    local id=$1 file=$2 x y w h
    eval "$(xdotool getwindowgeometry --shell "$id")"
    import -window root -crop "$((WIDTH + 16))x$((HEIGHT + 56))+$((X - 8))+$((Y - 44))" "$file"
}

# Starts the game (with the environment given before it), answers the name
# prompt and the greeting, and prints the game window's id.
gioca() {
    env VORBELLO_DATI="$dati" "$@" "$gioco" >/dev/null 2>&1 &
    pid=$!
    finestra '^Vorbello$' >/dev/null
    sleep 0.5
    xdotool type --delay 30 Anna
    xdotool key Return
    sleep 0.5
    xdotool key Return
    finestra '^Vorbellare$'
}

id=$(gioca)
sleep 1
import -window "$id" docs/problema.png
xdotool type --delay 30 0
xdotool key Return
sleep 0.5
import -window "$id" docs/verdetto.png
import -window "$id" -crop 160x120+20+440 docs/fuoco-nuovo.png
xdotool key Tab Tab
sleep 0.3
import -window "$id" -crop 160x120+460+450 docs/fuoco-esci.png
xdotool key alt+x
sleep 0.8
cornice "$(finestra '^Uscire dal programma$')" docs/conferma.png
xdotool key s
sleep 0.8
cornice "$(finestra '^Data ')" docs/congedo.png
xdotool key Return
sleep 1

id=$(gioca VORBELLO_DATI="$lungo")
sleep 1
import -window "$id" -crop 952x64+0+574 docs/record-lungo.png
xdotool key alt+x
sleep 0.8
xdotool key s
sleep 0.8
xdotool key Return
sleep 1

gioca QT_SCALE_FACTOR=2 >/dev/null
sleep 1.5
import -window root -resize 50% docs/scala2.png
kill "$pid" 2>/dev/null || true
