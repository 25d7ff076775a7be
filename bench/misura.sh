#!/usr/bin/env bash
# The start-up benchmark, on two platforms in one run: the offscreen platform,
# and a real X server (Xvfb) with a window manager (openbox). build/vorbello
# is measured against the two floor programs (bench/pavimento.cpp: the bare
# floor, and the floor with the design's captions and fonts), all driven by
# the same preloaded driver (bench/pilota.cpp), which answers the dialogs as
# soon as they show. For each platform it prints, side by side:
#
# - the time from exec to the first dialog painted, and from exec to the
#   game window's first frame, interleaved (bench/confronto.py);
# - the instructions to the first dialog and to the first frame (callgrind);
# - the peak memory (/usr/bin/time -v);
# - the idle load over 60 seconds with the clock ticking.
#
# Then the answer latency. Usage: bench/misura.sh [build]   (after a Release
# build; needs time, valgrind, bc, xvfb and openbox:
# apt-get install time valgrind bc xvfb xauth openbox)
set -euo pipefail
build=$(readlink -f "${1:-build}")
cd "$(dirname "$0")/.."
if [ "${2:-}" = "--piattaforma" ]; then
    piattaforma=$3
else
    echo "##### The offscreen platform #####"
    "$0" "$build" --piattaforma offscreen
    echo
    echo "##### A real X server (Xvfb, 1400x1000) with the openbox window manager #####"
    xvfb-run -a -s "-screen 0 1400x1000x24" bash -c "openbox >/dev/null 2>&1 & sleep 1; '$0' '$build' --piattaforma xcb"
    echo
    echo "== Answer latency: Enter to the verdict painted, 1000 answers (offscreen) =="
    QT_QPA_PLATFORM=offscreen "$build/bench/banco_risposta" 2>/dev/null | sed 's/^/  /'
    echo "   (goal: median under 2 ms)"
    exit 0
fi

export QT_QPA_PLATFORM=$piattaforma
pilota=$build/bench/libvorbello_pilota.so
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/dati"
declare -A comandi=(
    [vorbello]="env VORBELLO_DATI=$tmp/dati LD_PRELOAD=$pilota $build/vorbello"
    [pavimento]="env LD_PRELOAD=$pilota $build/bench/vorbello_pavimento"
    [disegno]="env LD_PRELOAD=$pilota $build/bench/vorbello_pavimento_disegno"
)
programmi=(vorbello pavimento disegno)

rapporti() { # NAME VALUE... for the three programs: the ratios to the floors
    printf "  ratio to the bare floor %7.3f, to the floor with fonts %7.3f\n" \
        "$(echo "$2 / $3" | bc -l)" "$(echo "$2 / $4" | bc -l)"
}

for modo in dialogo finestra; do
    case $modo in
    dialogo) echo "== Time from exec to the first dialog painted (median of 30, interleaved) ==" ;;
    finestra) echo "== Time from exec to the game window's first frame, dialogs answered at once (median of 30) ==" ;;
    esac
    argomenti=()
    for p in "${programmi[@]}"; do argomenti+=("$p=env VORBELLO_PILOTA=$modo ${comandi[$p]}"); done
    python3 bench/confronto.py 30 "${argomenti[@]}" --pavimento pavimento
done

for modo in dialogo finestra; do
    echo "== Instructions to the $( [ $modo = dialogo ] && echo "first dialog" || echo "first frame" ) (callgrind) =="
    valori=()
    for p in "${programmi[@]}"; do
        # Through env's exec into the program: its count is the last one.
        n=$(VORBELLO_PILOTA=$modo valgrind --tool=callgrind --trace-children=yes \
                --callgrind-out-file="$tmp/cg.$p.$modo.%p" ${comandi[$p]} 2>&1 |
                awk '/Collected/ {print $4}' | tr -d , | tail -n 1)
        printf "  %-10s %12d\n" "$p" "$n"
        valori+=("$n")
    done
    rapporti istruzioni "${valori[@]}"
done

echo "== Peak memory, median of 7 =="
valori=()
for p in "${programmi[@]}"; do
    m=$(for k in 1 2 3 4 5 6 7; do
            /usr/bin/time -v ${comandi[$p]} 2>&1 >/dev/null | awk '/Maximum resident/ {print $6}'
        done | sort -n | sed -n 4p)
    printf "  %-10s %9d kB\n" "$p" "$m"
    valori+=("$m")
done
rapporti memoria "${valori[@]}"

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
