// The designed window in the page, started here: the core (vorn.wasm)
// first, since the panel and the picture menu are made from its tables;
// then the panel (panel.js, form.js) with its handlers and Timer1, the
// picture that the headless viewer draws and the page puts into its canvas
// pixel for pixel (picture.js), and beside them, as in the desktop window,
// the solid by hand (hand.js), the picture menu (menu.js and its items) and
// the error box (errorbox.js). What these share lives in state.js.
import VornModule from './vorn.js';
import { state, $ } from './state.js';
import { tr, pageWord, takeWords, words, menuText } from './words.js';
import { guard } from './errorbox.js';
import { makePanel } from './panel.js';

// The parts that need the panel and the menu made first; modulepreload has
// fetched them with the page.
let form = null;
let viewMenu = null;

// ---- language on the page ----

function applyLanguage() {
  document.documentElement.lang = state.english ? 'en' : 'ja';
  for (const el of document.querySelectorAll('[data-tr]')) el.textContent = tr(el.dataset.tr);
  for (const el of document.querySelectorAll('[data-word]')) el.textContent = tr(words[el.dataset.word]);
  for (const el of document.querySelectorAll('[data-menu-text]')) el.textContent = tr(menuText(el.dataset.menuText));
  for (const el of document.querySelectorAll('[data-tr-page]')) el.textContent = pageWord(el.dataset.trPage);
  for (const el of document.querySelectorAll('[data-label-tr]')) {
    el.setAttribute('aria-label', tr(el.dataset.labelTr));
    el.title = tr(el.dataset.labelTr);
  }
  form.fitCaptions();
  $('LanguageChoice').textContent = pageWord('language');
  $('LanguageChoice').lang = state.english ? 'ja' : 'en';
  if ($('Help').open) viewMenu.fillHelp();
  form.describe();
}
$('LanguageChoice').addEventListener('click', () => {
  state.english = !state.english;
  const url = new URL(location.href);
  state.english ? url.searchParams.set('lang', 'en') : url.searchParams.delete('lang');
  history.replaceState(null, '', url);
  applyLanguage();
});

// ---- start ----

async function start() {
  try {
    state.Module = await VornModule({
      locateFile: (name) => name,
    });
  } catch (error) {
    window.VornCannotStart?.(`vorn.wasm (${error.message})`);
    return;
  }
  const { Module } = state;
  takeWords(Module);
  makePanel(Module.panelForm(), Module.panelTabOrder());
  state.interval = Module.start().timerInterval;
  state.Viewer = new Module.Viewer();
  let picture;
  [form, viewMenu, picture] = await Promise.all([import('./form.js'), import('./view-menu.js'), import('./picture.js'),
    import('./hand.js'), import('./menu.js')]);
  form.bindPanel();
  applyLanguage();

  $('Message').hidden = true;
  form.FormVorn.hidden = false;
  $('Language').hidden = false;
  form.fitCaptions();  // now that the captions have their places
  guard(form.FormCreate);
  picture.followSize();
}

// Waited for, so that a failure while starting reaches boot's message
// rather than leaving it at "Starting…".
await start();
