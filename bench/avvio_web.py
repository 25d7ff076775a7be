#!/usr/bin/python3
"""The page's start-up in headless Chromium against the web floor, interleaved:
from navigation to the name prompt painted, and to the game's window painted
with both dialogs answered at once; and what a pupil's browser downloads.

Usage: avvio_web.py PAGINA [GIRI]   (PAGINA: build-web/pagina)"""

import gzip
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import cdp  # noqa: E402

PAGINA = sys.argv[1]
GIRI = int(sys.argv[2]) if len(sys.argv) > 2 else 15
QUI = os.path.dirname(os.path.abspath(__file__))

# Runs in every page before its own scripts: notes the start of the frame
# that paints the first dialog and the one that paints the window (the
# time a requestAnimationFrame callback is given), and answers each dialog
# as soon as that frame is over.
MISURA = r"""
(function () {
  var t = window.__misure = {};
  var visti = 0;
  function dopoDipinto(f) { requestAnimationFrame(function () { setTimeout(f, 0); }); }
  new MutationObserver(function () {
    var d = document.querySelector("dialog[open]");
    if (d && !d.__visto) {
      d.__visto = true; var k = ++visti;
      requestAnimationFrame(function (ts) { if (k === 1) t.prompt = ts; });
      dopoDipinto(function () {
        var c = d.querySelector(".campo"); if (c) c.value = "Luca";
        d.querySelector(".predefinito").click();
      });
    }
    var f = document.getElementById("finestra");
    if (f && !f.hidden && !t.avviata && !document.querySelector("dialog[open]")) {
      t.avviata = true;
      requestAnimationFrame(function (ts) { t.finestra = ts; t.elementi = f.querySelectorAll("*").length + 1; });
    }
  }).observe(document, { subtree: true, childList: true, attributes: true });
})();
"""


def misura(c, url):
    c.cmd("Page.navigate", url=url)
    return c.aspetta("window.__misure && window.__misure.finestra ? window.__misure : null", 20, url)


def byte():
    righe, crudi, gz, br = [], 0, 0, 0
    for nome in sorted(os.listdir(PAGINA)):
        dati = open(os.path.join(PAGINA, nome), "rb").read()
        z = len(gzip.compress(dati, 9))
        b = len(subprocess.run(["brotli", "-c", "-q", "11"], input=dati, capture_output=True, check=True).stdout)
        righe.append((nome, len(dati), z, b))
        crudi, gz, br = crudi + len(dati), gz + z, br + b
    return righe, (crudi, gz, br)


def principale():
    radice = tempfile.mkdtemp(prefix="vorbello-banco-")
    shutil.copytree(PAGINA, os.path.join(radice, "gioco"))
    shutil.copytree(os.path.join(QUI, "pavimento_web"), os.path.join(radice, "pavimento"))
    s = cdp.Server(radice)
    c = cdp.Chromium()
    try:
        c.cmd("Page.enable")
        c.cmd("Network.enable")
        c.cmd("Network.setCacheDisabled", cacheDisabled=True)   # every load from the server
        c.cmd("Network.setBypassServiceWorker", bypass=True)
        c.cmd("Page.addScriptToEvaluateOnNewDocument", source=MISURA)
        elementi = int(misura(c, s.url + "gioco/")["elementi"])
        gioco, pavimento = [], []
        for _ in range(GIRI):
            gioco.append(misura(c, s.url + "gioco/"))
            pavimento.append(misura(c, s.url + "pavimento/?elementi=%d" % elementi))
    finally:
        c.chiudi()
        s.chiudi()
        shutil.rmtree(radice, ignore_errors=True)

    def med(v, k):
        return statistics.median(x[k] for x in v)

    print("elements in the window: %d (the floor makes as many)" % elementi)
    print("%-28s %10s %10s %7s" % ("median of %d, ms" % GIRI, "game", "floor", "ratio"))
    for k, nome in (("prompt", "name prompt painted"), ("finestra", "window painted")):
        g, p = med(gioco, k), med(pavimento, k)
        print("%-28s %10.1f %10.1f %7.2f" % (nome, g, p, g / p))
    righe, tot = byte()
    print("\n%-24s %10s %10s %10s" % ("file", "bytes", "gzip -9", "brotli"))
    for r in righe:
        print("%-24s %10d %10d %10d" % r)
    print("%-24s %10d %10d %10d" % (("whole page",) + tot))


principale()
