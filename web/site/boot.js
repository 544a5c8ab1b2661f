// Starts the page, or says in plain words why it cannot: opened as a file
// rather than from a web server, no WebAssembly, or one of its files
// missing. A classic script, so that it runs where the page's modules would
// not (a file: address).
'use strict';

(function () {
  const english = new URLSearchParams(location.search).getAll('lang').at(-1) === 'en';
  const words = {
    starting: ['Vorn を起動しています…', 'Starting Vorn…'],
    file: ['このページはファイルとして開かれています。ウェブサーバーから開いてください（例えば make serve で表示されるアドレス）。',
           'This page was opened as a file. Open it from a web server (for example the address make serve prints).'],
    noWasm: ['このブラウザーは WebAssembly を使えないため、Vorn を動かせません。新しいブラウザーで開いてください。',
             'This browser cannot run WebAssembly, so Vorn cannot start. Open the page in a current browser.'],
    missing: ['Vorn のファイルを読み込めませんでした: ', 'A file of Vorn could not be loaded: '],
  };
  const say = (key, more) => {
    const p = document.getElementById('Message');
    p.textContent = words[key][english ? 1 : 0] + (more || '');
    p.hidden = false;
    p.className = key === 'starting' ? '' : 'problem';
  };
  // What the page's module reports when one of its files is missing.
  window.VornCannotStart = (name) => say('missing', name);

  // Deferred: the document is parsed by now.
  (() => {
    document.documentElement.lang = english ? 'en' : 'ja';
    if (location.protocol === 'file:') return say('file');
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') return say('noWasm');
    say('starting');
    // The viewer compiles as it arrives, while the page's modules load.
    if (typeof WebAssembly.compileStreaming === 'function') {
      window.VornWasm = WebAssembly.compileStreaming(fetch('vorn.wasm'));
      // Its failure is told when the page asks for it, not as an unhandled one.
      window.VornWasm.catch(() => {});
    }
    // Once the page has started, its files are kept for the next visit,
    // with the network or without it (service-worker.js).
    import('./page.js').then(keepForOffline, (error) => say('missing', 'page.js (' + error.message + ')'));
  })();

  function keepForOffline() {
    // Only where the browser keeps pages (over https or from this machine);
    // the page runs on without, and tries again on its next visit.
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }
})();
