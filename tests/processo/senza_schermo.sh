#!/usr/bin/env bash
# Started where no window system can be reached, the program says so in one
# Italian line and ends with status 1, without a crash.
#
# Usage: senza_schermo.sh PATH/TO/vorbello
set -uo pipefail
gioco=$1
errori=$(mktemp)
trap 'rm -f "$errori"' EXIT

prova() { # description, then the environment's changes
    local nome=$1 stato
    shift
    env "$@" "$gioco" 2>"$errori" </dev/null
    stato=$?
    if [ "$stato" -ne 1 ]; then
        echo "$nome: status $stato, expected 1" >&2
        cat "$errori" >&2
        return 1
    fi
    if ! grep -q "^vorbello: non trovo uno schermo" "$errori"; then
        echo "$nome: no Italian line on standard error" >&2
        cat "$errori" >&2
        return 1
    fi
}

falliti=0
prova "no display" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM || falliti=$((falliti + 1))
prova "a display nobody answers" -u WAYLAND_DISPLAY DISPLAY=:97 QT_QPA_PLATFORM=xcb || falliti=$((falliti + 1))
echo "$((2 - falliti)) passed, $falliti failed"
[ "$falliti" -eq 0 ]
