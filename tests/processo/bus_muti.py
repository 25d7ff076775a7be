#!/usr/bin/python3
"""The desktop session's message buses cannot stop the start: the real
program is started with a session bus, or an accessibility bus, that takes the
connection and never answers, or that answers the game's own check and then
stalls Qt's own connection, and its name prompt and then its window must
show all the same, with one Italian line on standard error saying that the game runs without the
screen-reader bridge. With buses that answer, nothing is said.

Usage: bus_muti.py PATH/TO/vorbello   (under xvfb-run)
"""
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

from gi.repository import Gio, GLib

RIGA_SESSIONE = ("vorbello: il bus di sessione del desktop non risponde: "
                 "il gioco parte senza il collegamento ai lettori di schermo.")
RIGA_ACCESSIBILITA = ("vorbello: il bus dell'accessibilità non risponde: "
                      "il gioco parte senza il collegamento ai lettori di schermo.")


class Muto:
    """A socket that takes every connection and never says a byte; or, with
    `autentica`, one that goes through the authentication and then keeps
    quiet."""

    def __init__(self, percorso, autentica=False):
        self.indirizzo = "unix:path=" + percorso
        self.presi = []
        self.ascolto = socket.socket(socket.AF_UNIX)
        self.ascolto.bind(percorso)
        self.ascolto.listen(64)
        self.autentica = autentica
        threading.Thread(target=self._accetta, daemon=True).start()

    def _accetta(self):
        while True:
            try:
                c, _ = self.ascolto.accept()
            except OSError:
                return
            self.presi.append(c)
            self._preso(c)

    def _preso(self, c):
        if self.autentica:
            threading.Thread(target=self._autentica, args=(c,), daemon=True).start()

    @staticmethod
    def _autentica(c):
        dati = b""
        try:
            while True:
                pezzo = c.recv(4096)
                if not pezzo:
                    return
                dati += pezzo
                while b"\r\n" in dati:
                    riga, dati = dati.split(b"\r\n", 1)
                    riga = riga.lstrip(b"\0")
                    if riga.startswith(b"AUTH"):
                        c.sendall(b"OK 00112233445566778899aabbccddeeff\r\n")
                    elif riga.startswith(b"NEGOTIATE_UNIX_FD"):
                        c.sendall(b"AGREE_UNIX_FD\r\n")
                    elif riga.startswith(b"BEGIN"):
                        while c.recv(4096):  # the Hello, never answered
                            pass
                        return
        except OSError:
            return

    def chiudi(self):
        self.ascolto.close()
        for c in self.presi:
            c.close()


class Ingrato(Muto):
    """A bus that answers the game's own check and then stalls: the first
    connection is carried to a real bus and back, every later one (Qt's own)
    is taken and then left without an answer, at once or, with
    `autentica`, after the authentication."""

    def __init__(self, percorso, destinazione, autentica):
        self.destinazione = destinazione[len("unix:path="):].split(",")[0]
        self.primo = True
        super().__init__(percorso, autentica)

    def _preso(self, c):
        if not self.primo:
            super()._preso(c)
            return
        self.primo = False
        vero = socket.socket(socket.AF_UNIX)
        vero.connect(self.destinazione)
        self.presi.append(vero)
        for da, a in ((c, vero), (vero, c)):
            threading.Thread(target=self._porta, args=(da, a), daemon=True).start()

    @staticmethod
    def _porta(da, a):
        try:
            while True:
                pezzo = da.recv(65536)
                if not pezzo:
                    break
                a.sendall(pezzo)
        except OSError:
            pass
        for s in (da, a):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Bus:
    """A real message bus of the test's own."""

    def __init__(self, percorso):
        self.processo = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1", "--address=unix:path=" + percorso],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.indirizzo = self.processo.stdout.readline().strip()
        assert self.indirizzo, "dbus-daemon gave no address"

    def chiudi(self):
        self.processo.terminate()
        self.processo.wait()


LANCIATORE_XML = """
<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="read"/>
    <property name="ScreenReaderEnabled" type="b" access="read"/>
  </interface>
</node>
"""


class Lanciatore:
    """The accessibility bus's launcher on the session bus, as the desktop
    runs it: it owns org.a11y.Bus, says that accessibility is on and gives
    the accessibility bus's address; or, with `muto`, owns the name and never
    answers a call."""

    def __init__(self, sessione, indirizzo_accessibilita, muto=False):
        self.pronto = threading.Event()
        self.ciclo = None
        threading.Thread(target=self._servi, args=(sessione, indirizzo_accessibilita, muto), daemon=True).start()
        assert self.pronto.wait(15), "the launcher did not start"

    def _servi(self, sessione, indirizzo, muto):
        contesto = GLib.MainContext.new()
        contesto.push_thread_default()
        self.ciclo = GLib.MainLoop.new(contesto, False)
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
                 Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self.connessione = Gio.DBusConnection.new_for_address_sync(sessione, flags, None, None)
        if muto:
            # Every call that reaches the launcher is dropped unanswered.
            self.connessione.add_filter(
                lambda _c, messaggio, entrante: None
                if entrante and messaggio.get_message_type() == Gio.DBusMessageType.METHOD_CALL else messaggio)
        else:
            nodo = Gio.DBusNodeInfo.new_for_xml(LANCIATORE_XML)

            def chiamata(_c, _mittente, _oggetto, _interfaccia, _metodo, _argomenti, invocazione):
                invocazione.return_value(GLib.Variant("(s)", (indirizzo,)))

            def proprieta(*_argomenti):
                return GLib.Variant("b", True)

            for interfaccia in nodo.interfaces:
                self.connessione.register_object("/org/a11y/bus", interfaccia, chiamata, proprieta, None)
        self.connessione.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                   "RequestName", GLib.Variant("(su)", ("org.a11y.Bus", 4)), None,
                                   Gio.DBusCallFlags.NONE, 10000, None)
        self.pronto.set()
        self.ciclo.run()

    def chiudi(self):
        self.connessione.close_sync(None)
        self.ciclo.quit()


def finestra(titolo):
    trovate = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", titolo],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.split()
    return trovate[0] if trovate else None


def aspetta(condizione, secondi=20):
    fine = time.time() + secondi
    while time.time() < fine:
        trovato = condizione()
        if trovato:
            return trovato
        time.sleep(0.1)
    return None


def premi(finestra_id, *tasti):
    subprocess.run(["xdotool", "windowfocus", "--sync", finestra_id], stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(tasti), stderr=subprocess.DEVNULL)


def entra():
    """Answers the name prompt and the greeting with the keyboard, as a pupil
    would, and gives whether the prompt and then the game window showed: a
    program waiting on a bus after its prompt would never get there."""
    prompt = aspetta(lambda: finestra("^Vorbello$"))
    if not prompt:
        return "the name prompt never showed"
    premi(prompt, "A", "n", "n", "a", "Return")

    def tavola():
        if finestra("^Vorbellare$"):
            return True
        saluto = finestra("^Vorbello$")
        if saluto and saluto != prompt:
            premi(saluto, "Return")
        return False
    return None if aspetta(tavola) else "the game window never showed after the name prompt"


def gioca(gioco, cartella, ambiente_caso):
    """Starts the program with the case's environment; gives what went wrong
    on the way to its window, if anything, and the lines it wrote on standard
    error."""
    ambiente = {k: v for k, v in os.environ.items()
                if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")}
    ambiente.update(QT_QPA_PLATFORM="xcb", VORBELLO_DATI=os.path.join(cartella, "dati"),
                    XDG_RUNTIME_DIR=os.path.join(cartella, "runtime"))
    ambiente.update(ambiente_caso)
    errori_file = os.path.join(cartella, "errori.txt")
    with open(errori_file, "w") as errori:
        processo = subprocess.Popen([gioco], env=ambiente, stdin=subprocess.DEVNULL, stderr=errori)
    try:
        problema = entra()
    finally:
        processo.kill()
        processo.wait()
    with open(errori_file, encoding="utf-8") as errori:
        return problema, errori.read().splitlines()


def main():
    gioco = sys.argv[1]
    cartella = tempfile.mkdtemp(prefix="vorbello-bus-")
    for sotto in ("dati", "runtime", "runtime-muto"):
        os.mkdir(os.path.join(cartella, sotto), 0o700)
    percorso = lambda nome: os.path.join(cartella, nome)

    # A client that stays connected, so that the X server keeps its root
    # window's properties between the cases instead of resetting.
    custode = subprocess.Popen(["xprop", "-root", "-spy", "AT_SPI_BUS"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    sessione = Bus(percorso("sessione"))
    accessibilita = Bus(percorso("accessibilita"))
    muto = Muto(percorso("muto"))
    autentica = Muto(percorso("autentica"), autentica=True)
    # A session known only by its socket in the runtime directory, as libdbus
    # finds it without DBUS_SESSION_BUS_ADDRESS.
    nella_cartella = Muto(percorso("runtime-muto/bus"))

    def con_lanciatore(indirizzo, muto_lanciatore=False):
        def prepara():
            lanciatore = Lanciatore(sessione.indirizzo, indirizzo, muto_lanciatore)
            return {"DBUS_SESSION_BUS_ADDRESS": sessione.indirizzo}, lanciatore.chiudi
        return prepara

    def solo(ambiente):
        return lambda: (ambiente, lambda: None)

    def sulla_radice(indirizzo):
        """The accessibility bus named on the X root window, as the launcher
        names it for programs run as another user."""
        def prepara():
            subprocess.run(["xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", indirizzo], check=True)
            return ({"DBUS_SESSION_BUS_ADDRESS": sessione.indirizzo},
                    lambda: subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], check=True))
        return prepara

    def ingrato(nome, destinazione, autentica):
        """A fresh bus of Ingrato's kind for one case: it counts connections."""
        def prepara():
            bus = Ingrato(percorso("%s-%d" % (nome, len(ingrati))), destinazione, autentica)
            ingrati.append(bus)
            if nome == "sessione":
                return {"DBUS_SESSION_BUS_ADDRESS": bus.indirizzo}, bus.chiudi
            if nome == "lanciatore":
                lanciatore = Lanciatore(sessione.indirizzo, bus.indirizzo)

                def chiudi():
                    lanciatore.chiudi()
                    bus.chiudi()
                return {"DBUS_SESSION_BUS_ADDRESS": sessione.indirizzo}, chiudi
            return ({"DBUS_SESSION_BUS_ADDRESS": sessione.indirizzo, "AT_SPI_BUS_ADDRESS": bus.indirizzo},
                    bus.chiudi)
        return prepara
    ingrati = []

    casi = [
        ("a session bus that answers the game's check, then takes Qt's connection and never answers",
         ingrato("sessione", sessione.indirizzo, False), [RIGA_SESSIONE]),
        ("a session bus that answers the game's check, then authenticates Qt and never answers its Hello",
         ingrato("sessione", sessione.indirizzo, True), [RIGA_SESSIONE]),
        ("an accessibility bus that answers the game's check, then authenticates Qt and stalls",
         ingrato("accessibilita", accessibilita.indirizzo, True), [RIGA_ACCESSIBILITA]),
        ("the launcher's accessibility bus answering the game's check, then stalling Qt",
         ingrato("lanciatore", accessibilita.indirizzo, True), [RIGA_ACCESSIBILITA]),
        ("a session bus that takes the connection and never answers",
         solo({"DBUS_SESSION_BUS_ADDRESS": muto.indirizzo}), [RIGA_SESSIONE]),
        ("a session bus that authenticates and never answers Hello",
         solo({"DBUS_SESSION_BUS_ADDRESS": autentica.indirizzo}), [RIGA_SESSIONE]),
        ("the session's socket in XDG_RUNTIME_DIR, never answering",
         solo({"XDG_RUNTIME_DIR": percorso("runtime-muto")}), [RIGA_SESSIONE]),
        ("AT_SPI_BUS_ADDRESS naming a bus that never answers",
         solo({"DBUS_SESSION_BUS_ADDRESS": sessione.indirizzo, "AT_SPI_BUS_ADDRESS": muto.indirizzo}),
         [RIGA_ACCESSIBILITA]),
        ("the session's accessibility launcher giving a bus that never answers",
         con_lanciatore(muto.indirizzo), [RIGA_ACCESSIBILITA]),
        ("the session's accessibility launcher never answering",
         con_lanciatore(accessibilita.indirizzo, muto_lanciatore=True), [RIGA_ACCESSIBILITA]),
        ("the X root window naming an accessibility bus that never answers",
         sulla_radice(muto.indirizzo), [RIGA_ACCESSIBILITA]),
        ("the X root window naming an accessibility bus that answers",
         sulla_radice(accessibilita.indirizzo), []),
        ("a session bus and an accessibility bus that answer",
         con_lanciatore(accessibilita.indirizzo), []),
        ("AT_SPI_BUS_ADDRESS naming a bus that answers",
         solo({"DBUS_SESSION_BUS_ADDRESS": sessione.indirizzo, "AT_SPI_BUS_ADDRESS": accessibilita.indirizzo}), []),
    ]
    passati = falliti = 0
    try:
        for nome, prepara, attese in casi:
            ambiente, chiudi = prepara()
            try:
                problema, righe = gioca(gioco, cartella, ambiente)
            finally:
                chiudi()
            problemi = [problema] if problema else []
            if righe != attese:
                problemi.append("standard error %r, expected %r" % (righe, attese))
            if problemi:
                falliti += 1
                print("FAIL %s: %s" % (nome, "; ".join(problemi)), file=sys.stderr)
            else:
                passati += 1
                print("ok   %s" % nome)
    finally:
        custode.kill()
        for silenzioso in (muto, autentica, nella_cartella):
            silenzioso.chiudi()
        sessione.chiudi()
        accessibilita.chiudi()
        subprocess.run(["rm", "-rf", cartella])
    print("%d passed, %d failed" % (passati, falliti))
    sys.exit(1 if falliti else 0)


if __name__ == "__main__":
    main()
