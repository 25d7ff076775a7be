#!/usr/bin/env bash
# Started where no window system can be reached, or on a screen whose colours
# Qt cannot paint, the program says so in one Italian line, with nothing from
# Qt before or after it, and ends with status 1, without a crash.
#
# Usage: senza_schermo.sh PATH/TO/vorbello
set -uo pipefail
gioco=$1
errori=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$errori" "$runtime"' EXIT

prova() { # description, the line expected, then the command's environment changes (and command, if any)
    local nome=$1 attesa=$2 stato
    shift 2
    XDG_RUNTIME_DIR="$runtime" env "$@" "$gioco" 2>"$errori" </dev/null
    stato=$?
    if [ "$stato" -ne 1 ]; then
        echo "$nome: status $stato, expected 1" >&2
        cat "$errori" >&2
        return 1
    fi
    if [ "$(wc -l <"$errori")" -ne 1 ] || ! grep -q "^vorbello: $attesa" "$errori"; then
        echo "$nome: standard error is not the one Italian line 'vorbello: $attesa...':" >&2
        cat "$errori" >&2
        return 1
    fi
}

schermo="non trovo uno schermo su cui aprire la finestra del gioco"
falliti=0
prova "no display" "$schermo" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM || falliti=$((falliti + 1))
prova "an X display nobody answers" "$schermo" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97 ||
    falliti=$((falliti + 1))
prova "an X display nobody answers, chosen with QT_QPA_PLATFORM" "$schermo" -u WAYLAND_DISPLAY DISPLAY=:97 \
    QT_QPA_PLATFORM=xcb || falliti=$((falliti + 1))
prova "a Wayland display nobody answers" "$schermo" -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=vorbello-nessuno ||
    falliti=$((falliti + 1))
# Xvfb at depths that Qt cannot paint: 8 bits (a colour map) and 15.
for bit in 8 15; do
    prova "an X screen of $bit bits" "lo schermo mostra $bit bit di colore" \
        xvfb-run -a -s "-screen 0 1024x768x$bit" env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ||
        falliti=$((falliti + 1))
done
echo "$((6 - falliti)) passed, $falliti failed"
[ "$falliti" -eq 0 ]
