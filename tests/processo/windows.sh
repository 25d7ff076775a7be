#!/usr/bin/env bash
# Plays vorbello.exe under wine on Xvfb with openbox (wine's windows are slow
# to close without a window manager), with the Windows test program in the
# same prefix and display: a whole game, unusual inputs (the record file's
# failure also told once in the event log, which wine writes on its debug
# channel eventlog), a record file held by another program, a fatal error,
# the program as it ships ignoring the development build's variables and
# holding the event log's message table (the warning's text alone), the
# message boxes' lines whole, the menu bar's texts whole at 96 and 192 DPI,
# and the controls' places at 96 and 192 DPI against the Qt window's. The
# screen is large enough for the whole window at 192 DPI.
#
# Usage: windows.sh VORBELLO.EXE PROVA.EXE QT-RECTANGLES PREFIX SHIPPED-VORBELLO.EXE
set -euo pipefail
programma=$(realpath "$1") prova=$(realpath "$2") geometria=$(realpath -m "$3") prefisso=$(realpath -m "$4")
spedito=$(realpath "$5")

if [ -z "${DENTRO_XVFB:-}" ]; then
    export DENTRO_XVFB=1
    exec xvfb-run -a -n 400 -s "-screen 0 2100x1500x24" "$0" "$@"
fi

source "$(dirname "$0")/prefisso_wine.sh"
prepara_prefisso "$prefisso"
openbox >/dev/null 2>&1 &
finestre=$!
trap 'wineserver -k 2>/dev/null || true; kill $finestre 2>/dev/null || true' EXIT

esito=0
imposta_dpi 96
wine "$prova" partita "$(winepath -w "$programma")" || esito=1
# The event log: wine's ReportEventW writes each warning's text on its debug
# channel, "warn:eventlog:ReportEventW L"..."".
WINEDEBUG=-all,warn+eventlog wine "$prova" insoliti "$(winepath -w "$programma")" 2>"$prefisso/registro.txt" || esito=1
grep -v ':eventlog:' "$prefisso/registro.txt" >&2 || true
avvisi=$(grep -c 'warn:eventlog:ReportEventW L"Non riesco a leggere il file del record .*mirtal.txt' "$prefisso/registro.txt" || true)
if [ "$avvisi" = 1 ]; then echo "ok - the event log has the record file's failure, once"
else echo "NON VA - the event log has the record file's failure $avvisi times"; esito=1; fi
wine "$prova" in_uso "$(winepath -w "$programma")" || esito=1
wine "$prova" spedito "$(winepath -w "$spedito")" || esito=1
# The event log's text as the Event Viewer makes it from the program's message table.
wine "$prova" messaggio "$(winepath -w "$spedito")" || esito=1
wine "$prova" righe "$(winepath -w "$programma")" || esito=1
wine "$prova" menu "$(winepath -w "$programma")" || esito=1
wine "$prova" guasto "$(winepath -w "$programma")" || esito=1
if [ -f "$geometria" ]; then
    wine "$prova" geometria "$(winepath -w "$programma")" "$(winepath -w "$geometria")" 1 || esito=1
    imposta_dpi 192
    wine "$prova" geometria "$(winepath -w "$programma")" "$(winepath -w "$geometria")" 2 || esito=1
    wine "$prova" menu "$(winepath -w "$programma")" || esito=1
    wine "$prova" righe "$(winepath -w "$programma")" || esito=1
    imposta_dpi 96
else
    echo "NON VA - $geometria is missing: the Linux build's tests write it (./test builds Linux first)"
    esito=1
fi
exit $esito
