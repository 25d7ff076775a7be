#!/usr/bin/env bash
# The Windows start-up benchmark: vorbello.exe under wine, on an X server
# (Xvfb, 1400x1000) with the openbox window manager, against the lean Win32
# floor (bench/pavimento_win32.c) and a copy of that floor, all three in
# turn, round after round (bench/confronto.py). Each program is started from
# Linux (wine PROGRAM.exe) by the watcher (bench/osservatore.c), which
# measures it from outside, by the pixels the X server holds, answers its
# dialogs with real keys and ends it at the moment measured. It prints, side
# by side:
#
# - the time from exec to the first dialog painted, and from exec to the
#   game window painted with the dialogs answered at once; the floor's copy
#   against the floor is the harness's own noise;
# - the peak working set at the game window (VmHWM of the Windows process)
#   and the size of each program.
#
# Usage: bench/misura_win32.sh [build-windows [PROGRAM.exe [ROUNDS [CPUS]]]]
# PROGRAM.exe is build-windows/vorbello.exe unless given; ROUNDS 30; CPUS,
# a list for taskset (for instance 10-13), pins the whole run. The watcher
# comes from the Linux build in build/. The wine prefix is
# build-windows/bench/wineprefix, made at the first run.
set -euo pipefail
build=$(readlink -f "${1:-build-windows}")
programma=$(readlink -f "${2:-$build/vorbello.exe}")
giri=${3:-30}
cpu=${4:-}
cd "$(dirname "$0")/.."
osservatore=$PWD/build/bench/vorbello_osservatore
pavimento=$build/bench/vorbello_pavimento_win32.exe
export WINEPREFIX=$build/bench/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
[ -x "$osservatore" ] || { echo "build the watcher first: cmake --build build --target vorbello_osservatore" >&2; exit 2; }

if [ "${5:-}" != "--dentro" ]; then
    if [ -n "$cpu" ]; then
        exec taskset -c "$cpu" xvfb-run -a -s "-screen 0 1400x1000x24" "$0" "$build" "$programma" "$giri" "$cpu" --dentro
    fi
    exec xvfb-run -a -s "-screen 0 1400x1000x24" "$0" "$build" "$programma" "$giri" "" --dentro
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

# The programs under a name of their own each.
cp "$pavimento" "$tmp/pavimento.exe"
cp "$pavimento" "$tmp/copia.exe"
cp "$programma" "$tmp/programma.exe"
[ "$(basename "$programma")" != vorbello.exe ] && echo "(measuring $(basename "$programma") in the game's place)"
echo "(load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)${cpu:+; pinned to CPUs $cpu})"

for modo in dialogo finestra; do
    case $modo in
    dialogo) echo "== Time from exec to the first dialog painted (median of $giri, interleaved) ==" ;;
    finestra) echo "== Time from exec to the game window painted, dialogs answered at once (median of $giri); peak working set ==" ;;
    esac
    python3 bench/confronto.py "$giri" programma="wine $tmp/programma.exe" pavimento="wine $tmp/pavimento.exe" \
        copia="wine $tmp/copia.exe" --pavimento pavimento --osservatore "$osservatore" $modo
done
echo "== Size =="
for p in programma pavimento; do printf "  %-10s %8d bytes\n" "$p" "$(stat -c %s "$tmp/$p.exe")"; done
echo "(load average after the run: $(cut -d' ' -f1-3 /proc/loadavg))"
