// The web floor: a bare page that opens the game's two start-up dialogs (a
// prompt with an edit field, then a message) and then shows a window with
// as many elements as the game's (?elementi=N), written by hand with no
// wasm, no run time and no description behind it.
(function () {
  function dialogo(testo, campo) {
    return new Promise(function (risolvi) {
      var d = document.createElement("dialog");
      var m = document.createElement("div"); m.className = "messaggio"; m.textContent = testo; d.appendChild(m);
      if (campo) { var c = document.createElement("input"); c.className = "campo"; d.appendChild(c); }
      var ok = document.createElement("button"); ok.className = "predefinito"; ok.textContent = "OK";
      ok.onclick = function () { d.close(); d.remove(); risolvi(); };
      d.appendChild(ok);
      document.body.appendChild(d);
      d.showModal();
      ok.focus();
    });
  }
  var n = Number(new URLSearchParams(location.search).get("elementi") || 100);
  dialogo("Come ti chiami?", true).then(function () {
    return dialogo(" Luca vediamo se sei un vero campione  ", false);
  }).then(function () {
    var f = document.createElement("div"); f.id = "finestra"; f.hidden = true;
    f.style.position = "relative"; f.style.width = "952px"; f.style.height = "700px"; f.style.background = "#ffffc0";
    for (var i = 1; i < n; ++i) {
      var e = document.createElement("div"); e.textContent = "x" + i;
      e.style.position = "absolute"; e.style.left = (i * 7 % 900) + "px"; e.style.top = (i * 13 % 650) + "px";
      f.appendChild(e);
    }
    document.body.appendChild(f);
    f.hidden = false;
  });
})();
