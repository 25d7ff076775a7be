// The page's side of the forms run time: it makes and changes the DOM
// elements the C++ side asks for, shows its dialogs, fetches the files the
// machine asks for, and reports the pupil's events back. Every text, number
// and rule comes from the C++ side (window/ and window/descrizione.h);
// nothing here decides anything a pupil could notice. Texts are always set
// as text (textContent, value, attributes), never as markup.
Module.pagina = (function () {
  "use strict";
  var elementi = new Map(); // design name -> element
  var finestra = null, superficie = null, menu = null, annuncio = null;
  var ordine = [];          // the tab order's elements
  var accessi = [];         // [letter, button]
  var dialogoAperto = null; // the open dialog's state
  var ultimoTestoDialogo = "";
  var anticipati = new Map(); // address -> the answer on its way
  var scaricati = new Uint8Array(0); // the bytes of the last file fetched
  var tela = null; // measures texts in an element's font

  function el(tag, classe) {
    var e = document.createElement(tag);
    if (classe) e.className = classe;
    return e;
  }
  function px(v) { return v + "px"; }
  function posto(e, j) {
    if (j.L !== undefined) e.style.left = px(j.L);
    if (j.T !== undefined) e.style.top = px(j.T);
    if (j.W !== undefined) e.style.width = px(j.W);
    if (j.H !== undefined) e.style.height = px(j.H);
  }
  function carattere(e, j) {
    e.style.fontFamily = j.famiglia;
    e.style.fontSize = px(j.dimensione);
    e.style.fontWeight = j.grassetto ? "bold" : "normal";
    e.style.fontStyle = j.corsivo ? "italic" : "normal";
  }
  function puntatore(e, j) {
    if (j.puntatore) e.style.cursor = "url(" + j.puntatore + ") " + j.punto + " " + j.punto + ", auto";
    else if (j.puntatoreSistema) e.style.cursor = j.puntatoreSistema;
  }
  function comune(e, j) {
    e.dataset.nome = j.nome;
    posto(e, j);
    if (j.famiglia) carattere(e, j);
    puntatore(e, j);
    if (j.suggerimento) e.title = j.suggerimento;
    if (j.descrizione) e.setAttribute("aria-description", j.descrizione);
    elementi.set(j.nome, e);
    superficie.appendChild(e);
  }
  // A caption with its access key underlined: three text nodes.
  function conAccesso(e, testo, indice) {
    e.textContent = "";
    if (indice === undefined) { e.textContent = testo; return; }
    var cp = Array.from(testo), prima = cp.slice(0, indice).join("");
    e.appendChild(document.createTextNode(prima));
    var u = el("u"); u.textContent = cp[indice]; e.appendChild(u);
    e.appendChild(document.createTextNode(cp.slice(indice + 1).join("")));
  }
  function chiama(nome, testi, numeri) {
    var p = testi.map(function (t) { return allocateUTF8(t); });
    try { return Module["_" + nome].apply(null, p.concat(numeri || [])); }
    finally { p.forEach(function (x) { _free(x); }); }
  }
  // A call that may open a dialog waits while the flow waits for one.
  function libero() { return !Asyncify.currData; }

  var crea = {
    finestra: function (j) {
      var vecchia = document.getElementById("finestra");
      if (vecchia) vecchia.remove();
      elementi.clear(); accessi = []; ordine = [];
      finestra = el("div"); finestra.id = "finestra"; finestra.hidden = true;
      finestra.style.width = px(j.larghezza);
      menu = el("div"); menu.id = "menu"; menu.setAttribute("role", "menubar");
      // The control that had the keyboard gets it back when the menu is left.
      menu.addEventListener("focusin", function (ev) {
        if (!primaDelMenu && ev.relatedTarget && !menu.contains(ev.relatedTarget)) primaDelMenu = ev.relatedTarget;
      });
      superficie = el("div"); superficie.id = "superficie";
      superficie.style.width = px(j.larghezza); superficie.style.height = px(j.altezza);
      superficie.style.background = j.sfondo;
      superficie.style.fontFamily = j.famiglia;
      puntatore(superficie, j);
      finestra.append(menu, superficie);
      document.getElementById("contenitore").appendChild(finestra);
      document.getElementById("fine").hidden = true;
      adatta();
    },
    menu: function (j) {
      j.voci.forEach(function (v) {
        var b = el("button", "voce"); b.type = "button";
        b.setAttribute("role", "menuitem"); b.tabIndex = -1; b.textContent = v.testo;
        b.dataset.nome = v.nome;
        menu.appendChild(b);
        if (v.sotto) {
          b.setAttribute("aria-haspopup", "menu"); b.setAttribute("aria-expanded", "false");
          var tendina = el("div", "tendina"); tendina.setAttribute("role", "menu"); tendina.hidden = true;
          v.sotto.forEach(function (s) {
            var i = el("button", "voce"); i.type = "button"; i.setAttribute("role", "menuitem");
            i.tabIndex = -1; i.textContent = s.testo; i.dataset.nome = s.nome;
            i.addEventListener("click", function () { chiudiMenu(true); });
            tendina.appendChild(i);
          });
          b.after(tendina);
          b.addEventListener("click", function () { apriTendina(b, tendina.hidden); });
        } else {
          b.addEventListener("click", function () {
            chiudiMenu(!v.comando);
            if (v.comando && libero()) chiama("vb_click", [v.nome]);
          });
        }
      });
    },
    etichetta: function (j) {
      var e = el("div", "etichetta"); comune(e, j);
      e.style.color = j.colore; e.style.textAlign = j.allinea;
      if (j.bordo) { e.classList.add("bordo"); e.style.borderWidth = px(j.spessoreBordo); e.style.paddingLeft = px(j.rientro); }
      if (j.adatta) { e.classList.add("adatta"); e.style.minWidth = px(j.W); e.style.width = ""; }
      if (j.riga) e.classList.add("riga");
      var vista = el("span", "vista"); vista.setAttribute("aria-hidden", "true");
      var letta = el("span", "letta");
      e.append(vista, letta);
      e.vorbello = true;
      imposta(j.nome, j);
    },
    casella: function (j) {
      var e = el("input", "casella"); comune(e, j);
      e.type = "text"; e.inputMode = "numeric"; e.autocomplete = "off"; e.spellcheck = false;
      e.setAttribute("autocorrect", "off"); e.setAttribute("autocapitalize", "off");
      e.setAttribute("enterkeyhint", "done");
      e.maxLength = j.massimo; e.value = j.valore;
      e.style.background = j.sfondo; e.style.color = j.colore; e.style.textAlign = j.allinea;
      if (j.nomeAcc) e.setAttribute("aria-label", j.nomeAcc);
      e.addEventListener("keydown", function (ev) {
        if (ev.key === "Enter" || ev.isComposing) return;
        if (chiama("vb_tasto", [j.nome, ev.key], [ev.ctrlKey, ev.altKey, ev.metaKey, ev.repeat])) ev.preventDefault();
      });
      e.addEventListener("input", function () { chiama("vb_cambiato", [j.nome]); });
    },
    pulsante: function (j) {
      var e = el("button", "pulsante"); e.type = "button"; comune(e, j);
      e.style.background = j.faccia;
      e.style.setProperty("--testo", j.coloreTesto);
      e.style.setProperty("--disabilitato", j.coloreDisabilitato);
      if (j.nomeAcc) e.setAttribute("aria-label", j.nomeAcc);
      ["su", "giu", "fuoco"].forEach(function (s) {
        var t = el("div", "tratti " + s); t.setAttribute("aria-hidden", "true"); e.appendChild(t);
      });
      if (j.normale) {
        [["normale", j.normale], ["disabilitata", j.disabilitata], ["premuta", j.premuta]].forEach(function (f) {
          var i = el("img", "faccia " + f[0]); i.src = f[1]; i.alt = ""; i.draggable = false; e.appendChild(i);
        });
      }
      var t = el("span", "testo"); conAccesso(t, j.testo, j.indiceAccesso); e.appendChild(t);
      if (j.accesso) {
        accessi.push([j.accesso, e]);
        e.setAttribute("aria-keyshortcuts", "Alt+" + j.accesso.toUpperCase());
      }
      e.disabled = !j.abilitato;
      e.addEventListener("click", function () { if (libero()) chiama("vb_click", [j.nome]); });
    },
    barra: function (j) {
      var e = el("div", "barra"); e.dataset.nome = j.nome; e.setAttribute("role", "img");
      e.setAttribute("aria-label", j.nomeAcc);
      posto(e, j);
      j.segmenti.forEach(function (s) {
        var g = el("div", "segmento"); posto(g, s); g.style.borderWidth = px(j.spessore); e.appendChild(g);
        segmento(g, s);
      });
      elementi.set(j.nome, e); superficie.appendChild(e);
      barraVisibile(e);
    },
    linea: function (j) {
      var e = el("div", "linea"); comune(e, j); e.style.background = j.colore;
      e.setAttribute("role", "separator"); e.setAttribute("aria-label", j.nomeAcc);
    },
    immagine: function (j) {
      var e = el("img", "immagine"); comune(e, j); e.src = j.immagine; e.alt = j.nomeAcc;
      e.style.height = px(j.W); e.draggable = false;
    },
    ordine: function (j) {
      ordine = j.ordine.map(function (n) { return elementi.get(n); });
      ordine.forEach(function (e) { superficie.appendChild(e); }); // the DOM's order is the tab order
    }
  };

  function segmento(g, s) {
    g.hidden = !s.visibile; g.style.background = s.riempimento; g.style.borderColor = s.bordo;
  }
  function barraVisibile(b) {
    b.hidden = !Array.from(b.children).some(function (g) { return !g.hidden; });
  }
  // Strokes of a picture button: rectangles of one colour each.
  function tratti(t, lista) {
    t.textContent = "";
    lista.forEach(function (s) { var d = el("div"); posto(d, s); d.style.background = s.colore; t.appendChild(d); });
  }

  function imposta(nome, j) {
    var e = elementi.get(nome);
    if (!e) return;
    if (e.classList.contains("barra")) {
      if (j.segmento !== undefined) { segmento(e.children[j.segmento], j); barraVisibile(e); }
      if (j.descrizione !== undefined) e.setAttribute("aria-description", j.descrizione);
      return;
    }
    if (e.vorbello) { // a label: what it shows, what a screen reader hears
      if (j.testo !== undefined) e.querySelector(".vista").textContent = j.testo;
      if (j.letta !== undefined) e.querySelector(".letta").textContent = j.letta;
      if (j.titolo !== undefined) e.title = j.titolo;
      if (j.tagliata !== undefined) e.classList.toggle("tagliata", j.tagliata);
      if (j.L !== undefined) { e.style.left = px(j.L); e.style.width = px(j.W); e.style.minWidth = ""; }
      if (j.colore !== undefined) e.style.color = j.colore;
      return;
    }
    if (j.su !== undefined) { // a picture button's strokes and places
      ["su", "giu", "fuoco"].forEach(function (s) { tratti(e.querySelector(".tratti." + s), j[s]); });
      e.querySelectorAll(".faccia").forEach(function (i) { posto(i, j.immagine); });
      posto(e.querySelector(".testo"), j.scritta);
      e.style.setProperty("--premuto", "translate(" + px(j.dx) + ", " + px(j.dy) + ")");
    }
    if (j.valore !== undefined) e.value = j.valore;
    if (j.abilitato !== undefined) e.disabled = !j.abilitato;
    if (j.descrizione !== undefined) e.setAttribute("aria-description", j.descrizione);
  }

  // ---- The menu bar: F10 or a lone Alt give it the keyboard ----
  var primaDelMenu = null;
  function vociMenu() { return Array.from(menu.querySelectorAll(":scope > .voce")); }
  function apriTendina(b, apri) {
    var t = b.nextElementSibling;
    t.hidden = !apri; b.setAttribute("aria-expanded", String(apri));
    if (apri) t.firstElementChild.focus();
  }
  function menuAllaTastiera() {
    if (menu.contains(document.activeElement)) { chiudiMenu(true); return; }
    primaDelMenu = document.activeElement;
    vociMenu()[0].focus();
  }
  function chiudiMenu(ridaiFuoco) {
    menu.querySelectorAll(".tendina").forEach(function (t) {
      t.hidden = true; t.previousElementSibling.setAttribute("aria-expanded", "false");
    });
    if (ridaiFuoco && primaDelMenu && document.contains(primaDelMenu)) primaDelMenu.focus();
    primaDelMenu = null;
  }
  function tastoMenu(ev) {
    var voci = vociMenu(), i = voci.indexOf(document.activeElement);
    var dentro = document.activeElement.closest(".tendina");
    if (ev.key === "Escape" || ev.key === "F10") { chiudiMenu(true); }
    else if (dentro && (ev.key === "ArrowDown" || ev.key === "ArrowUp")) {
      var s = Array.from(dentro.children), k = s.indexOf(document.activeElement);
      s[(k + (ev.key === "ArrowDown" ? 1 : s.length - 1)) % s.length].focus();
    } else if (ev.key === "ArrowRight" || ev.key === "ArrowLeft") {
      if (dentro) { i = voci.indexOf(dentro.previousElementSibling); chiudiMenu(false); }
      voci[(i + (ev.key === "ArrowRight" ? 1 : voci.length - 1)) % voci.length].focus();
    } else if (ev.key === "ArrowDown" && voci[i] && voci[i].getAttribute("aria-haspopup")) {
      apriTendina(voci[i], true);
    } else if (ev.key === "Enter" || ev.key === " ") {
      document.activeElement.click();
    } else if (ev.key === "Tab") { chiudiMenu(true); }
    else return;
    ev.preventDefault();
  }

  // ---- The window's keys ----
  var altSolo = false;
  document.addEventListener("keydown", function (ev) {
    altSolo = ev.key === "Alt" && !ev.ctrlKey && !ev.shiftKey && !ev.metaKey;
    if (dialogoAperto) { tastoDialogo(ev); return; }
    if (!finestra || finestra.hidden) return;
    if (menu.contains(document.activeElement)) { tastoMenu(ev); return; }
    if (ev.key === "F10") { ev.preventDefault(); menuAllaTastiera(); return; }
    if (ev.key === "F2") { ev.preventDefault(); chiama("vb_tempo", []); return; }
    if (!superficie.contains(document.activeElement) && document.activeElement !== document.body) return;
    if (ev.key === "Enter") {
      ev.preventDefault();
      if (libero()) chiama("vb_invio", [], [ev.ctrlKey, ev.altKey, ev.repeat]);
      return;
    }
    if (ev.altKey && !ev.ctrlKey && !ev.metaKey && ev.key.length === 1) {
      var lettera = ev.key.toLowerCase();
      accessi.forEach(function (a) {
        if (a[0] !== lettera) return;
        ev.preventDefault();
        if (!a[1].disabled) { a[1].focus(); a[1].click(); }
      });
      return;
    }
    if (ev.key === "Tab") {
      var f = ordine.filter(function (e) { return !e.disabled; });
      var i = f.indexOf(document.activeElement);
      ev.preventDefault();
      f[(i < 0 ? 0 : i + (ev.shiftKey ? f.length - 1 : 1)) % f.length].focus();
    }
  }, true);
  document.addEventListener("keyup", function (ev) {
    if (ev.key === "Alt" && altSolo && !dialogoAperto && finestra && !finestra.hidden) {
      ev.preventDefault(); menuAllaTastiera();
    }
    altSolo = false;
  }, true);
  document.addEventListener("click", function (ev) {
    if (menu && !menu.contains(ev.target)) chiudiMenu(false);
  });
  document.addEventListener("visibilitychange", function () { chiama("vb_visibilita", []); });

  // ---- Dialogs ----
  function tastoDialogo(ev) {
    var d = dialogoAperto, bottoni = d.bottoni;
    if (ev.key === "Tab") {
      var f = (d.campo ? [d.campo] : []).concat(bottoni);
      var i = f.indexOf(document.activeElement);
      ev.preventDefault();
      f[(i < 0 ? 0 : i + (ev.shiftKey ? f.length - 1 : 1)) % f.length].focus();
    } else if (ev.key === "Escape") {
      ev.preventDefault();
      if (d.j.fuga !== undefined) scegli(d.j.fuga);
    } else if (ev.key === "Enter") {
      ev.preventDefault();
      var k = bottoni.indexOf(document.activeElement);
      scegli(k >= 0 ? k : d.j.predefinito);
    } else if (ev.altKey && ev.key.length === 1) {
      d.j.pulsanti.forEach(function (p, k) {
        if (p.accesso === ev.key.toLowerCase()) { ev.preventDefault(); scegli(k); }
      });
    } else if (ev.key === " " && bottoni.indexOf(document.activeElement) >= 0) {
      ev.preventDefault(); scegli(bottoni.indexOf(document.activeElement));
    }
  }
  function scegli(k) {
    var d = dialogoAperto;
    if (!d) return;
    dialogoAperto = null;
    ultimoTestoDialogo = d.campo ? d.campo.value : "";
    d.elemento.close(); d.elemento.remove();
    if (d.prima && document.contains(d.prima)) d.prima.focus({ preventScroll: true });
    d.risolvi(d.j.pulsanti[k].codice);
  }
  var numeroDialogo = 0, preparare = false;
  function dialogo(j) {
    return new Promise(function (risolvi) {
      var id = "dialogo" + (++numeroDialogo);
      var e = el("dialog", "dialogo"); e.setAttribute("role", "alertdialog");
      e.setAttribute("aria-labelledby", id + "t"); e.setAttribute("aria-describedby", id + "m");
      var t = el("div", "titolo"); t.id = id + "t"; t.textContent = j.titolo;
      var corpo = el("div", "corpo");
      if (j.icona) { var ic = el("div", "icona " + j.icona); ic.setAttribute("aria-hidden", "true"); corpo.appendChild(ic); }
      var m = el("div", "messaggio"); m.id = id + "m"; m.textContent = j.testo; corpo.appendChild(m);
      e.append(t, corpo);
      var campo = null;
      if (j.campo) {
        campo = el("input", "campo"); campo.type = "text"; campo.setAttribute("aria-labelledby", id + "m");
        campo.autocomplete = "off"; e.appendChild(campo);
      }
      var riga = el("div", "pulsanti"), bottoni = [];
      j.pulsanti.forEach(function (p, k) {
        var b = el("button"); b.type = "button"; conAccesso(b, p.testo, p.indiceAccesso);
        if (p.accesso) b.setAttribute("aria-keyshortcuts", "Alt+" + p.accesso.toUpperCase());
        if (k === j.predefinito) b.classList.add("predefinito");
        b.addEventListener("click", function () { scegli(k); });
        riga.appendChild(b); bottoni.push(b);
      });
      e.appendChild(riga);
      e.addEventListener("cancel", function (ev) { ev.preventDefault(); });
      document.body.appendChild(e);
      dialogoAperto = { j: j, elemento: e, campo: campo, bottoni: bottoni, risolvi: risolvi,
                        prima: document.activeElement };
      e.showModal();
      (campo || bottoni[j.predefinito]).focus();
      if (preparare) {
        preparare = false;
        requestAnimationFrame(function () { setTimeout(function () { chiama("vb_prepara", []); }, 0); });
      }
    });
  }

  // ---- The page: fit to the viewport, files beside it, the end ----
  function adatta() {
    var c = document.getElementById("contenitore");
    if (!finestra) return;
    var w = finestra.offsetWidth || parseFloat(finestra.style.width), h = finestra.offsetHeight;
    if (!h) return;
    var scala = Math.min(1, window.innerWidth / w, window.innerHeight / h);
    finestra.style.transform = scala < 1 ? "scale(" + scala + ")" : "";
    c.style.width = px(w * scala); c.style.height = px(h * scala);
  }
  window.addEventListener("resize", adatta);

  var timer = null, prossimo = 0, intervallo = 0; // the interval comes with the timer
  // The ticks keep to the clock: a browser that runs a hidden page's timer
  // late gives every tick that fell due, one at a time.
  function battito() {
    var adesso = performance.now();
    while (timer !== null && adesso >= prossimo) {
      prossimo += intervallo;
      chiama("vb_tick", []);
    }
  }

  function fine(j) {
    if (timer !== null) { clearInterval(timer); timer = null; }
    var f = document.getElementById("fine");
    f.querySelector(".saluto").textContent = j.testo;
    var b = f.querySelector("button"); b.textContent = j.pulsante;
    b.onclick = function () { location.reload(); };
    var vecchia = document.getElementById("finestra");
    if (vecchia) vecchia.remove();
    document.getElementById("contenitore").hidden = true;
    f.hidden = false; b.focus();
  }

  return {
    crea: function (tipo, j) { crea[tipo](j); },
    imposta: imposta,
    fuoco: function (nome) { var e = elementi.get(nome); if (e) e.focus({ preventScroll: true }); },
    haFuoco: function (nome) { return document.activeElement === elementi.get(nome); },
    valore: function (nome) { return elementi.get(nome).value; },
    // [room inside border and padding across, and down; one line's
    // height; border and padding across], as laid out, in the design's
    // pixels (the transform that fits the viewport does not count).
    riquadro: function (nome) {
      var e = elementi.get(nome), cs = getComputedStyle(e);
      var oriz = parseFloat(cs.paddingLeft) + parseFloat(cs.paddingRight);
      var vert = parseFloat(cs.paddingTop) + parseFloat(cs.paddingBottom);
      var riga = parseFloat(cs.lineHeight); // a label's, in pixels; a button's is "normal"
      if (!(riga > 0)) {
        var prova = el("span"); prova.textContent = "X";
        prova.style.cssText = "position:absolute;display:block;visibility:hidden;white-space:pre";
        e.appendChild(prova);
        riga = prova.offsetHeight;
        prova.remove();
      }
      return [e.clientWidth - oriz, e.clientHeight - vert, riga, e.offsetWidth - e.clientWidth + oriz];
    },
    misura: function (nome, testo) {
      var e = elementi.get(nome);
      if (!e.fontMisura) { // an element's font is set once, when it is made
        var cs = getComputedStyle(e);
        e.fontMisura = cs.fontStyle + " " + cs.fontWeight + " " + cs.fontSize + " " + cs.fontFamily;
      }
      tela = tela || document.createElement("canvas").getContext("2d");
      tela.font = e.fontMisura;
      return Math.ceil(tela.measureText(testo).width);
    },
    annuncia: function (parole) {
      annuncio.textContent = "";
      setTimeout(function () { annuncio.textContent = parole; }, 50);
    },
    mostra: function () {
      finestra.hidden = false; adatta();
      if (!dialogoAperto) window.focus();
    },
    togli: function () {
      if (timer !== null) { clearInterval(timer); timer = null; }
      if (finestra) finestra.hidden = true;
    },
    timer: function (acceso, ms) {
      if (timer !== null) { clearInterval(timer); timer = null; }
      if (!acceso) return;
      intervallo = ms; prossimo = performance.now() + ms;
      timer = setInterval(battito, Math.min(250, ms));
    },
    poi: function () {
      setTimeout(function passo() {
        if (libero()) chiama("vb_poi", []); else setTimeout(passo, 50);
      }, 0);
    },
    beep: function () {
      try {
        var a = new AudioContext(), o = a.createOscillator(), g = a.createGain();
        g.gain.value = 0.1; o.frequency.value = 800; o.connect(g); g.connect(a.destination);
        o.start(); o.stop(a.currentTime + 0.15);
      } catch (e) { /* no sound here */ }
    },
    data: function () { return new Intl.DateTimeFormat(undefined, { dateStyle: "short" }).format(new Date()); },
    dialogo: dialogo,
    testoDialogo: function () { return ultimoTestoDialogo; },
    preparaDopo: function () { preparare = true; },
    anticipa: function (indirizzo, massimo) {
      var chiave = new URL(indirizzo, document.baseURI).href;
      anticipati.set(chiave, richiesta(chiave, massimo));
    },
    scaricaFile: function (indirizzo, massimo) {
      var chiave = new URL(indirizzo, document.baseURI).href;
      var r = anticipati.get(chiave) || richiesta(chiave, massimo);
      anticipati.delete(chiave);
      return r.then(function (x) { scaricati = x.byte || new Uint8Array(0); return x.stato; });
    },
    scaricati: function () { return scaricati; },
    fine: fine,
    avvia: function () {
      annuncio = document.getElementById("annuncio");
    }
  };

  // A file beside the page, at most massimo bytes of it: {stato, byte}.
  function richiesta(url, massimo) {
    var controllo = new AbortController();
    var scadenza = setTimeout(function () { controllo.abort(); }, 10000);
    return fetch(url, { cache: "no-cache", signal: controllo.signal, redirect: "manual" }).then(function (r) {
      if (r.type === "opaqueredirect") return { stato: 302 };
      if (!r.ok) return { stato: r.status };
      return leggiAlPiu(r, massimo).then(function (byte) { return { stato: r.status, byte: byte }; });
    }).catch(function () { return { stato: 0 }; }).finally(function () { clearTimeout(scadenza); });
  }

  // At most massimo bytes of the answer's body.
  function leggiAlPiu(r, massimo) {
    var lettore = r.body.getReader(), pezzi = [], n = 0;
    function leggi() {
      return lettore.read().then(function (p) {
        if (p.done || n >= massimo) {
          if (!p.done) lettore.cancel();
          var tutto = new Uint8Array(Math.min(n, massimo)), k = 0;
          pezzi.forEach(function (x) { var y = x.subarray(0, tutto.length - k); tutto.set(y, k); k += y.length; });
          return tutto;
        }
        pezzi.push(p.value); n += p.value.length;
        return leggi();
      });
    }
    return leggi();
  }
})();
Module.preRun = [function () { Module.pagina.avvia(); }];
