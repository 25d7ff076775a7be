#!/usr/bin/env bash
# The real program started with a pipe where the points file should be and a
# never-ending device where the name file should be: the start-up tells both
# in its one message and the game window opens, at once. A pipe with no
# writer stands where the school's menu file should be: it is told in one line
# on standard error and the menu keeps the game's texts.
#
# Usage: record_insoliti.sh PATH/TO/vorbello   (runs itself under xvfb-run)
set -euo pipefail

source "$(dirname "$0")/finestre.sh"
sotto_xvfb "$0" "$@"
shift
gioco=$1
cartella=$(mktemp -d)
mkfifo "$cartella/mirtal.txt"
ln -s /dev/zero "$cartella/nmirtal.txt"
mkdir "$cartella/xdg"
mkfifo "$cartella/xdg/vorbello.ini"
export VORBELLO_DATI=$cartella XDG_CONFIG_DIRS=$cartella/xdg
"$gioco" 2>"$cartella/errori" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$cartella"' EXIT

# The name prompt and the greeting.
for passo in nome saluto; do
    id=$(aspetta '^Vorbello$')
    premi "$id" Return
    sparisce "$id"
done
# The message about the record files comes next, before the window.
id=$(aspetta '^Vorbello$')
[ -z "$(finestra '^Vorbellare$')" ] || { echo "the window showed before the message" >&2; exit 1; }
premi "$id" Return
aspetta '^Vorbellare$' >/dev/null
kill -0 $pid || { echo "the program ended" >&2; exit 1; }
[ -p "$cartella/mirtal.txt" ] && [ -L "$cartella/nmirtal.txt" ] || { echo "a record path was replaced" >&2; exit 1; }
atteso="vorbello: non riesco a leggere il file del menu \"$cartella/xdg/vorbello.ini\": non è un file di testo normale. Il menu mostra i testi del gioco."
[ "$(grep -c 'file del menu' "$cartella/errori")" = 1 ] && grep -qxF "$atteso" "$cartella/errori" ||
    { echo "no line about the menu file on standard error:" >&2; cat "$cartella/errori" >&2; exit 1; }
echo "1 passed, 0 failed"
