#!/usr/bin/env bash
# The Windows start-up benchmark: vorbello.exe under wine, on an X server
# (Xvfb, 1400x1000) with the openbox window manager, against the Windows
# floor (bench/pavimento_win32.cpp), which shows the same two dialogs and a
# window with as many controls. bench/confronto.py starts each program from
# Linux (wine PROGRAM.exe), interleaved; the observer (bench/avvio_win32.cpp)
# ends it at the moment measured. It prints, side by side:
#
# - the time from exec to the first dialog painted, and from exec to the
#   game window painted with the dialogs answered at once;
# - the peak working set (wine's, which is the process's resident peak) and
#   the size of each program, beside the Qt program's (build/vorbello, with
#   the Qt benchmark's driver, if that build is there).
#
# Usage: bench/misura_win32.sh [build-windows [PROGRAM.exe [ROUNDS]]]
# PROGRAM.exe is build-windows/vorbello.exe unless given: give the floor
# itself to see the harness's own noise. The wine prefix is
# build-windows/bench/wineprefix, made at the first run.
set -euo pipefail
build=$(readlink -f "${1:-build-windows}")
programma=$(readlink -f "${2:-$build/vorbello.exe}")
giri=${3:-30}
cd "$(dirname "$0")/.."
qt=$PWD/build
pavimento=$build/bench/vorbello_pavimento_win32.exe
osservatore=$build/bench/banco_avvio_win32.exe
export WINEPREFIX=$build/bench/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

if [ "${4:-}" != "--dentro" ]; then
    exec xvfb-run -a -s "-screen 0 1400x1000x24" "$0" "$build" "$programma" "$giri" --dentro
fi
openbox >/dev/null 2>&1 &
wm=$!
tmp=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; kill $wm 2>/dev/null || true; rm -rf "$tmp"' EXIT
# One server for the whole run, on this display: a server left from an
# earlier run would still speak to that run's display.
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true
wineserver -p >/dev/null 2>&1 </dev/null
[ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1

# The programs under a name of their own each, the floor first.
cp "$pavimento" "$tmp/pavimento.exe"
cp "$programma" "$tmp/programma.exe"
[ "$(basename "$programma")" != vorbello.exe ] && echo "(measuring $(basename "$programma") in the game's place)"

for modo in dialogo finestra; do
    case $modo in
    dialogo) echo "== Time from exec to the first dialog painted (median of $giri, interleaved) ==" ;;
    finestra) echo "== Time from exec to the game window painted, dialogs answered at once (median of $giri) ==" ;;
    esac
    mkfifo "$tmp/ingresso.$modo"
    wine "$osservatore" $modo <"$tmp/ingresso.$modo" >"$tmp/memoria.$modo" 2>/dev/null &
    osserva=$!
    exec 3>"$tmp/ingresso.$modo" # the observer runs while this stays open
    sleep 1
    python3 bench/confronto.py "$giri" programma="wine $tmp/programma.exe" pavimento="wine $tmp/pavimento.exe" \
        --pavimento pavimento
    exec 3>&-
    wait $osserva
done

echo "== Peak working set at the game window, median of $giri, and size =="
for p in programma pavimento; do
    kb=$(tr -d '\r' <"$tmp/memoria.finestra" | awk -v p="$p.exe" '$1 == p {print $2}' | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
    printf "  %-10s %9d kB   %8d bytes\n" "$p" "$kb" "$(stat -c %s "$tmp/$p.exe")"
done
if [ -x "$qt/vorbello" ] && [ -f "$qt/bench/libvorbello_pilota.so" ]; then
    mkdir "$tmp/dati"
    m=$(for k in 1 2 3 4 5 6 7; do
            VORBELLO_DATI=$tmp/dati VORBELLO_PILOTA=finestra LD_PRELOAD=$qt/bench/libvorbello_pilota.so QT_QPA_PLATFORM=xcb \
                /usr/bin/time -v "$qt/vorbello" 2>&1 >/dev/null | awk '/Maximum resident/ {print $6}'
        done | sort -n | sed -n 4p)
    printf "  %-10s %9d kB   %8d bytes   (the Qt program, median of 7)\n" "Qt" "$m" "$(stat -L -c %s "$qt/vorbello")"
fi
