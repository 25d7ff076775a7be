#!/usr/bin/env bash
# Plays vorbello.exe under wine on Xvfb with openbox (wine's windows are slow
# to close without a window manager), with the Windows test program in the
# same prefix and display: a whole game, a fatal error, and the controls'
# places at 96 and 192 DPI against the Qt window's. The screen is large
# enough for the whole window at 192 DPI.
#
# Usage: windows.sh VORBELLO.EXE PROVA.EXE QT-RECTANGLES PREFIX
# The prefix is made at the first run and reused; wine writes no menu
# entries into the Linux home.
set -euo pipefail
programma=$(realpath "$1") prova=$(realpath "$2") geometria=$(realpath -m "$3") prefisso=$(realpath -m "$4")

if [ -z "${DENTRO_XVFB:-}" ]; then
    export DENTRO_XVFB=1
    exec xvfb-run -a -n 400 -s "-screen 0 2100x1500x24" "$0" "$@"
fi

export WINEPREFIX=$prefisso WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
openbox >/dev/null 2>&1 &
finestre=$!
trap 'wineserver -k 2>/dev/null || true; kill $finestre 2>/dev/null || true' EXIT

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    # The faces the Qt window stands in for the design's, so that both
    # windows measure their labels in the same letters.
    for coppia in "Times New Roman=Liberation Serif" "Arial=Liberation Sans" "Arial Black=DejaVu Sans" \
                  "MS Sans Serif=Liberation Sans" "Microsoft Sans Serif=Liberation Sans"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${coppia%%=*}" /d "${coppia#*=}" /f >/dev/null 2>&1
    done
fi

dpi() {
    wineserver -w
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -k 2>/dev/null || true
    wineserver -w
}

esito=0
dpi 96
wine "$prova" partita "$(winepath -w "$programma")" || esito=1
wine "$prova" guasto "$(winepath -w "$programma")" || esito=1
if [ -f "$geometria" ]; then
    wine "$prova" geometria "$(winepath -w "$programma")" "$(winepath -w "$geometria")" 1 || esito=1
    dpi 192
    wine "$prova" geometria "$(winepath -w "$programma")" "$(winepath -w "$geometria")" 2 || esito=1
    dpi 96
else
    echo "NON VA - $geometria is missing: the Linux build's tests write it (./test builds Linux first)"
    esito=1
fi
exit $esito
