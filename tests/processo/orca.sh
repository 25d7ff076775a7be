#!/bin/bash
# Plays a short game with the Orca screen reader, as a blind pupil would: the
# keys go to whatever has the focus, and the test reads back what Orca said
# from its debug log, where every utterance is a "SPEECH OUTPUT:" line.
#
# The whole desktop (X server, session bus, accessibility bus, Orca, speech
# server, game) lives in its own PID namespace, so that Orca's check for
# another running Orca stays inside it, and in a directory of its own: Orca's
# preferences, the speech server's configuration, an Italian locale when the
# machine has none, the record files.
#
# Usage: orca.sh PATH/TO/vorbello
set -euo pipefail
gioco=$(readlink -f "$1")
qui=$(dirname "$(readlink -f "$0")")

for programma in orca speech-dispatcher Xvfb xdotool dbus-run-session unshare localedef; do
    command -v "$programma" >/dev/null || { echo "missing: $programma" >&2; exit 1; }
done

cartella=$(mktemp -d /tmp/vorbello-orca.XXXXXX)
# VORBELLO_TIENI=1 keeps the directory, Orca's whole log with it.
[ -n "${VORBELLO_TIENI:-}" ] && echo "test directory: $cartella" >&2 || trap 'rm -rf "$cartella"' EXIT

# The superuser makes the namespace directly; anyone else (or a superuser
# whom the sandbox denies it) maps themself to root in a user namespace first.
spazio=(unshare --pid --fork --mount-proc)
if ! "${spazio[@]}" true 2>/dev/null; then
    spazio=(unshare --user --map-root-user --pid --fork --mount-proc)
    "${spazio[@]}" true || { echo "no PID namespace can be made here" >&2; exit 1; }
fi

"${spazio[@]}" bash "$qui/orca_desktop.sh" "$cartella" "$gioco" "$qui/orca.py"
