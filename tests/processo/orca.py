#!/usr/bin/python3
"""The blind pupil's game: Orca reads the real program, the keys go to
whatever has the focus, and every step asserts what Orca said, read from its
debug log. The pupil answers each problem from the words Orca speaks.

Usage: orca.py PATH/TO/vorbello DIRECTORY (inside orca_desktop.sh)
"""
import os
import pty
import re
import subprocess
import sys
import threading
import time

from parole import PROBLEMA, numeri

DETTO = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")


class Orca:
    """Orca under its own preferences, and what it has said so far.

    Orca writes its debug log through Python's buffered file, which holds
    the last lines back until more arrive: the log goes to a terminal
    instead, where each line is written as it is made, and a thread copies
    it into the test directory."""

    def __init__(self, cartella):
        self.registro = os.path.join(cartella, "orca.log")
        self.righe = []
        self.serratura = threading.Lock()
        padrone, terminale = pty.openpty()
        self.processo = subprocess.Popen(
            ["orca", "-u", os.path.join(cartella, "preferenze"), "--debug-file", os.ttyname(terminale)],
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(cartella, "orca.err"), "w"))
        threading.Thread(target=self._leggi, args=(padrone,), daemon=True).start()
        self.segno = 0

    def _leggi(self, padrone):
        resto = b""
        with open(self.registro, "wb") as copia:
            while True:
                try:
                    pezzo = os.read(padrone, 65536)
                except OSError:
                    return
                if not pezzo:
                    return
                copia.write(pezzo)
                copia.flush()
                resto += pezzo
                *complete, resto = resto.split(b"\n")
                detti = [m.group(1) for m in
                         (DETTO.search(r.decode("utf-8", "replace")) for r in complete) if m]
                with self.serratura:
                    self.righe.extend(detti)

    def detti(self):
        with self.serratura:
            return list(self.righe)

    def segna(self):
        """From here on, only what Orca says next counts."""
        self.segno = len(self.detti())

    def aspetta(self, modello, passo, secondi=30):
        """The first utterance since the mark that matches, as a match."""
        fine = time.time() + secondi
        while time.time() < fine:
            for frase in self.detti()[self.segno:]:
                trovato = re.search(modello, frase)
                if trovato:
                    print("%-34s Orca: %r" % (passo, frase), flush=True)
                    return trovato
            time.sleep(0.1)
        raise AssertionError("%s: Orca never said %r; it said %r" % (passo, modello, self.detti()[self.segno:]))

    def dopo(self, azione, modello, passo):
        """What Orca says to the pupil's action, once it has fallen silent
        after the last one."""
        self.tace()
        azione()
        return self.aspetta(modello, passo)

    def tace(self, secondi=1.5):
        """Waits until Orca has said nothing new for a while, then marks."""
        quanti, fermo = -1, time.time()
        while time.time() - fermo < secondi:
            n = len(self.detti())
            if n != quanti:
                quanti, fermo = n, time.time()
            time.sleep(0.1)
        self.segno = quanti


def tasti(*nomi):
    subprocess.run(["xdotool", "key", "--delay", "120", *nomi], check=True)


def scrivi(testo):
    subprocess.run(["xdotool", "type", "--delay", "120", testo], check=True)


def rispondi(valore):
    scrivi(str(valore))
    tasti("Return")


def risposta(trovato):
    nume, deno, intero = numeri(trovato)
    return intero * nume // deno


def main():
    gioco, cartella = sys.argv[1], sys.argv[2]
    orca = Orca(cartella)
    partita = None
    try:
        orca.aspetta(r"Lettore (di )?schermo attivo", "Orca starts", secondi=90)  # slow on a loaded machine
        orca.segna()
        partita = subprocess.Popen([gioco], stderr=open(os.path.join(cartella, "gioco.err"), "w"))

        orca.aspetta(r"Come ti chiami\?", "the name prompt")
        orca.dopo(lambda: (scrivi("Anna"), tasti("Return")), r"^ Anna vediamo se sei un vero campione  $",
                  "the greeting")
        atteso = risposta(orca.dopo(lambda: tasti("Return"), PROBLEMA, "the first problem"))
        orca.dopo(lambda: rispondi(atteso + 1), r"^Sbagliato!! %d\. Risposte esatte 0, errate 1, totali 1\." % atteso,
                  "a wrong answer")

        problema = orca.dopo(lambda: tasti("Return"), PROBLEMA, "Enter after a typed answer")
        orca.dopo(lambda: rispondi(risposta(problema)),
                  r"^Esatto, è incredibile!!! Risposte esatte 1, errate 1, totali 2\.", "a right answer")

        problema = orca.dopo(lambda: tasti("alt+n"), PROBLEMA, "Alt+N after a verdict")
        orca.dopo(lambda: rispondi(risposta(problema)),
                  r"^Esatto, è incredibile!!! Risposte esatte 2, errate 1, totali 3\.", "another right answer")

        # Tab takes the focus back to the answer box (Orca reads the problem
        # that was), then Enter poses the next one with the focus already there.
        orca.dopo(lambda: tasti("Tab"), r"^Risposta", "Tab back to the answer box")
        problema = orca.dopo(lambda: tasti("Return"), PROBLEMA, "Enter with the focus in the box")
        orca.dopo(lambda: tasti("F2"), r"^(notifica )?Manca(no)? \d+ (minut|second)", "F2, the time on request")
        orca.dopo(lambda: rispondi(risposta(problema)),
                  r"^Esatto, è incredibile!!! Risposte esatte 3, errate 1, totali 4\.",
                  "the answer after F2 is judged once")

        orca.dopo(lambda: tasti("alt+x"), r"Vuoi veramente lasciarmi  \?", "the exit confirmation")
        orca.dopo(lambda: tasti("s"), r"^Ciao a presto\. Ore \d+\.?$", "the farewell")
        orca.tace()
        tasti("Return")
        stato = partita.wait(timeout=20)
        assert stato == 0, "the game ended with status %d" % stato
    finally:
        for p in (partita, orca.processo):
            if p is not None and p.poll() is None:
                p.kill()
                p.wait()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
