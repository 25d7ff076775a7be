#!/usr/bin/env bash
# The start-up benchmark: build/vorbello against the floor program, both
# driven by the same preloaded driver (bench/pilota.cpp) on the offscreen
# platform. Prints, side by side in one run, the time to the first painted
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
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "== Start-up to the first painted frame =="
hyperfine -N --warmup 5 --runs 40 --export-json "$tmp/tempi.json" \
    -n vorbello "env LD_PRELOAD=$pilota $gioco" \
    -n pavimento "env LD_PRELOAD=$pilota $pavimento" >/dev/null 2>&1
python3 - "$tmp/tempi.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
g, p = r["vorbello"], r["pavimento"]
print(f"  vorbello  {g['median']*1000:7.1f} ms (mean {g['mean']*1000:.1f} ± {g['stddev']*1000:.1f})")
print(f"  pavimento {p['median']*1000:7.1f} ms (mean {p['mean']*1000:.1f} ± {p['stddev']*1000:.1f})")
print(f"  ratio     {g['median']/p['median']:7.3f}   (goal: at most 1.10)")
PY

echo "== Peak memory =="
picco() { # median of seven runs, kilobytes
    for k in 1 2 3 4 5 6 7; do
        LD_PRELOAD=$pilota /usr/bin/time -v "$1" 2>&1 >/dev/null | awk '/Maximum resident/ {print $6}'
    done | sort -n | sed -n 4p
}
mg=$(picco "$gioco"); mp=$(picco "$pavimento")
printf "  vorbello  %7d kB\n  pavimento %7d kB\n  ratio     %7.3f   (goal: at most 1.10)\n" "$mg" "$mp" \
    "$(echo "$mg / $mp" | bc -l)"

echo "== Instructions to the first frame (callgrind) =="
istruzioni() {
    LD_PRELOAD=$pilota valgrind --tool=callgrind --callgrind-out-file="$tmp/cg" "$1" 2>&1 \
        | awk '/Collected/ {print $4}' | tr -d ,
}
ig=$(istruzioni "$gioco"); ip=$(istruzioni "$pavimento")
printf "  vorbello  %12d\n  pavimento %12d\n  ratio     %12.3f\n" "$ig" "$ip" "$(echo "$ig / $ip" | bc -l)"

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
