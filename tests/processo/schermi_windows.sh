#!/usr/bin/env bash
# Plays vorbello.exe under wine on screens too small for its window at the
# system's DPI, each on an Xvfb screen of that size with openbox: a school
# laptop's 1920×1080 at 150 % less a task bar of 48 pixels (1920×1032), and
# a small screen at 200 % (1366×768). On each the window must stand within
# the work area at the largest scale that fits (the Windows test program's
# "schermo" mode).
#
# Usage: schermi_windows.sh VORBELLO.EXE PROVA.EXE PREFIX
set -euo pipefail
programma=$(realpath "$1") prova=$(realpath "$2") prefisso=$(realpath -m "$3")

if [ -z "${SCHERMO:-}" ]; then
    esito=0
    for caso in "1920x1032 144" "1366x768 192"; do
        read -r misura dpi <<<"$caso"
        echo "== ${misura} at ${dpi} DPI =="
        SCHERMO=$misura DPI=$dpi xvfb-run -a -n 410 -s "-screen 0 ${misura}x24" "$0" "$@" || esito=1
    done
    exit $esito
fi

source "$(dirname "$0")/prefisso_wine.sh"
prepara_prefisso "$prefisso"
imposta_dpi "$DPI"
openbox >/dev/null 2>&1 &
finestre=$!
trap 'wineserver -k 2>/dev/null || true; kill $finestre 2>/dev/null || true' EXIT
wine "$prova" schermo "$(winepath -w "$programma")"
