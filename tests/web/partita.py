#!/usr/bin/python3
"""The page played in headless Chromium, from outside, as a pupil would:
served by a plain static server (python3 -m http.server), keys and taps
through the DevTools protocol to whatever has the focus, and what a screen
reader hears read from Chromium's accessibility tree.

Usage: partita.py PAGINA [SCHERMATE]
PAGINA is the built page (build-web/pagina); with SCHERMATE, the
screenshots of the page are written there."""

import os
import re
import shutil
import sys
import tempfile
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

PAGINA = sys.argv[1]
SCHERMATE = sys.argv[2] if len(sys.argv) > 2 else None
ALT, CTRL, SHIFT = 1, 2, 8
guasti = []


def controlla(vero, cosa):
    if not vero:
        guasti.append(cosa)
        print("FALLITO:", cosa)
    else:
        print("ok:", cosa)


def cartella_con(file):
    d = tempfile.mkdtemp(prefix="vorbello-pagina-")
    for nome in os.listdir(PAGINA):
        shutil.copy(os.path.join(PAGINA, nome), d)
    for nome, byte in file.items():
        with open(os.path.join(d, nome), "wb") as f:
            f.write(byte)
    return d


DIALOGO = "document.querySelector('dialog[open]')"
# The game's window is there and shown, with no dialog over it (it is made
# once the name prompt has painted, or when it shows).
FINESTRA = "(function(){var f=document.getElementById('finestra'); return !!f && !f.hidden})()"


def testo_dialogo(c):
    return c.js("(function(){var d=%s; return d ? d.querySelector('.messaggio').textContent : null})()" % DIALOGO)


def aspetta_dialogo(c, parte, entro=10):
    return c.aspetta("(function(){var d=%s; return !!d && d.querySelector('.messaggio').textContent.includes(%r)})()"
                     % (DIALOGO, parte), entro, "a dialog saying %r" % parte)


def etichetta(c, nome):
    return c.js("document.querySelector('[data-nome=\"%s\"] .vista').textContent" % nome)


def fuoco(c):
    return c.js("document.activeElement && (document.activeElement.dataset.nome || document.activeElement.textContent)")


def nome_e_saluto(c, nome):
    aspetta_dialogo(c, "Come ti chiami?")
    c.scrivi(nome)
    c.invio()
    aspetta_dialogo(c, "vero campione")
    controlla(testo_dialogo(c) == " %s vediamo se sei un vero campione  " % nome, "the greeting names %s" % nome)
    c.invio()
    c.aspetta("%s && !%s" % (FINESTRA, DIALOGO), cosa="the game's window")


def risultato(c):
    n, d, i = (int(etichetta(c, x)) for x in ("lblnum2", "lbldeno", "lblnum1"))
    return n * i // d


def gioca(c, s):
    c.cmd("Page.navigate", url=s.url)
    aspetta_dialogo(c, "Come ti chiami?")
    ax = c.albero()
    controlla(any(r in ("alertdialog", "dialog") and n == "Vorbello" for r, n, _, _ in ax),
              "the name prompt is a dialog named Vorbello")
    controlla([n for r, n, _, _ in ax if r == "button"] == ["OK", "Annulla"], "the prompt's buttons read OK, Annulla")
    controlla(any(r == "textbox" and n == "Come ti chiami?" for r, n, _, _ in ax), "its edit field is named by the prompt")
    c.tasto("Tab", "Tab", vk=9)
    c.tasto("Tab", "Tab", vk=9)
    c.tasto("Tab", "Tab", vk=9)
    controlla(c.js("%s.contains(document.activeElement)" % DIALOGO), "Tab stays inside the open dialog")
    c.clic("dialog[open] .campo")
    if SCHERMATE:
        c.schermata(os.path.join(SCHERMATE, "web-nome.png"))
    nome_e_saluto(c, "Luca")
    controlla(c.js("document.title") == "Vorbellare", "the page's title reads Vorbellare")
    controlla(fuoco(c) == "txtAnswer", "the answer box has the focus")
    controlla(etichetta(c, "lblnome") == "Maria Rossi" and etichetta(c, "lblpunti") == "25",
              "the record read from beside the page")
    controlla(etichetta(c, "lblnome1") == "Luca", "the challenger's label")

    ax = c.albero()
    ruoli = {(r, n) for r, n, _, _ in ax}
    for atteso in [("menubar", ""), ("menuitem", "Nuovo gioco"), ("menuitem", "Scuola <b>Rodari</b> & C."),
                   ("menuitem", "www.rodari.example.it"), ("menuitem", "Vorbello, il gioco delle frazioni"),
                   ("menuitem", "maestra@rodari.example.it"), ("textbox", "Risposta"), ("button", "Nuovo calcolo"),
                   ("button", "Esci"), ("StaticText", "Risposte esatte: 0"), ("image", "Cronometro")]:
        controlla(atteso in ruoli or (atteso[0] == "menubar" and any(r == "menubar" for r, _ in ruoli)),
                  "the accessibility tree has %s %r" % atteso)
    casella = [d for r, n, d, _ in ax if r == "textbox" and n == "Risposta"]
    controlla(casella and casella[0].startswith("Calcola ") and casella[0].endswith("Scrivi il risultato e premi Invio."),
              "the answer box describes the problem in words: %r" % casella)
    controlla(c.js("document.querySelector('[data-nome=txtAnswer]').inputMode") == "numeric",
              "the answer box opens a numeric keypad")
    c.js("document.querySelector('.voce[aria-haspopup]').click()")
    c.aspetta("!document.querySelector('.tendina').hidden")
    controlla(("menuitem", "Segreteria: 055 123456; fax 055 654321") in {(r, n) for r, n, _, _ in c.albero()},
              "the school's address in the drop-down")
    c.tasto("Escape", "Escape", vk=27)
    controlla(c.js("document.querySelector('.tendina').hidden") and fuoco(c) == "txtAnswer",
              "Escape closes the drop-down and gives the keyboard back")

    # A letter and a fifth digit are refused; the right answer is judged.
    c.scrivi("a")
    controlla(c.js("document.querySelector('[data-nome=txtAnswer]').value") == "", "a letter is refused")
    giusto = risultato(c)
    c.scrivi("%d" % giusto)
    c.invio(CTRL)
    c.invio(ALT)
    time.sleep(0.2)
    controlla(etichetta(c, "lblMessage") == "" and etichetta(c, "lblScore2") == "0",
              "before a verdict Ctrl+Enter and Alt+Enter do nothing")
    if SCHERMATE:
        c.schermata(os.path.join(SCHERMATE, "web-problema.png"))
    c.invio()
    c.aspetta("document.querySelector('[data-nome=lblMessage] .vista').textContent.startsWith('Esatto')",
              cosa="the verdict")
    controlla(etichetta(c, "lblScore") == "1" and etichetta(c, "lblScore2") == "1", "a right answer counted")
    controlla(fuoco(c) == "cmdNext", "Nuovo calcolo has the focus after the verdict")
    descr = [d for r, n, d, _ in c.albero() if r == "button" and n == "Nuovo calcolo"]
    controlla(descr and descr[0].startswith("Esatto, è incredibile!!! Risposte esatte 1"),
              "the verdict and the score are the button's description: %r" % descr)
    if SCHERMATE:
        c.schermata(os.path.join(SCHERMATE, "web-verdetto.png"))
    # Enter with a modifier after a verdict poses the next problem, never
    # judging the same answer again.
    c.invio(CTRL)
    c.aspetta("document.querySelector('[data-nome=cmdNext]').disabled", cosa="a new problem")
    controlla(etichetta(c, "lblScore2") == "1" and etichetta(c, "lblMessage") == "", "Ctrl+Enter posed the next problem")
    controlla(fuoco(c) == "txtAnswer", "the focus is back in the answer box")

    # A wrong answer, typed with a fifth digit that is refused.
    sbagliato = "9999" if risultato(c) != 9999 else "9998"
    c.scrivi(sbagliato + "7")
    controlla(c.js("document.querySelector('[data-nome=txtAnswer]').value") == sbagliato, "a fifth digit is refused")
    c.js("document.querySelector('[data-nome=txtAnswer]').select()")
    c.cmd("Input.insertText", text="12ab")
    controlla(c.js("document.querySelector('[data-nome=txtAnswer]').value") == sbagliato,
              "text an input method commits that is not four digits is taken back")
    c.invio(SHIFT)
    c.aspetta("document.querySelector('[data-nome=lblMessage] .vista').textContent.startsWith('Sbagliato')",
              cosa="the wrong verdict")
    controlla(etichetta(c, "lblScore1") == "1" and etichetta(c, "lblScore2") == "2", "a wrong answer counted")
    c.invio(ALT)
    c.aspetta("document.querySelector('[data-nome=cmdNext]').disabled", cosa="Alt+Enter poses the next problem")
    c.scrivi("%d" % risultato(c))
    c.invio()
    c.aspetta("!document.querySelector('[data-nome=cmdNext]').disabled", cosa="the third verdict")
    c.tasto("n", "KeyN", modificatori=ALT, vk=78)
    c.aspetta("document.querySelector('[data-nome=cmdNext]').disabled", cosa="Alt+N poses the next problem")
    controlla(etichetta(c, "lblScore2") == "3" and fuoco(c) == "txtAnswer", "Alt+N is Nuovo calcolo")
    # A key held down: auto-repeat of a digit fills the box to four, no more.
    for _ in range(7):
        c.cmd("Input.dispatchKeyEvent", type="keyDown", key="3", code="Digit3", text="3", autoRepeat=True,
              windowsVirtualKeyCode=51)
    c.cmd("Input.dispatchKeyEvent", type="keyUp", key="3", code="Digit3", windowsVirtualKeyCode=51)
    controlla(c.js("document.querySelector('[data-nome=txtAnswer]').value") == "3333", "a digit held down stops at four")
    c.tasto("Backspace", "Backspace", vk=8)
    controlla(c.js("document.querySelector('[data-nome=txtAnswer]').value") == "333", "Backspace takes one off")

    # The clock counts; F2 says the time left through the live region.
    prima = etichetta(c, "lblconto")
    c.aspetta("document.querySelector('[data-nome=lblconto] .vista').textContent != %r" % prima, 4, "the clock counting")
    c.tasto("F2", "F2", vk=113)
    c.aspetta("document.getElementById('annuncio').textContent.startsWith('Mancano 14 minuti')", 3, "F2's words")
    controlla(any(n.startswith("Mancano 14 minuti") for r, n, _, _ in c.albero() if r == "StaticText"),
              "the announcement is in the accessibility tree")

    # The tab order: the exit button, Nuovo calcolo (disabled now), the box.
    c.tasto("Tab", "Tab", vk=9)
    controlla(fuoco(c) == "cmdExit", "Tab from the answer box goes to the exit button")
    # The focused button shows its ring, the other none, drawn inside the
    # button's outline.
    anello = ("(function(n){var b=document.querySelector('[data-nome='+n+']'), f=b.querySelector('.tratti.fuoco');"
              "return getComputedStyle(f).display != 'none' ? f.children.length : 0})")
    controlla(c.js(anello + "('cmdExit')") == 4 and c.js(anello + "('cmdNext')") == 0,
              "the focus ring on the focused button only")
    c.tasto("Tab", "Tab", vk=9)
    controlla(fuoco(c) == "txtAnswer", "and on, past the disabled Nuovo calcolo, to the answer box")

    # The exit answered No (the default, Enter), with the clock counting under it.
    c.tasto("x", "KeyX", modificatori=ALT, vk=88)
    aspetta_dialogo(c, "Vuoi veramente lasciarmi  ?")
    controlla(c.js("%s.querySelector('.titolo').textContent" % DIALOGO) == "Uscire dal programma", "the exit's title")
    controlla(c.js("document.activeElement.textContent") == "No", "No is the default button")
    prima = etichetta(c, "lblconto")
    c.aspetta("document.querySelector('[data-nome=lblconto] .vista').textContent != %r" % prima, 4,
              "the clock counting under the pupil's dialog")
    if SCHERMATE:
        c.schermata(os.path.join(SCHERMATE, "web-conferma.png"))
    c.invio()
    c.aspetta("!%s" % DIALOGO, cosa="the confirmation closed")
    controlla(not c.js("document.getElementById('finestra').hidden"), "No: the game goes on")
    c.clic("[data-nome=cmdExit]")
    aspetta_dialogo(c, "Vuoi veramente lasciarmi  ?")
    c.tasto("Escape", "Escape", vk=27)
    c.aspetta("!%s" % DIALOGO, cosa="Escape closing the confirmation")
    controlla(not c.js("document.getElementById('finestra').hidden"), "Escape is No: the game goes on")

    # Nuovo gioco, from the menu bar with F10 and the arrows.
    c.tasto("F10", "F10", vk=121)
    c.tasto("ArrowRight", "ArrowRight", vk=39)
    controlla(c.js("document.activeElement.textContent") == "Nuovo gioco", "F10 and the arrows reach Nuovo gioco")
    c.invio()
    nome_e_saluto(c, "Anna")
    controlla(etichetta(c, "lblnome1") == "Anna" and etichetta(c, "lblScore2") == "0", "a new game from the name prompt")

    # The exit answered Yes, with a finger, then the farewell.
    c.tocca("[data-nome=cmdExit]")
    aspetta_dialogo(c, "Vuoi veramente lasciarmi  ?")
    c.tocca("dialog[open] .pulsanti button")
    aspetta_dialogo(c, "Ciao a presto. Ore ")
    controlla(re.fullmatch(r"Data \d{1,2}/\d{1,2}/\d{2,4}", c.js("%s.querySelector('.titolo').textContent" % DIALOGO) or ""),
              "the farewell's title is the date")
    if SCHERMATE:
        c.schermata(os.path.join(SCHERMATE, "web-congedo.png"))
    c.invio()
    c.aspetta("!document.getElementById('fine').hidden", cosa="the page's goodbye")
    controlla(not c.js("!!document.getElementById('finestra')"), "the game's window has gone")
    controlla(c.js("document.querySelector('#fine button').textContent") == "Gioca ancora", "it offers to play again")
    if SCHERMATE:
        c.schermata(os.path.join(SCHERMATE, "web-fine.png"))
    c.js("document.querySelector('#fine button').click()")
    aspetta_dialogo(c, "Come ti chiami?")
    controlla(True, "Gioca ancora starts again from the name prompt")


def non_in_primo_piano(c, s):
    """Another tab in front: the title shows the remaining time; back, Vorbellare."""
    c.cmd("Page.navigate", url=s.url)
    nome_e_saluto(c, "Eva")
    altra = c.cmd("Target.createTarget", url="about:blank", background=False)["targetId"]
    try:
        c.aspetta("document.hidden", 3, "the page hidden behind another tab")
        c.aspetta("/^00:1[45]:\\d\\d$/.test(document.title)", 3, "the title shows the time left")
        controlla(True, "the hidden page's title shows the remaining time: " + c.js("document.title"))
    finally:
        c.cmd("Target.closeTarget", targetId=altra)
    c.cmd("Page.bringToFront")
    c.aspetta("document.title == 'Vorbellare'", 3, "back on the page")
    controlla(True, "back on the page the title reads Vorbellare")


def avanza(c, ms):
    """The page's clock moved on by ms of virtual time, at once."""
    c.cmd("Emulation.setVirtualTimePolicy", policy="advance", budget=ms)
    while not any(m.get("method") == "Emulation.virtualTimeBudgetExpired" for m in c.eventi):
        c._evento(__import__("json").loads(c.ws.recv()))
    c.eventi = [m for m in c.eventi if m.get("method") != "Emulation.virtualTimeBudgetExpired"]


def tempo_scaduto(s):
    """Fifteen minutes of the page's clock, run in virtual time: at the
    time-out the question, then "Tempo scaduto", then the question once
    more; then the clock stands."""
    with cdp.Chromium() as c:
        c.cmd("Page.navigate", url=s.url)
        nome_e_saluto(c, "Ada")
        avanza(c, 15 * 60 * 1000 + 2500)  # the tick after 00:00:00 asks
        aspetta_dialogo(c, "Vuoi veramente lasciarmi  ?")
        controlla(etichetta(c, "lblconto") == "00:00:00", "the clock reached 00:00:00 and the question came")
        c.invio()
        avanza(c, 1500)
        aspetta_dialogo(c, "Tempo scaduto")
        controlla(True, "then Tempo scaduto")
        c.invio()
        aspetta_dialogo(c, "Vuoi veramente lasciarmi  ?")
        c.invio()
        c.aspetta("!%s" % DIALOGO, cosa="the last question answered No")
        avanza(c, 3000)
        controlla(not c.js("!!%s" % DIALOGO) and etichetta(c, "lblconto") == "00:00:00",
                  "then the clock stands, with no dialog")
    # The pupil's own confirmation open when the time runs out: the clock
    # counts under it to the end, the time-out waits for it to close and
    # comes at the next tick, and never a second dialog over it.
    with cdp.Chromium() as c:
        c.cmd("Page.navigate", url=s.url)
        nome_e_saluto(c, "Ivo")
        avanza(c, 15 * 60 * 1000 - 5000)
        c.tasto("x", "KeyX", modificatori=ALT, vk=88)
        aspetta_dialogo(c, "Vuoi veramente lasciarmi  ?")
        avanza(c, 10000)
        controlla(etichetta(c, "lblconto") == "00:00:00" and c.js("document.querySelectorAll('dialog[open]').length") == 1,
                  "the clock ran out under the pupil's confirmation, and no dialog came over it")
        c.invio()
        c.aspetta("!%s" % DIALOGO, cosa="the confirmation answered No")
        avanza(c, 1500)
        aspetta_dialogo(c, "Vuoi veramente lasciarmi  ?")
        controlla(True, "the time-out came at the next tick after it closed")


def record_insoliti():
    """A record file that is missing, one too long, one the server fails."""
    d = cartella_con({"mirtal.txt": b"7" * 1025})
    with cdp.ServerGuasto(d, {"/nmirtal.txt": 500}) as s, cdp.Chromium() as c:
        c.cmd("Page.navigate", url=s.url)
        nome_e_saluto_parziale(c)
        testo = testo_dialogo(c)
        controlla(testo.count("Non riesco") == 2 and s.url + "mirtal.txt" in testo and "il server non ha dato il file" in testo
                  and testo.endswith("Il gioco continua senza il record."), "both failures told in one message: %r" % testo)
        c.invio()
        c.aspetta("%s && !%s" % (FINESTRA, DIALOGO), cosa="the window after the message")
        controlla(etichetta(c, "lblnome") == "" and etichetta(c, "lblpunti") == "", "the record labels empty")
    # A missing file is an empty label, and no message.
    d = cartella_con({"mirtal.txt": b"12"})
    with cdp.Server(d) as s, cdp.Chromium() as c:
        c.cmd("Page.navigate", url=s.url)
        nome_e_saluto(c, "Giovanni")
        controlla(etichetta(c, "lblpunti") == "12" and etichetta(c, "lblnome") == "", "a missing name file: an empty label")
        # The challenger's box keeps its size: a name wider than it shows
        # whole letters and "…", and is there whole for the tooltip and the
        # screen reader.
        visto = etichetta(c, "lblnome1")
        controlla(visto.endswith("…") and len(visto) > 1 and "Giovanni".startswith(visto[:-1]),
                  "a long challenger's name cut at a letter with '…': %r" % visto)
        controlla(c.js("document.querySelector('[data-nome=lblnome1]').title") == "Giovanni",
                  "the cut name whole in its tooltip")
        letti = [n for r, n, _, _ in c.albero() if r == "StaticText"]
        controlla("Giovanni" in letti and visto not in letti, "the screen reader hears the name whole: %r" % letti)
    # A record holder's name too long for the record line: the line ends
    # within the window, the name cut, and whole in its tooltip and for the
    # screen reader.
    lungo = "Maria Giovanna Benedetta Rossi Bianchi Verdi, classe quinta della scuola primaria"
    d = cartella_con({"mirtal.txt": b"12", "nmirtal.txt": lungo.encode()})
    with cdp.Server(d) as s, cdp.Chromium() as c:
        c.cmd("Page.navigate", url=s.url)
        nome_e_saluto(c, "Ugo")
        fine_riga = c.js("(function(){var e=document.querySelector('[data-nome=lblpunti]');"
                         "return e.offsetLeft + e.offsetWidth - e.parentNode.clientWidth})()")
        nome = "document.querySelector('[data-nome=lblnome]')"
        controlla(fine_riga <= 0 and c.js("%s.classList.contains('tagliata')" % nome),
                  "the record line ends within the window, the name cut: %r" % fine_riga)
        controlla(c.js("%s.title" % nome) == lungo, "the cut record holder's name whole in its tooltip")
        controlla(lungo in [n for r, n, _, _ in c.albero() if r == "StaticText"],
                  "the screen reader hears the record holder's name whole")
    # A name file with a line break: the label is as wide as its widest line.
    d = cartella_con({"mirtal.txt": b"12", "nmirtal.txt": b"Maria\nRossi"})
    with cdp.Server(d) as s, cdp.Chromium() as c:
        c.cmd("Page.navigate", url=s.url)
        nome_e_saluto(c, "Ugo")
        scarto = c.js("(function(){var e=document.querySelector('[data-nome=lblnome]');"
                      "return e.offsetWidth - e.querySelector('.vista').offsetWidth})()")
        controlla(etichetta(c, "lblnome") == "Maria\nRossi" and 0 <= scarto <= 4,
                  "a record name of two lines as wide as its widest line: %r" % scarto)


def nome_e_saluto_parziale(c):
    aspetta_dialogo(c, "Come ti chiami?")
    c.scrivi("Ivo")
    c.invio()
    aspetta_dialogo(c, "vero campione")
    c.invio()
    aspetta_dialogo(c, "Il gioco continua senza il record.")


def tablet_e_offline(d):
    """A 1024x768 tablet: the window fits, whole, in its proportions; it
    installs, and once opened it plays with the server gone."""
    s = cdp.Server(d)
    c = cdp.Chromium(1024, 768)
    try:
        c.cmd("Runtime.enable")
        c.cmd("Emulation.setDeviceMetricsOverride", width=1024, height=768, deviceScaleFactor=1, mobile=True)
        c.cmd("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        c.cmd("Page.navigate", url=s.url)
        nome_e_saluto(c, "Tina")
        r = c.js("(function(){var r=document.getElementById('finestra').getBoundingClientRect();"
                 "return [r.left,r.top,r.width,r.height,innerWidth,innerHeight]})()")
        controlla(r[0] >= 0 and r[1] >= 0 and r[0] + r[2] <= r[4] + 0.5 and r[1] + r[3] <= r[5] + 0.5,
                  "the whole window within the tablet's viewport: %r" % r)
        naturale = c.js("(function(){var f=document.getElementById('finestra');return [f.offsetWidth,f.offsetHeight]})()")
        controlla(abs(r[2] / r[3] - naturale[0] / naturale[1]) < 0.01, "in its proportions")
        c.scrivi("%d" % risultato(c))
        c.invio()
        c.aspetta("!document.querySelector('[data-nome=cmdNext]').disabled")
        if SCHERMATE:
            c.schermata(os.path.join(SCHERMATE, "web-tablet.png"))
        c.tocca("[data-nome=cmdNext]")
        c.aspetta("document.querySelector('[data-nome=cmdNext]').disabled", cosa="a tap on Nuovo calcolo")
        controlla(True, "a finger's tap on Nuovo calcolo poses a problem")
        controlla(c.cmd("Page.getInstallabilityErrors")["installabilityErrors"] == [], "the page installs as an app")
        c.aspetta("navigator.serviceWorker.ready.then(function(r){return !!r.active})", 10, "the service worker")
        c.aspetta("caches.keys().then(function(k){return k.length>0})", 10, "the page's files kept")
        time.sleep(0.5)
    finally:
        s.chiudi()  # no server any more: no network for this page
    try:
        c.cmd("Page.reload", ignoreCache=False)
        aspetta_dialogo(c, "Come ti chiami?", 15)
        nome_e_saluto(c, "Tina")
        controlla(etichetta(c, "lblnome") == "Maria Rossi", "offline: it plays, with the record it had")
    finally:
        c.chiudi()


def telefono(d):
    """A phone held sideways (800x400): the whole window scaled down to fit,
    in its proportions, and still played with a finger."""
    with cdp.Server(d) as s, cdp.Chromium(800, 400) as c:
        c.cmd("Emulation.setDeviceMetricsOverride", width=800, height=400, deviceScaleFactor=1, mobile=True)
        c.cmd("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        c.cmd("Page.navigate", url=s.url)
        nome_e_saluto(c, "Pio")
        r = c.js("(function(){var f=document.getElementById('finestra'),r=f.getBoundingClientRect();"
                 "return [r.left,r.top,r.width,r.height,innerWidth,innerHeight,f.offsetWidth,f.offsetHeight]})()")
        controlla(r[2] < r[6] and r[0] >= 0 and r[1] >= 0 and r[0] + r[2] <= r[4] + 0.5 and r[1] + r[3] <= r[5] + 0.5,
                  "on a phone held sideways the window is scaled down to fit: %r" % r)
        controlla(abs(r[2] / r[3] - r[6] / r[7]) < 0.01, "in its proportions")
        c.scrivi("%d" % risultato(c))
        c.invio()
        c.aspetta("!document.querySelector('[data-nome=cmdNext]').disabled")
        c.tocca("[data-nome=cmdNext]")
        c.aspetta("document.querySelector('[data-nome=cmdNext]').disabled", cosa="a tap on the scaled button")
        controlla(True, "a tap on the scaled Nuovo calcolo poses a problem")
        if SCHERMATE:
            c.schermata(os.path.join(SCHERMATE, "web-telefono.png"))
        c.tocca(".voce[data-nome=new]")
        aspetta_dialogo(c, "Come ti chiami?")
        controlla(True, "a tap on Nuovo gioco in the menu bar starts a new game")


def principale():
    d = cartella_con({"mirtal.txt": b"25", "nmirtal.txt": "Maria Rossi".encode(),
                      "vorbello.ini": ("[menu]\nrecapito=Segreteria: 055 123456; fax 055 654321\n"
                                       "scuola=Scuola <b>Rodari</b> & C.\nsito=www.rodari.example.it\n"
                                       "insegnante=maestra@rodari.example.it\n").encode()})
    with cdp.Server(d) as s:
        with urllib.request.urlopen(s.url + "vorbello.wasm") as r:
            controlla(r.headers["Content-Type"] == "application/wasm", "the static server serves the wasm as application/wasm")
        with cdp.Chromium() as c:
            c.cmd("Runtime.enable")
            c.cmd("Network.enable")
            gioca(c, s)
            richieste = {m["params"]["request"]["url"] for m in c.eventi if m.get("method") == "Network.requestWillBeSent"}
            controlla(richieste and all(u.startswith(s.url) for u in richieste),
                      "nothing loaded from another site: %r" % sorted(u for u in richieste if not u.startswith(s.url)))
            non_in_primo_piano(c, s)
            controlla(not [m for m in c.console if m.startswith("ECCEZIONE")], "no exception in the page: %r" % c.console)
        tempo_scaduto(s)
    record_insoliti()
    telefono(d)
    tablet_e_offline(d)
    if guasti:
        print("\n%d failed:\n  %s" % (len(guasti), "\n  ".join(guasti)))
        sys.exit(1)
    print("\nthe page played whole")


principale()
