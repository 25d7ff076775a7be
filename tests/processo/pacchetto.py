#!/usr/bin/python3
"""Starts the program unpacked from the package, with VORBELLO_DATI pointing
at a directory that holds a record of its own, and reads, through the AT-SPI
interface, the record it shows: the one in the system's data directory, and
never the other.

Usage: pacchetto.py PATH/TO/vorbello OTHER-RECORD-DIRECTORY (under xvfb-run and dbus-run-session)
"""
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibile import applicazione, aspetta, entra, trova  # noqa: E402


def main():
    scrivania = pyatspi.Registry.getDesktop(0)
    ambiente = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", VORBELLO_DATI=sys.argv[2])
    gioco = subprocess.Popen([sys.argv[1]], env=ambiente)
    try:
        app = aspetta(lambda: applicazione(scrivania), "the application")
        tavola = entra(app, "Anna")
        for testo in ("Maestra Bianchi", "42"):
            aspetta(lambda: trova(tavola, "label", testo), "the record label " + repr(testo))
            print("the window shows the system's record:", repr(testo))
        for testo in ("Furbetto", "9999"):
            if trova(tavola, "label", testo):
                raise SystemExit("the window shows the record of VORBELLO_DATI: " + repr(testo))
        print("and not the record of VORBELLO_DATI")
    finally:
        gioco.kill()
        gioco.wait()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
