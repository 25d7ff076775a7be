#!/usr/bin/python3
"""Times programs side by side, interleaved: each round runs every program
once, in turn, each round starting one program further on, so that the
machine's drift and the order touch them alike.

Usage: confronto.py ROUNDS NAME=COMMAND... [--pavimento NAME]
                    [--osservatore WATCHER MODE]
The commands are split at blanks. With --osservatore each command is started
by the watcher (bench/osservatore.c) in the MODE given (dialogo or
finestra), which measures it from outside, by the X server's pixels, and
gives its time and peak resident size; without it a program ends itself at
the moment measured (a preloaded driver exits there) and the time is from
exec to its exit. Prints each program's median and quartiles, and its ratio
to the floor's median (the program named by --pavimento, or else the first);
with the watcher, the median peak memory and its ratio as well. A copy of
the floor given as another program shows the harness's own noise.
"""
import statistics
import subprocess
import sys
import time


def opzione(argomenti, nome, quanti):
    if nome not in argomenti:
        return None
    k = argomenti.index(nome)
    valori = argomenti[k + 1:k + 1 + quanti]
    del argomenti[k:k + 1 + quanti]
    return valori


def main():
    argomenti = sys.argv[1:]
    pavimento = opzione(argomenti, "--pavimento", 1)
    osservatore = opzione(argomenti, "--osservatore", 2)
    giri = int(argomenti[0])
    programmi = [a.split("=", 1) for a in argomenti[1:]]
    tempi = {nome: [] for nome, _ in programmi}
    memorie = {nome: [] for nome, _ in programmi}
    for giro in range(giri + 3):
        # Each round starts one program further on, so that no program
        # always runs right after the same other one.
        primo = giro % len(programmi)
        for nome, comando in programmi[primo:] + programmi[:primo]:
            if osservatore:
                esito = subprocess.run(osservatore + comando.split(), stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, check=True, text=True)
                ms, kb = esito.stdout.split()
                tempo, memoria = float(ms), int(kb)
            else:
                inizio = time.perf_counter()
                subprocess.run(comando.split(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
                tempo, memoria = (time.perf_counter() - inizio) * 1000, None
            if giro >= 3:  # three rounds of warm-up
                tempi[nome].append(tempo)
                memorie[nome].append(memoria)
    base = pavimento[0] if pavimento else programmi[0][0]
    t0 = statistics.median(tempi[base])
    for nome, _ in programmi:
        t = sorted(tempi[nome])
        q = statistics.quantiles(t, n=4)
        riga = (f"  {nome:10s} median {statistics.median(t):7.1f} ms  (quartiles {q[0]:.1f} to {q[2]:.1f})"
                f"  ratio {statistics.median(t) / t0:5.3f}")
        if osservatore:
            m = statistics.median(memorie[nome])
            riga += f"   peak {m:8.0f} kB, ratio {m / statistics.median(memorie[base]):5.3f}"
        print(riga, flush=True)


if __name__ == "__main__":
    main()
