#!/usr/bin/python3
"""The real program on Wayland desktops, under weston, whose X11 backend runs
inside this test's Xvfb and takes the keys sent there as its keyboard:

- weston with Xwayland, a desktop that offers both: the game opens its
  windows on Xwayland's X display (X11, where the window manager frames,
  places and minimises them), and a short game is played with keys;
- the same desktop with QT_QPA_PLATFORM=wayland: the user's choice holds, and
  no window opens on X;
- weston alone, Wayland only: the game runs on Wayland, shows its name
  prompt, and a short game is played with keys.

Nothing is said on standard error in any of them. The game is read through
AT-SPI, which works whatever the display.

Usage: wayland.py PATH/TO/vorbello   (under xvfb-run and dbus-run-session)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibile import applicazione, aspetta, finestra, trova  # noqa: E402
from parole import PROBLEMA, numeri  # noqa: E402

SCHERMO_XVFB = os.environ["DISPLAY"]
# A GNOME Wayland session, Debian's default desktop, as its programs see it.
GNOME = {"XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "GNOME"}


class Weston:
    """A weston of the test's own, in a window of the test's Xvfb."""

    def __init__(self, cartella, nome, xwayland):
        self.cartella = cartella
        self.socket = "vorbello-%d-%s" % (os.getpid(), nome)
        self.registro = os.path.join(cartella, nome + ".log")
        # On Wayland a client repeats a held key itself, from the delay the
        # compositor gives. On a loaded machine the release of a key sent
        # here may reach the game later than weston's usual 400 ms, and a
        # letter typed once would be repeated: keys are never held here.
        configurazione = os.path.join(cartella, nome + ".ini")
        with open(configurazione, "w") as ini:
            ini.write("[keyboard]\nrepeat-delay=60000\n")
        argomenti = ["weston", "--backend=x11-backend.so", "--use-pixman", "--config=" + configurazione, "--idle-time=0",
                     "--width=1280", "--height=960", "--socket=" + self.socket, "--log=" + self.registro]
        if xwayland:
            argomenti.append("--xwayland")
        self.processo = subprocess.Popen(argomenti, env=dict(os.environ, XDG_RUNTIME_DIR=cartella),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        aspetta(lambda: os.path.exists(os.path.join(cartella, self.socket)), "weston's socket", 60)
        self.x11 = None
        if xwayland:
            self.x11 = aspetta(self._schermo_x, "weston's Xwayland display", 60)
        # weston's own window on Xvfb takes the keys.
        self.finestra = aspetta(lambda: self._xdotool(SCHERMO_XVFB, "search", "--class", "^Weston Compositor$"),
                                "weston's window", 60).split()[0]

    def _schermo_x(self):
        try:
            with open(self.registro) as registro:
                trovato = re.search(r"xserver listening on display (:\d+)", registro.read())
        except FileNotFoundError:
            return None
        return trovato.group(1) if trovato else None

    @staticmethod
    def _xdotool(schermo, *argomenti):
        return subprocess.run(["xdotool"] + list(argomenti), env=dict(os.environ, DISPLAY=schermo),
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.strip()

    def tasti(self, *tasti):
        """Keys pressed on weston's keyboard: they reach the window it focuses."""
        self._xdotool(SCHERMO_XVFB, "windowfocus", "--sync", self.finestra)
        self._xdotool(SCHERMO_XVFB, "key", "--clearmodifiers", "--delay", "60", *tasti)

    def finestra_x(self, titolo):
        """The visible X window of that title on weston's Xwayland display."""
        return self._xdotool(self.x11, "search", "--onlyvisible", "--name", titolo)

    def chiudi(self):
        self.processo.terminate()
        try:
            self.processo.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.processo.kill()
            self.processo.wait()


class SenzaTastiera(AssertionError):
    """weston never gave the game's window its keyboard: under heavy load a
    compositor of its own may start so. The case is played once more with a
    new weston; a game that takes no key fails the second time too."""


def cifre(numero):
    return [str(c) for c in str(numero)]


class Gioco:
    def __init__(self, programma, cartella, ambiente):
        self.errori = os.path.join(cartella, "errori.txt")
        dati = os.path.join(cartella, "dati")
        os.makedirs(dati, exist_ok=True)
        pulito = {k: v for k, v in os.environ.items()
                  if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP")}
        pulito.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", VORBELLO_DATI=dati, XDG_RUNTIME_DIR=cartella)
        pulito.update(ambiente)
        with open(self.errori, "w") as errori:
            self.processo = subprocess.Popen([programma], env=pulito, stdin=subprocess.DEVNULL, stderr=errori)

    def righe_errore(self):
        with open(self.errori, encoding="utf-8") as errori:
            return errori.read().splitlines()

    def chiudi(self):
        if self.processo.poll() is None:
            self.processo.kill()
            self.processo.wait()


def prompt(scrivania):
    app = aspetta(lambda: applicazione(scrivania), "the application", 30)
    return app, aspetta(lambda: finestra(app, ("dialog",), "Vorbello"), "the name prompt", 30)


def attiva(nodo, descrizione):
    """Waits until the window has the keyboard: keys sent before would be lost."""
    aspetta(lambda: nodo.getState().contains(pyatspi.STATE_ACTIVE), descrizione + " active", 30)
    return nodo


def partita(weston, app, richiesta):
    """A short game with keys alone: the name, the greeting, one problem
    answered right. Gives the program's window."""
    campo = aspetta(lambda: trova(attiva(richiesta, "the name prompt"), "text"), "the name field")
    testo = lambda: campo.queryText().getText(0, -1)  # noqa: E731
    # On a loaded machine weston may hand the new window its keyboard a
    # moment after the window is active: the first letter is typed again
    # until it arrives, then the rest.
    for _ in range(3):
        weston.tasti("A")
        try:
            aspetta(lambda: testo() == "A", "the first letter", 10)
            break
        except AssertionError:
            if testo():
                raise AssertionError("the name field holds %r after one letter" % testo()) from None
    else:
        raise SenzaTastiera("the name field took no letter")
    weston.tasti("n", "n", "a")
    try:
        aspetta(lambda: testo() == "Anna", "the name typed", 30)
    except AssertionError as errore:
        raise AssertionError("%s: the name field holds %r" % (errore, testo())) from None
    weston.tasti("Return")

    def saluto():
        d = finestra(app, ("dialog", "alert"), "Vorbello")
        return d if d is not None and trova(d, "label", " Anna vediamo se sei un vero campione  ") else None
    attiva(aspetta(saluto, "the greeting", 30), "the greeting")
    weston.tasti("Return")
    tavola = aspetta(lambda: finestra(app, ("frame",), "Vorbellare"), "the game window", 30)
    risposta = aspetta(lambda: trova(tavola, "text", "Risposta"), "the answer box")
    aspetta(lambda: risposta.getState().contains(pyatspi.STATE_FOCUSED), "the focus in the answer box", 30)
    attiva(tavola, "the game window")
    problema = re.match(PROBLEMA.pattern, risposta.description)
    assert problema, "the answer box does not describe the problem: " + repr(risposta.description)
    nume, deno, intero = numeri(problema)
    weston.tasti(*cifre(intero * nume // deno), "Return")
    aspetta(lambda: trova(tavola, "label", "Esatto, è incredibile!!!"), "the verdict", 30)
    assert trova(tavola, "label", "Risposte esatte: 1") is not None, "the right answer was not counted"
    return tavola


def esci(weston, app, gioco):
    weston.tasti("alt+x")
    conferma = aspetta(lambda: finestra(app, ("dialog", "alert"), "Uscire dal programma"), "the exit confirmation", 30)
    attiva(conferma, "the exit confirmation")
    weston.tasti("s")
    addio = aspetta(lambda: next((f for f in app if f is not None and f.name.startswith("Data ")), None),
                    "the farewell", 30)
    attiva(addio, "the farewell")
    weston.tasti("Return")
    stato = gioco.processo.wait(timeout=30)
    assert stato == 0, "the program ended with status %d" % stato


def con_weston(programma, cartella, xwayland, ambiente, passi):
    """Starts a weston and the program on it, with the environment that
    `ambiente` gives for that weston; runs `passi(weston, gioco)`; gives the
    lines the program wrote on standard error."""
    weston = Weston(cartella, "weston", xwayland)
    gioco = Gioco(programma, cartella, ambiente(weston))
    try:
        passi(weston, gioco)
        return gioco.righe_errore()
    finally:
        gioco.chiudi()
        weston.chiudi()


def su_x11(scrivania, gioca):
    def passi(weston, gioco):
        app, richiesta = prompt(scrivania)
        assert aspetta(lambda: weston.finestra_x("^Vorbello$"), "the name prompt on Xwayland's X display"), \
            "the game did not choose X11"
        # One application for the screen reader: GTK's bridge, which the
        # GTK theme would start, must not add an empty second one.
        applicazioni = [a.name for a in scrivania if a is not None and a.name.lower() == "vorbello"]
        assert applicazioni == ["Vorbello"], "the screen reader sees the applications %r" % applicazioni
        if gioca:
            partita(weston, app, richiesta)
            assert weston.finestra_x("^Vorbellare$"), "the game window is not on Xwayland's X display"
            esci(weston, app, gioco)
    return passi


def su_wayland(scrivania, gioca):
    def passi(weston, gioco):
        app, richiesta = prompt(scrivania)
        if weston.x11:
            assert not weston.finestra_x("Vorbello"), "the game opened on X against QT_QPA_PLATFORM=wayland"
        if gioca:
            partita(weston, app, richiesta)
            esci(weston, app, gioco)
    return passi


def main():
    programma = sys.argv[1]
    scrivania = pyatspi.Registry.getDesktop(0)  # starts the accessibility bus first
    passati = falliti = 0
    entrambi = lambda desktop: lambda w: {"DISPLAY": w.x11, "WAYLAND_DISPLAY": w.socket, **desktop}
    casi = (
        ("weston with Xwayland, as KDE's session: X11, a short game with keys",
         True, entrambi({"XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "KDE"}), su_x11(scrivania, True)),
        ("weston with Xwayland, as GNOME's session: X11",
         True, entrambi(GNOME), su_x11(scrivania, False)),
        ("weston with Xwayland and QT_QPA_PLATFORM=wayland: Wayland",
         True, entrambi({"QT_QPA_PLATFORM": "wayland", **GNOME}), su_wayland(scrivania, False)),
        ("weston alone, as GNOME's session: Wayland, a short game with keys",
         False, lambda w: {"WAYLAND_DISPLAY": w.socket, **GNOME}, su_wayland(scrivania, True)),
    )
    for nome, xwayland, ambiente, passi in casi:
        for prova in (1, 2):
            cartella = tempfile.mkdtemp(prefix="vorbello-wayland-")
            os.chmod(cartella, 0o700)
            try:
                righe = con_weston(programma, cartella, xwayland, ambiente, passi)
                assert righe == [], "standard error: %r" % righe
                passati += 1
                print("ok   " + nome + (" (second try)" if prova == 2 else ""))
                break
            except SenzaTastiera as errore:
                if prova == 1:
                    print("try again, %s: %s" % (nome, errore), file=sys.stderr)
                    continue
                falliti += 1
                print("FAIL %s: %s" % (nome, errore), file=sys.stderr)
            except AssertionError as errore:
                falliti += 1
                print("FAIL %s: %s" % (nome, errore), file=sys.stderr)
                break
            finally:
                shutil.rmtree(cartella, ignore_errors=True)
    print("%d passed, %d failed" % (passati, falliti))
    sys.exit(1 if falliti else 0)


if __name__ == "__main__":
    main()
