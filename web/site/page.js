// The designed window in the page, started here. The panel (panel.js, made
// from the core's tables as the page loads), its handlers and Timer1
// (form.js), the picture that the headless viewer draws and the page puts
// into its canvas pixel for pixel (picture.js), and beside them, as in the
// desktop window, the solid by hand (hand.js), the picture menu (menu.js and
// its items) and the error box (errorbox.js). The panel, its handlers and
// the picture are ready while the viewer (vorn.wasm, compiled as it arrives
// since boot.js asked for it) is still on its way; once it is there the
// window starts and draws its first tick at once, and the hand control and
// the picture menu follow. What these share lives in state.js.
import VornModule from './vorn.js';
import { state, $ } from './state.js';
import { tr, pageWord, words, menuText, showFurigana } from './words.js';
import { Start } from './tables.js';
import { guard } from './errorbox.js';
import './panel.js';
import * as form from './form.js';
import { followSize } from './picture.js';
import { viewOfAddress, showAddressTasks } from './link.js';

// The help window's rows, and the words the textbook's dialogs make
// themselves, once the picture menu is there (view-menu.js, textbook.js,
// family.js).
let fillHelp = () => {};
let translateTextbook = () => {};

// ---- language on the page ----

function applyLanguage() {
  document.documentElement.lang = state.english ? 'en' : 'ja';
  for (const el of document.querySelectorAll('[data-tr]')) el.textContent = tr(el.dataset.tr);
  for (const el of document.querySelectorAll('[data-word]')) el.textContent = tr(words[el.dataset.word]);
  for (const el of document.querySelectorAll('[data-menu-text]')) el.textContent = tr(menuText(el.dataset.menuText));
  for (const el of document.querySelectorAll('[data-tr-page]')) el.textContent = pageWord(el.dataset.trPage);
  for (const el of document.querySelectorAll('[data-label-page]')) {
    el.setAttribute('aria-label', pageWord(el.dataset.labelPage));
    el.title = pageWord(el.dataset.labelPage);
  }
  for (const el of document.querySelectorAll('[data-label-tr]')) {
    el.setAttribute('aria-label', tr(el.dataset.labelTr));
    el.title = tr(el.dataset.labelTr);
  }
  showReadingAids();
  form.fitCaptions();
  $('LanguageChoice').textContent = pageWord('language');
  $('LanguageChoice').lang = state.english ? 'ja' : 'en';
  if ($('Help').open) fillHelp();
  translateTextbook();
  if (state.Viewer) form.describe();
}
$('LanguageChoice').addEventListener('click', () => {
  state.english = !state.english;
  const url = new URL(location.href);
  state.english ? url.searchParams.set('lang', 'en') : url.searchParams.delete('lang');
  history.replaceState(null, '', url);
  applyLanguage();
});

// ---- ふりがな and larger text ----

// The reading aids chosen, on the page and on their buttons: ruby over the
// Japanese texts only (English has no kanji to read), all the words larger.
function showReadingAids() {
  const furigana = state.furigana && !state.english;
  document.documentElement.classList.toggle('furigana', furigana);
  document.documentElement.classList.toggle('large-text', state.largeText);
  showFurigana(furigana);
  $('FuriganaChoice').hidden = state.english;
  $('FuriganaChoice').setAttribute('aria-pressed', String(state.furigana));
  $('LargeTextChoice').setAttribute('aria-pressed', String(state.largeText));
}
for (const [id, aid] of [['FuriganaChoice', 'furigana'], ['LargeTextChoice', 'largeText']]) {
  $(id).addEventListener('click', () => {
    state[aid] = !state[aid];
    showReadingAids();
    form.fitCaptions();
    // The address keeps the choice; the dialogs over the panel follow its
    // new size.
    if (state.Viewer) form.describe();
    dispatchEvent(new Event('resize'));
  });
}

// ---- start ----

// The viewer from the module boot.js has been compiling since the page was
// read (or compiled now, where it could not); from the whole file where the
// server does not say it is WebAssembly.
function instantiateWasm(imports, receive) {
  const compiled = (window.VornWasm ?? WebAssembly.compileStreaming(fetch('vorn.wasm'))).catch(() =>
    fetch('vorn.wasm').then((response) => {
      if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
      return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes)));
  compiled.then((module) => {
    state.wasm = module;
    return WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
  })
    .catch((error) => window.VornCannotStart?.(`vorn.wasm (${error.message})`));
  return {};
}

// Resolves once the display frame after now has been drawn (at the next
// frame, then past its drawing), or after a tenth of a second where the
// page is out of sight and has no frames.
const shown = () => new Promise((resolve) => {
  requestAnimationFrame(() => setTimeout(resolve, 0));
  setTimeout(resolve, 100);
});

async function start() {
  applyLanguage();
  state.interval = Start.timerInterval;
  try {
    state.Module = await VornModule({ locateFile: (name) => name, instantiateWasm });
  } catch (error) {
    window.VornCannotStart?.(`vorn.wasm (${error.message})`);
    return;
  }
  state.Viewer = new state.Module.Viewer();
  form.bindPanel();

  // The panel, the buttons on the picture and the page's settings are laid
  // out once the first picture is on the screen: the picture's place does
  // not depend on what they hold, and the first text laid out waits for its
  // Japanese font.
  const unseen = [$('PnlMain'), $('PictureTools')];
  for (const el of unseen) el.style.contentVisibility = 'hidden';
  $('Message').hidden = true;
  form.FormVorn.hidden = false;
  guard(form.FormCreate);
  // The view a link brings, before the first picture.
  const linked = viewOfAddress();
  form.showView(linked);
  guard(showAddressTasks);
  // A pose the link gives is a picture stopped there after the tick before
  // it: that tick drawn first, unseen, so that the first shows the same.
  if (linked.lat !== undefined) guard(() => state.Viewer.redraw());
  // The first picture now, not an interval later; then what it shows in words.
  form.tickNow();
  // Stopped after it where the link says so, or where who asks the screen to
  // keep still has a link that does not say it turns; 回転 starts it.
  if (linked.stopped ?? matchMedia('(prefers-reduced-motion: reduce)').matches) form.stopTurning();
  // The rest once the picture is on the screen: the panel and the buttons,
  // the captions fitted to their places (which leaves the picture's size as
  // it is), the picture in words, and what follows its size.
  await shown();
  for (const el of unseen) {
    el.style.contentVisibility = '';
    if (el.getAttribute('style') === '') el.removeAttribute('style');
  }
  $('Language').hidden = false;
  form.fitCaptions();
  form.describe();
  followSize();
  // What answers the hand and the picture menu, fetched with the page.
  const [, , viewMenu, textbook, family] = await Promise.all([import('./hand.js'), import('./menu.js'),
    import('./view-menu.js'), import('./textbook.js'), import('./family.js')]);
  fillHelp = viewMenu.fillHelp;
  // The ticks of the menu's items for what a link has shown.
  const tasks = state.Viewer.tasks();
  for (const [id, on] of [['letters', tasks.letters], ['dual', tasks.dual], ['unfold', tasks.unfolding]])
    document.querySelector(`#PictureMenu [data-action="${id}"]`)?.setAttribute('aria-checked', String(on));
  translateTextbook = () => {
    textbook.applyLanguage();
    family.applyLanguage();
    import('./count.js').then((count) => count.applyLanguage());
  };
  // Started in full, for whoever looks from outside.
  document.documentElement.dataset.started = '';
}

// Waited for, so that a failure while starting reaches boot's message
// rather than leaving it at "Starting…".
await start();
