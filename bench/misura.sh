#!/usr/bin/env bash
# The Qt start-up benchmark, on a real X server (Xvfb, 1400x1000) with the
# openbox window manager: build/vorbello against the bare Qt floor
# (bench/pavimento.cpp) and a copy of that floor, all three in turn, round
# after round (bench/confronto.py). Each program is started by the watcher
# (bench/osservatore.c), which measures it from outside, by the pixels the X
# server holds, answers its dialogs with real keys and ends it at the moment
# measured. It prints, side by side:
#
# - the time from exec to the first dialog painted, and from exec to the
#   game window painted with the dialogs answered at once, with the peak
#   resident size (VmHWM) then; the floor's copy against the floor is the
#   harness's own noise;
# - the instructions to the first dialog and to the first frame (callgrind,
#   ended by the preloaded driver bench/pilota.cpp: a count, not a time);
# - the idle load over 60 seconds with the clock ticking;
# - the answer latency (offscreen).
#
# Usage: bench/misura.sh [build [ROUNDS [CPUS [PROGRAM]]]]   (after a Release
# build; ROUNDS 30; CPUS, a list for taskset such as 10-13, pins the whole
# run; PROGRAM is build/vorbello unless given, for instance an older build;
# needs valgrind, bc, xvfb and openbox: apt-get install valgrind bc xvfb xauth openbox)
set -euo pipefail
build=$(readlink -f "${1:-build}")
giri=${2:-30}
cpu=${3:-}
gioco=$(readlink -f "${4:-$build/vorbello}")
cd "$(dirname "$0")/.."
if [ "${5:-}" != "--dentro" ]; then
    fissa=()
    [ -n "$cpu" ] && fissa=(taskset -c "$cpu")
    "${fissa[@]}" xvfb-run -a -s "-screen 0 1400x1000x24" "$0" "$build" "$giri" "$cpu" "$gioco" --dentro
    echo "== Answer latency: Enter to the verdict painted, 1000 answers (offscreen) =="
    QT_QPA_PLATFORM=offscreen "${fissa[@]}" "$build/bench/banco_risposta" 2>/dev/null | sed 's/^/  /'
    echo "   (goal: median under 2 ms)"
    exit 0
fi

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
export QT_QPA_PLATFORM=xcb
osservatore=$build/bench/vorbello_osservatore
pilota=$build/bench/libvorbello_pilota.so
tmp=$(mktemp -d)
trap 'kill $wm 2>/dev/null || true; rm -rf "$tmp"' EXIT
mkdir "$tmp/dati"
cp "$build/bench/vorbello_pavimento" "$tmp/pavimento"
cp "$build/bench/vorbello_pavimento" "$tmp/copia"
echo "(measuring $gioco; load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)${cpu:+; pinned to CPUs $cpu})"

for modo in dialogo finestra; do
    case $modo in
    dialogo) echo "== Time from exec to the first dialog painted (median of $giri, interleaved); peak resident size ==" ;;
    finestra) echo "== Time from exec to the game window painted, dialogs answered at once (median of $giri); peak resident size ==" ;;
    esac
    python3 bench/confronto.py "$giri" vorbello="env VORBELLO_DATI=$tmp/dati $gioco" \
        pavimento="$tmp/pavimento" copia="$tmp/copia" --pavimento pavimento --osservatore "$osservatore" $modo
done

declare -A comandi=(
    [vorbello]="env VORBELLO_DATI=$tmp/dati LD_PRELOAD=$pilota $gioco"
    [pavimento]="env LD_PRELOAD=$pilota $tmp/pavimento"
)
for modo in dialogo finestra; do
    echo "== Instructions to the $( [ $modo = dialogo ] && echo "first dialog" || echo "first frame" ) (callgrind) =="
    valori=()
    for p in vorbello pavimento; do
        # Through env's exec into the program: its count is the last one.
        n=$(VORBELLO_PILOTA=$modo valgrind --tool=callgrind --trace-children=yes \
                --callgrind-out-file="$tmp/cg.$p.$modo.%p" ${comandi[$p]} 2>&1 |
                awk '/Collected/ {print $4}' | tr -d , | tail -n 1)
        printf "  %-10s %12d\n" "$p" "$n"
        valori+=("$n")
    done
    printf "  ratio %7.3f\n" "$(echo "${valori[0]} / ${valori[1]}" | bc -l)"
done

echo "== Idle load: CPU time over 60 s with the clock ticking =="
VORBELLO_PILOTA=resta ${comandi[vorbello]} 2>/dev/null &
pid=$!
sleep 13 # past the start and past the caret's blinking, which stops after ten seconds
figlio=$(pgrep -P $pid || echo $pid) # the game under env
cpu() { awk '{print $14 + $15}' "/proc/$figlio/stat"; }
prima=$(cpu)
sleep 60
dopo=$(cpu)
kill $pid 2>/dev/null || true
hz=$(getconf CLK_TCK)
python3 -c "t=($dopo-$prima)/$hz; print(f'  {t:.2f} s of CPU in 60 s: {100*t/60:.3f}% of one core   (goal: at most 0.1%)')"
echo "(load average after the run: $(cut -d' ' -f1-3 /proc/loadavg))"
