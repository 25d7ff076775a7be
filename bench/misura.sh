#!/usr/bin/env bash
# The start-up benchmark: build/vorbello against the two floor programs
# (bench/pavimento.cpp: the bare floor, and the floor with the design's
# captions and fonts), all driven by the same preloaded driver
# (bench/pilota.cpp) on the offscreen platform. Prints, side by side in one run, the time to the first painted
# frame (hyperfine), the peak memory (/usr/bin/time -v), the instructions to
# the first frame (callgrind), the idle load over 60 seconds and the answer
# latency.
#
# Usage: bench/misura.sh [build]   (after a Release build; needs hyperfine,
#        time and valgrind: apt-get install hyperfine time valgrind)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
pilota=$PWD/$build/bench/libvorbello_pilota.so
gioco=$PWD/$build/vorbello
pavimento=$PWD/$build/bench/vorbello_pavimento
disegno=$PWD/$build/bench/vorbello_pavimento_disegno
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "== Start-up to the first painted frame =="
hyperfine -N --warmup 5 --runs 60 --export-json "$tmp/tempi.json" \
    -n vorbello "env LD_PRELOAD=$pilota $gioco" \
    -n pavimento "env LD_PRELOAD=$pilota $pavimento" \
    -n disegno "env LD_PRELOAD=$pilota $disegno" >/dev/null 2>&1
python3 - "$tmp/tempi.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
for nome in ("vorbello", "pavimento", "disegno"):
    x = r[nome]
    print(f"  {nome:10s}{x['median']*1000:7.1f} ms (mean {x['mean']*1000:.1f} ± {x['stddev']*1000:.1f})")
g = r["vorbello"]["median"]
print(f"  ratio to the bare floor         {g/r['pavimento']['median']:6.3f}   (goal: at most 1.10)")
print(f"  ratio to the floor with fonts   {g/r['disegno']['median']:6.3f}")
PY

echo "== Peak memory =="
picco() { # median of seven runs, kilobytes
    for k in 1 2 3 4 5 6 7; do
        LD_PRELOAD=$pilota /usr/bin/time -v "$1" 2>&1 >/dev/null | awk '/Maximum resident/ {print $6}'
    done | sort -n | sed -n 4p
}
mg=$(picco "$gioco"); mp=$(picco "$pavimento"); md=$(picco "$disegno")
printf "  vorbello  %7d kB\n  pavimento %7d kB\n  disegno   %7d kB\n" "$mg" "$mp" "$md"
printf "  ratio to the bare floor         %6.3f   (goal: at most 1.10)\n" "$(echo "$mg / $mp" | bc -l)"
printf "  ratio to the floor with fonts   %6.3f\n" "$(echo "$mg / $md" | bc -l)"

echo "== Instructions to the first frame (callgrind) =="
istruzioni() {
    LD_PRELOAD=$pilota valgrind --tool=callgrind --callgrind-out-file="$tmp/cg" "$1" 2>&1 \
        | awk '/Collected/ {print $4}' | tr -d ,
}
ig=$(istruzioni "$gioco"); ip=$(istruzioni "$pavimento"); id=$(istruzioni "$disegno")
printf "  vorbello  %12d\n  pavimento %12d\n  disegno   %12d\n" "$ig" "$ip" "$id"
printf "  ratio to the bare floor         %6.3f\n" "$(echo "$ig / $ip" | bc -l)"
printf "  ratio to the floor with fonts   %6.3f\n" "$(echo "$ig / $id" | bc -l)"

echo "== Idle load: CPU time over 60 s with the clock ticking =="
VORBELLO_PILOTA=resta LD_PRELOAD=$pilota "$gioco" 2>/dev/null &
pid=$!
sleep 3
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
prima=$(cpu)
sleep 60
dopo=$(cpu)
kill $pid
hz=$(getconf CLK_TCK)
python3 -c "t=($dopo-$prima)/$hz; print(f'  {t:.2f} s of CPU in 60 s: {100*t/60:.3f}% of one core   (goal: at most 0.2%)')"

echo "== Answer latency: Enter to the verdict painted, 1000 answers =="
"$PWD/$build/bench/banco_risposta" 2>/dev/null | sed 's/^/  /'
echo "   (goal: median under 2 ms)"
