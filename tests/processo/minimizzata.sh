#!/usr/bin/env bash
# The real program on X11 under a window manager (openbox), as it runs on a
# Wayland desktop through Xwayland: minimised by the window manager, its
# caption shows the time left and follows the clock; restored, it reads
# "Vorbellare" again.
#
# Usage: minimizzata.sh PATH/TO/vorbello   (runs itself under xvfb-run)
set -euo pipefail

source "$(dirname "$0")/finestre.sh"
sotto_xvfb "$0" "$@"
shift
gioco=$1
cartella_di_prova

openbox --startup "touch $cartella/openbox" >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; rm -rf "$cartella"' EXIT
for k in $(seq 300); do
    [ -e "$cartella/openbox" ] && break
    sleep 0.1
done

"$gioco" &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$cartella"' EXIT

tavola=$(entra A n n a)

nome() { xdotool getwindowname "$tavola"; }
aspetta_nome() { # waits for the caption to match; prints it
    local k n
    for k in $(seq 100); do
        n=$(nome)
        [[ $n =~ $1 ]] && { echo "$n"; return 0; }
        sleep 0.1
    done
    echo "the caption stayed '$n', expected /$1/" >&2
    return 1
}

xdotool windowminimize --sync "$tavola"
primo=$(aspetta_nome '^00:1[0-4]:[0-5][0-9]$')
# The clock goes on, and the caption with it.
for k in $(seq 50); do [ "$(nome)" != "$primo" ] && break; sleep 0.1; done
dopo=$(nome)
[[ $dopo =~ ^00:1[0-4]:[0-5][0-9]$ && $dopo < $primo ]] || {
    echo "the minimised caption went from '$primo' to '$dopo'" >&2
    exit 1
}

xdotool windowactivate --sync "$tavola" 2>/dev/null
aspetta_nome '^Vorbellare$' >/dev/null
echo "1 passed, 0 failed"
