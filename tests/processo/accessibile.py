#!/usr/bin/python3
"""Plays one problem of the real program through the AT-SPI interface alone,
as a screen reader's user would: the name typed into the prompt's text field,
the buttons pressed by their actions, the problem read from the answer box's
description, the answer written into the box, Enter sent through the
registry, the verdict read back, and the exit confirmed.

Usage: accessibile.py PATH/TO/vorbello  (under dbus-run-session and xvfb-run)
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from parole import PROBLEMA, numeri

INVIO = 0xFF0D  # the Return keysym


def aspetta(cosa, descrizione, secondi=15):
    fine = time.time() + secondi
    while time.time() < fine:
        try:
            trovato = cosa()
        except GLib.GError:
            # A window that closed while it was being read: its objects are
            # gone from the bus, and the next look finds what stands now.
            trovato = None
        if trovato:
            return trovato
        time.sleep(0.1)
    raise AssertionError("never appeared: " + descrizione)


def tutti(nodo):
    yield nodo
    for figlio in nodo:
        if figlio is not None:
            yield from tutti(figlio)


def applicazione(scrivania):
    for app in scrivania:
        if app is not None and app.name == "Vorbello":
            return app
    return None


def finestra(app, ruoli, nome):
    for f in app:
        if f is not None and f.getRoleName() in ruoli and f.name == nome and f.getState().contains(pyatspi.STATE_SHOWING):
            return f
    return None


def trova(radice, ruolo, nome=None):
    for n in tutti(radice):
        if n.getRoleName() == ruolo and (nome is None or n.name == nome):
            return n
    return None


def premi(pulsante):
    azioni = pulsante.queryAction()
    nomi = [azioni.getName(k) for k in range(azioni.nActions)]
    azioni.doAction(nomi.index("Press") if "Press" in nomi else 0)


def entra(app, nome):
    """Answers the name prompt (its text field, then OK) and the greeting, and
    gives the game window."""
    prompt = aspetta(lambda: finestra(app, ("dialog", "alert"), "Vorbello"), "the name prompt")
    aspetta(lambda: trova(prompt, "text"), "the name field").queryEditableText().setTextContents(nome)
    premi(trova(prompt, "push button", "OK"))

    def saluto():
        d = finestra(app, ("dialog", "alert"), "Vorbello")
        return d if d is not None and trova(d, "label", " %s vediamo se sei un vero campione  " % nome) else None
    premi(trova(aspetta(saluto, "the greeting"), "push button", "OK"))
    return aspetta(lambda: finestra(app, ("frame",), "Vorbellare"), "the game window")


def main():
    scrivania = pyatspi.Registry.getDesktop(0)  # starts the accessibility bus first
    dati = tempfile.TemporaryDirectory(prefix="vorbello-accessibile-")
    ambiente = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                    VORBELLO_DATI=dati.name)
    gioco = subprocess.Popen([sys.argv[1]], env=ambiente)
    try:
        app = aspetta(lambda: applicazione(scrivania), "the application")

        tavola = entra(app, "Anna")

        # The game window: every control has an Italian name.
        risposta = aspetta(lambda: trova(tavola, "text", "Risposta"), "the answer box")
        nuovo = trova(tavola, "push button", "Nuovo calcolo")
        esci = trova(tavola, "push button", "Esci")
        assert nuovo is not None and esci is not None, "the buttons have no Italian names"
        assert esci.description == "Esci dal gioco", esci.description
        for nome in ("Calcola i ", "di", "Tempo restante", "Risposte esatte", "Risposte errate",
                     "Risposte totali", "Sfidante", "Anna", "Cronometro"):
            assert trova(tavola, "label", nome) or trova(tavola, "image", nome), "no control named " + repr(nome)

        # The problem, as the answer box describes it, and the bar.
        problema = re.match(PROBLEMA.pattern + r"\. ", risposta.description)
        assert problema, "the answer box does not describe the problem: " + repr(risposta.description)
        nume, deno, intero = numeri(problema)
        barre = [n for n in tutti(tavola) if n.name == "Barra da A a B" and n.getState().contains(pyatspi.STATE_SHOWING)]
        assert len(barre) == 1, "%d bars on show" % len(barre)
        colorate = "%d %s su %d" % (nume, "parte colorata" if nume == 1 else "parti colorate", deno)
        assert barre[0].description == colorate, (barre[0].description, colorate)

        # The answer, written and sent with Enter.
        aspetta(lambda: risposta.getState().contains(pyatspi.STATE_FOCUSED), "the focus in the answer box")
        risposta.queryEditableText().setTextContents(str(intero * nume // deno))
        pyatspi.Registry.generateKeyboardEvent(INVIO, None, pyatspi.KEY_SYM)
        aspetta(lambda: trova(tavola, "label", "Esatto, è incredibile!!!"), "the verdict")
        assert nuovo.description.startswith("Esatto, è incredibile!!! Risposte esatte 1, errate 0, totali 1."), \
            nuovo.description
        assert trova(tavola, "label", "Risposte esatte: 1") is not None

        # The exit, confirmed.
        premi(esci)
        conferma = aspetta(lambda: finestra(app, ("dialog", "alert"), "Uscire dal programma"), "the exit confirmation")
        premi(aspetta(lambda: trova(conferma, "push button", "Sì"), "the Yes button"))
        addio = aspetta(lambda: next((f for f in app if f is not None and f.name.startswith("Data ")), None),
                        "the farewell")
        premi(trova(addio, "push button", "OK"))
        stato = gioco.wait(timeout=15)
        assert stato == 0, "the program ended with status %d" % stato
    finally:
        if gioco.poll() is None:
            gioco.kill()
            gioco.wait()
        dati.cleanup()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
