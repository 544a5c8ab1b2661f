// The designed window in the page, started here: the panel (form.js) with
// its handlers and Timer1, the picture that the headless viewer (vorn.wasm)
// draws and the page puts into its canvas pixel for pixel (picture.js), and
// beside them, as in the desktop window, the solid by hand (hand.js), the
// picture menu (menu.js and its items) and the error box (errorbox.js).
// What these share lives in state.js.
import VornModule from './vorn.js';
import { state, $ } from './state.js';
import { tr, pageWord } from './words.js';
import { guard } from './errorbox.js';
import { followSize } from './picture.js';
import { FormCreate, FormVorn, bindPanel, describe, fitCaptions } from './form.js';
import { fillHelp } from './view-menu.js';
import './hand.js';
import './menu.js';

// ---- language on the page ----

function applyLanguage() {
  document.documentElement.lang = state.english ? 'en' : 'ja';
  for (const el of document.querySelectorAll('[data-tr]')) el.textContent = tr(el.dataset.tr);
  for (const el of document.querySelectorAll('[data-tr-page]')) el.textContent = pageWord(el.dataset.trPage);
  for (const el of document.querySelectorAll('[data-label-tr]')) {
    el.setAttribute('aria-label', tr(el.dataset.labelTr));
    el.title = tr(el.dataset.labelTr);
  }
  for (const el of document.querySelectorAll('[data-title-tr]')) el.title = tr(el.dataset.titleTr);
  fitCaptions();
  $('LanguageChoice').textContent = pageWord('language');
  $('LanguageChoice').lang = state.english ? 'ja' : 'en';
  if ($('Help').open) fillHelp();
  if (state.Viewer) describe();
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
  state.Viewer = new state.Module.Viewer();
  applyLanguage();
  bindPanel();

  $('Message').hidden = true;
  FormVorn.hidden = false;
  $('Language').hidden = false;
  fitCaptions();  // now that the captions have their places
  guard(FormCreate);
  followSize();
}

// Waited for, so that a failure while starting reaches boot's message
// rather than leaving it at "Starting…".
await start();
