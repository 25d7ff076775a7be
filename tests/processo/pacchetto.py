#!/usr/bin/python3
"""Starts the program unpacked from the package over a copy of a record
directory and reads, through the AT-SPI interface, the record it shows.

Usage: pacchetto.py PATH/TO/vorbello RECORD-DIRECTORY (under xvfb-run and dbus-run-session)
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
            print("the window shows the record:", repr(testo))
    finally:
        gioco.kill()
        gioco.wait()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
