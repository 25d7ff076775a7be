// Installs the service worker that keeps the page's files, so that the
// game plays without a network once it has been opened.
if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch(function () { /* the page plays online all the same */ });
}
