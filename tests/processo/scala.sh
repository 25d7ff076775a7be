#!/usr/bin/env bash
# A scale factor below 1 would squeeze the game's controls: the program takes
# it as 1, says so in one line, and its window is the design's whole size. A
# scale of 1 or more is used as given, with nothing said.
#
# Usage: scala.sh PATH/TO/vorbello   (runs itself under xvfb-run)
set -uo pipefail

source "$(dirname "$0")/finestre.sh"
sotto_xvfb "$0" "$@"
shift
gioco=$1
cartella_di_prova
trap 'rm -rf "$cartella"' EXIT

prova() { # description, the window's width expected, the line expected (or ""), then the environment
    local nome=$1 larghezza=$2 attesa=$3 pid tavola WIDTH=0 HEIGHT=0 problemi=()
    shift 3
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS "$@" "$gioco" 2>"$cartella/errori" </dev/null &
    pid=$!
    if tavola=$(entra); then # an empty name
        eval "$(xdotool getwindowgeometry --shell "$tavola")"
        # The client area is the design's 952 x 667 pixels times the scale,
        # the menu bar above it.
        [ "$WIDTH" -eq "$larghezza" ] || problemi+=("the window is $WIDTH pixels wide, expected $larghezza")
        [ "$HEIGHT" -gt $((larghezza * 667 / 952)) ] || problemi+=("the window is only $HEIGHT pixels high")
    else
        problemi+=("the name prompt or the game window never showed")
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if [ -z "$attesa" ]; then
        [ -s "$cartella/errori" ] && problemi+=("standard error: $(cat "$cartella/errori")")
    elif [ "$(wc -l <"$cartella/errori")" -ne 1 ] || ! grep -qxF "vorbello: $attesa" "$cartella/errori"; then
        problemi+=("standard error is not 'vorbello: $attesa' but: $(cat "$cartella/errori")")
    fi
    if [ ${#problemi[@]} -gt 0 ]; then
        local IFS=';'
        echo "$nome: ${problemi[*]}" >&2
        return 1
    fi
}

taglia="taglierebbe i controlli del gioco: il gioco la prende come 1."
falliti=0
prova "QT_SCALE_FACTOR=0.5" 952 "una scala minore di 1 (QT_SCALE_FACTOR=0.5) $taglia" QT_SCALE_FACTOR=0.5 ||
    falliti=$((falliti + 1))
prova "QT_SCREEN_SCALE_FACTORS=0.75" 952 "una scala minore di 1 (QT_SCREEN_SCALE_FACTORS=0.75) $taglia" \
    QT_SCREEN_SCALE_FACTORS=0.75 || falliti=$((falliti + 1))
prova "both below 1" 952 \
    "una scala minore di 1 (QT_SCALE_FACTOR=0.8, QT_SCREEN_SCALE_FACTORS=0.5) $taglia" \
    QT_SCALE_FACTOR=0.8 QT_SCREEN_SCALE_FACTORS=0.5 || falliti=$((falliti + 1))
prova "QT_SCALE_FACTOR=1.25" 1190 "" QT_SCALE_FACTOR=1.25 || falliti=$((falliti + 1))
prova "no scale asked" 952 "" || falliti=$((falliti + 1))
echo "$((5 - falliti)) passed, $falliti failed"
[ "$falliti" -eq 0 ]
