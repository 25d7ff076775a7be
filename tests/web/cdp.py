"""A small DevTools-protocol client: starts a headless Chromium of its own,
serves a folder with a plain static server, and drives a page from outside
as a pupil would (keys, taps, the accessibility tree)."""

import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"


def porta_libera():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Chiudibile:
    """Closed at the end of a with block, whatever happens in it."""

    def __enter__(self):
        return self

    def __exit__(self, *eccezione):
        self.chiudi()


class Server(Chiudibile):
    """python3 -m http.server on the folder: what any static server does."""

    def __init__(self, cartella):
        self.porta = porta_libera()
        self.proc = subprocess.Popen(
            [sys.executable, "-m", "http.server", str(self.porta), "--bind", "127.0.0.1", "--directory", cartella],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.url = "http://127.0.0.1:%d/" % self.porta
        for _ in range(100):
            try:
                urllib.request.urlopen(self.url, timeout=1).read()
                return
            except Exception:
                time.sleep(0.05)
        raise RuntimeError("the static server did not start")

    def chiudi(self):
        self.proc.terminate()
        self.proc.wait()


class ServerGuasto(Chiudibile):
    """A static server that answers some paths with an error status: a
    school's server that fails."""

    def __init__(self, cartella, guasti):
        import functools
        import http.server

        class Gestore(http.server.SimpleHTTPRequestHandler):
            def do_GET(self):
                stato = guasti.get(self.path.split("?")[0])
                if stato:
                    self.send_error(stato)
                    return
                super().do_GET()

            def log_message(self, *a):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                     functools.partial(Gestore, directory=cartella))
        self.porta = self.httpd.server_address[1]
        self.url = "http://127.0.0.1:%d/" % self.porta
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def chiudi(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Chromium(Chiudibile):
    def __init__(self, larghezza=1400, altezza=1000):
        self.profilo = tempfile.mkdtemp(prefix="vorbello-chromium-")
        self.porta = porta_libera()
        argomenti = [CHROMIUM, "--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--user-data-dir=" + self.profilo,
                     "--remote-debugging-port=%d" % self.porta, "--window-size=%d,%d" % (larghezza, altezza),
                     "--lang=it-IT", "--force-device-scale-factor=1", "about:blank"]
        if os.geteuid() == 0:
            argomenti.insert(1, "--no-sandbox")
        self.proc = subprocess.Popen(argomenti, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(200):
            try:
                pagine = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json" % self.porta, timeout=1))
                pagina = [p for p in pagine if p["type"] == "page"][0]
                break
            except Exception:
                time.sleep(0.05)
        else:
            raise RuntimeError("Chromium gave no page to drive")
        self.ws = websocket.create_connection(pagina["webSocketDebuggerUrl"], timeout=30)
        self.n = 0
        self.eventi = []
        self.console = []
        # A pupil's browser in Italy: the farewell's date in the Italian form.
        self.cmd("Emulation.setLocaleOverride", locale="it-IT")

    def chiudi(self):
        try:
            self.ws.close()
        finally:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
            shutil.rmtree(self.profilo, ignore_errors=True)

    def _evento(self, m):
        self.eventi.append(m)
        if m.get("method") == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in m["params"]["args"]))
        if m.get("method") == "Runtime.exceptionThrown":
            self.console.append("ECCEZIONE " + json.dumps(m["params"]["exceptionDetails"])[:500])

    def cmd(self, metodo, **parametri):
        self.n += 1
        mio = self.n
        self.ws.send(json.dumps({"id": mio, "method": metodo, "params": parametri}))
        while True:
            m = json.loads(self.ws.recv())
            if m.get("id") == mio:
                if "error" in m:
                    raise RuntimeError("%s: %s" % (metodo, m["error"]))
                return m.get("result", {})
            self._evento(m)

    def js(self, espressione):
        r = self.cmd("Runtime.evaluate", expression=espressione, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise RuntimeError("JS: %s" % r["exceptionDetails"])
        return r["result"].get("value")

    def aspetta(self, espressione, entro=10.0, cosa=None):
        fine = time.time() + entro
        while time.time() < fine:
            v = self.js(espressione)
            if v:
                return v
            time.sleep(0.05)
        raise AssertionError("waited in vain for: %s\nconsole: %s" % (cosa or espressione, self.console[-10:]))

    # ---- The pupil's hands ----
    def tasto(self, chiave, codice=None, testo=None, modificatori=0, vk=0):
        """A key pressed and released where the focus is."""
        giu = {"type": "keyDown" if testo else "rawKeyDown", "key": chiave, "code": codice or "",
               "modifiers": modificatori, "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk}
        if testo:
            giu["text"] = testo
            giu["unmodifiedText"] = testo
        self.cmd("Input.dispatchKeyEvent", **giu)
        self.cmd("Input.dispatchKeyEvent", type="keyUp", key=chiave, code=codice or "", modifiers=modificatori,
                 windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk)

    def scrivi(self, testo):
        for c in testo:
            vk = ord(c.upper()) if c.isascii() and c.isalnum() else 0
            codice = ("Digit" + c) if c.isdigit() else ("Key" + c.upper()) if c.isascii() and c.isalpha() else ""
            self.tasto(c, codice, testo=c, vk=vk)

    def invio(self, modificatori=0):
        self.cmd("Input.dispatchKeyEvent", type="rawKeyDown", key="Enter", code="Enter", modifiers=modificatori,
                 windowsVirtualKeyCode=13, nativeVirtualKeyCode=13, text="\r" if modificatori in (0, 8) else "")
        self.cmd("Input.dispatchKeyEvent", type="keyUp", key="Enter", code="Enter", modifiers=modificatori,
                 windowsVirtualKeyCode=13, nativeVirtualKeyCode=13)

    def tocca(self, selettore):
        """A finger's tap in the middle of the element."""
        nodo = self.cmd("DOM.querySelector", nodeId=self.cmd("DOM.getDocument")["root"]["nodeId"], selector=selettore)
        q = self.cmd("DOM.getBoxModel", nodeId=nodo["nodeId"])["model"]["content"]
        x, y = (q[0] + q[4]) / 2, (q[1] + q[5]) / 2
        for tipo in ("touchStart", "touchEnd"):
            self.cmd("Input.dispatchTouchEvent", type=tipo, touchPoints=[{"x": x, "y": y}] if tipo == "touchStart" else [])

    def clic(self, selettore):
        nodo = self.cmd("DOM.querySelector", nodeId=self.cmd("DOM.getDocument")["root"]["nodeId"], selector=selettore)
        q = self.cmd("DOM.getBoxModel", nodeId=nodo["nodeId"])["model"]["content"]
        x, y = (q[0] + q[4]) / 2, (q[1] + q[5]) / 2
        for tipo in ("mousePressed", "mouseReleased"):
            self.cmd("Input.dispatchMouseEvent", type=tipo, x=x, y=y, button="left", clickCount=1)

    def albero(self):
        """The accessibility tree, as a screen reader reads it: (role, name, description, properties)."""
        nodi = self.cmd("Accessibility.getFullAXTree")["nodes"]
        voci = []
        for n in nodi:
            if n.get("ignored"):
                continue
            ruolo = n.get("role", {}).get("value", "")
            nome = n.get("name", {}).get("value", "")
            descr = n.get("description", {}).get("value", "")
            props = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
            voci.append((ruolo, nome, descr, props))
        return voci

    def schermata(self, percorso):
        dati = self.cmd("Page.captureScreenshot", format="png")["data"]
        with open(percorso, "wb") as f:
            f.write(base64.b64decode(dati))
