#!/usr/bin/python3
"""Times programs side by side, interleaved: each round runs every program
once, in turn, so that the machine's drift touches them alike. A program
ends itself at the moment measured (the preloaded driver exits there); the
time is from exec to its exit.

Usage: confronto.py ROUNDS NAME=COMMAND... [--pavimento NAME]
The commands are split at blanks. Prints each program's median and
quartiles, and its ratio to the floor's median (the program named by
--pavimento, or else the first).
"""
import statistics
import subprocess
import sys
import time


def main():
    argomenti = sys.argv[1:]
    pavimento = None
    if "--pavimento" in argomenti:
        k = argomenti.index("--pavimento")
        pavimento = argomenti[k + 1]
        del argomenti[k:k + 2]
    giri = int(argomenti[0])
    programmi = [a.split("=", 1) for a in argomenti[1:]]
    tempi = {nome: [] for nome, _ in programmi}
    for giro in range(giri + 3):
        for nome, comando in programmi:
            inizio = time.perf_counter()
            subprocess.run(comando.split(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            if giro >= 3:  # three rounds of warm-up
                tempi[nome].append((time.perf_counter() - inizio) * 1000)
    base = statistics.median(tempi[pavimento or programmi[0][0]])
    for nome, _ in programmi:
        t = sorted(tempi[nome])
        q = statistics.quantiles(t, n=4)
        print(f"  {nome:10s} median {statistics.median(t):7.1f} ms  (quartiles {q[0]:.1f} to {q[2]:.1f})"
              f"  ratio {statistics.median(t) / base:5.3f}")


if __name__ == "__main__":
    main()
