#!/usr/bin/env bash
# Takes the README's screenshots of vorbello.exe under wine, on Xvfb with
# openbox, beside the Linux ones: a problem, a verdict, the exit
# confirmation and the farewell (docs/windows-*.png). The Windows test
# program plays the game and stops at each sight until it is taken.
# Usage: scripts/schermate_windows.sh [build-windows]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != "--dentro" ]; then
    exec xvfb-run -a -n 400 -s "-screen 0 1400x1000x24" "$0" --dentro "$(realpath "${1:-build-windows}")"
fi
build=$2
source tests/processo/prefisso_wine.sh
prepara_prefisso "$build/prefisso-finestra"
imposta_dpi 96
posa=$(mktemp -d)
openbox >/dev/null 2>&1 &
wm=$!
trap 'wineserver -k 2>/dev/null || true; kill $wm 2>/dev/null || true; rm -rf "$posa"' EXIT
sleep 1

# The window with its frame, as the window manager draws it.
cornice() {
    local id
    id=$(xdotool search --onlyvisible --name "$1" | tail -n 1)
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    sleep 0.3
    import -frame -window "$id" "$2"
}

wine "$build/tests/windows/prova_finestra.exe" schermate "$(winepath -w "$build/vorbello.exe")" "$(winepath -w "$posa")" &
gioco=$!
for vista in problema:Vorbellare verdetto:Vorbellare conferma:"Uscire dal programma" congedo:Data; do
    nome=${vista%%:*} titolo=${vista#*:}
    for k in $(seq 150); do [ -f "$posa/$nome.pronto" ] && break; sleep 0.2; done
    [ -f "$posa/$nome.pronto" ] || { echo "no sight '$nome'" >&2; exit 1; }
    cornice "$titolo" "docs/windows-$nome.png"
    touch "$posa/$nome.fatto"
done
wait $gioco
