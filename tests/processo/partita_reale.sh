#!/usr/bin/env bash
# Plays the real program from start to exit, from outside, as a pupil at the
# keyboard: types the name, closes the greeting, answers one problem,
# declines the exit once, then confirms it. The program must end with status
# 0 and leave the record files as they were.
#
# Usage: partita_reale.sh PATH/TO/vorbello   (runs itself under xvfb-run)
set -euo pipefail

source "$(dirname "$0")/finestre.sh"
sotto_xvfb "$0" "$@"
shift
gioco=$1
# A data directory of the test's own, holding a record.
cartella=$(mktemp -d)
printf 120 >"$cartella/mirtal.txt"
printf Anna >"$cartella/nmirtal.txt"
export VORBELLO_DATI=$cartella

impronta() { # content, size and time of each record file that exists
    local f
    for f in "$cartella/mirtal.txt" "$cartella/nmirtal.txt"; do
        [ -e "$f" ] && stat -c '%n %s %Y' "$f" && md5sum "$f"
    done
    return 0
}
prima=$(impronta)

"$gioco" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$cartella"' EXIT

# The name prompt.
id=$(aspetta '^Vorbello$')
xdotool windowfocus --sync "$id" 2>/dev/null || true
xdotool type --delay 20 Anna
premi "$id" Return
sparisce "$id"

# The greeting, and a message about the record files if they cannot be used.
for k in $(seq 50); do
    [ -n "$(finestra '^Vorbellare$')" ] && break
    id=$(finestra '^Vorbello$')
    if [ -n "$id" ]; then
        premi "$id" Return
        sparisce "$id"
    fi
    sleep 0.1
done
tavola=$(aspetta '^Vorbellare$')

# One answer, then the next problem.
sleep 0.3
xdotool windowfocus --sync "$tavola" 2>/dev/null || true
xdotool type --delay 20 7
premi "$tavola" Return
sleep 0.3

# The exit: declined once, then confirmed.
premi "$tavola" alt+x
id=$(aspetta '^Uscire dal programma$')
premi "$id" n
sparisce "$id"
kill -0 $pid || { echo "the program ended after No" >&2; exit 1; }

premi "$tavola" alt+x
id=$(aspetta '^Uscire dal programma$')
premi "$id" s
id=$(aspetta '^Data ')
premi "$id" Return

stato=0
for k in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
wait $pid || stato=$?
if [ "$stato" -ne 0 ]; then
    echo "the program ended with status $stato" >&2
    exit 1
fi

# Files that were there are untouched; the game never writes into them.
dopo=$(impronta)
while read -r riga; do
    [ -z "$riga" ] && continue
    grep -qxF "$riga" <<<"$dopo" || { echo "record file changed: $riga" >&2; exit 1; }
done <<<"$prima"
echo "1 passed, 0 failed"
