// 展開図の一覧…: every net of the shown solid in a dialog over the panel
// (beside.js), as the window's dialog has them: the core lays out the page
// and draws each net as SVG (viewer/NetGallery.h, web/NetGalleryWeb.cpp);
// the small solids' nets all at once, the big solids' a page at a time,
// with the page buttons, a number to go to and a page drawn at random.
// Each net is a button, pressed while chosen; choosing one sets the net
// the page prints and unfolds (the tasks' net, kept in the address), and
// いつもの展開図 the designed one again. The choice outlasts the dialog.
import { state, $ } from './state.js';
import { tr, pageWord } from './words.js';
import { guard } from './errorbox.js';
import { besideDialog, byTouch, openBeside, shown } from './beside.js';
import { el } from './elements.js';

// The drawing's cell and margin, in the SVG's own units.
const Cell = 100;
const Margin = 4;

const words = state.Module.netGalleryWords();

const Gallery = el('dialog', { id: 'NetGallery', className: 'beside gallery', tabIndex: -1 });
Gallery.setAttribute('aria-labelledby', 'NetGalleryTitle');
Gallery.setAttribute('aria-describedby', 'NetGalleryCount');
const Title = el('div', { className: 'title', id: 'NetGalleryTitle' });
const Count = el('p', { id: 'NetGalleryCount' });
const Nets = el('div', { id: 'NetGalleryNets', className: 'nets', role: 'group' });
Nets.setAttribute('aria-labelledby', 'NetGalleryTitle');
const Previous = el('button', { type: 'button', id: 'NetGalleryPrevious' });
const PageOf = el('span', { id: 'NetGalleryPageOf', role: 'status' });
const Next = el('button', { type: 'button', id: 'NetGalleryNext' });
const NumberLabel = el('label', { htmlFor: 'NetGalleryNumber' });
const NumberField = el('input', { type: 'number', id: 'NetGalleryNumber', min: '1', step: '1', inputMode: 'numeric' });
const Go = el('button', { type: 'button', id: 'NetGalleryGo' });
const Random = el('button', { type: 'button', id: 'NetGalleryRandom' });
const Browse = el('div', { id: 'NetGalleryBrowse', className: 'browse' },
  el('div', { className: 'pages' }, Previous, PageOf, Next),
  el('div', { className: 'number' }, NumberLabel, NumberField, Go, Random));
const Chosen = el('p', { id: 'NetGalleryChosen', role: 'status' });
const Designed = el('button', { type: 'button', id: 'NetGalleryDesigned' });
const Close = el('button', { type: 'button', id: 'NetGalleryClose' });
Close.dataset.trPage = 'close';
Gallery.append(Title, Count, Nets, Browse, Chosen, el('div', { className: 'buttons' }, Designed, Close));
// Among the other dialogs over the panel.
$('Views').after(Gallery);

// The page shown: the core's {page, pages, netCount, random, nets}.
let shownPage = null;

function fill(page) {
  if (!guard(() => page.error)) return false;
  shownPage = page;
  const chosen = state.Viewer.tasks().net;
  Nets.replaceChildren(...page.nets.map(({ number, svg }) => {
    const button = el('button', { type: 'button', className: 'net' });
    button.dataset.net = String(number);
    button.innerHTML = svg;
    const drawing = button.firstElementChild;
    drawing.setAttribute('aria-hidden', 'true');
    drawing.setAttribute('focusable', 'false');
    button.append(el('span', { textContent: String(number) }));
    button.setAttribute('aria-label', tr(words.net).replace('%1', String(number)));
    button.setAttribute('aria-pressed', String(number === chosen));
    return button;
  }));
  Browse.hidden = page.netCount <= words.pageSize;
  NumberField.max = String(page.netCount);
  // A page drawn at random is no page of the order: 表示 goes back to one.
  Previous.disabled = page.random || page.page === 0;
  Next.disabled = page.random || page.page + 1 === page.pages;
  sayPage();
  followChoice();
  return true;
}

// The solid the panel has selected, 1..5.
const solid = () => [...document.querySelectorAll('input[name="RdoMensuu"]')].findIndex((r) => r.checked) + 1;

function showPage(page) {
  return fill(state.Module.netGalleryPage(solid(), page, Cell, Margin));
}
function showNumber(number) {
  return fill(state.Module.netGalleryPageOf(solid(), number, Cell, Margin));
}
function showRandom() {
  const seed = crypto.getRandomValues(new Uint32Array(1))[0];
  return fill(state.Module.randomNetGalleryPage(solid(), seed, Cell, Margin));
}
// The page of the net chosen (the first where none is).
function showSolid() {
  const chosen = state.Viewer.tasks().net;
  return chosen > 0 ? showNumber(chosen) : showPage(0);
}

function sayPage() {
  if (!shownPage) return;
  Count.textContent = tr(words.count).replace('%1', String(shownPage.netCount));
  PageOf.textContent = shownPage.random ? '' : tr(words.pageOf).replace('%1', String(shownPage.page + 1))
    .replace('%2', String(shownPage.pages));
}

function followChoice() {
  const chosen = state.Viewer.tasks().net;
  for (const button of Nets.children) button.setAttribute('aria-pressed', String(Number(button.dataset.net) === chosen));
  Chosen.textContent = tr(words.chosen).replace('%1', chosen > 0 ? String(chosen) : tr(words.designed));
  Designed.disabled = chosen === 0;
}

function choose(number) {
  if (!guard(() => state.Viewer.changeTasks({ net: number }))) return;
  followChoice();
  shown();
}

Nets.addEventListener('click', (e) => {
  const button = e.target.closest('button.net');
  if (button) choose(Number(button.dataset.net));
});
Designed.addEventListener('click', () => choose(0));
Previous.addEventListener('click', () => showPage(shownPage.page - 1));
Next.addEventListener('click', () => showPage(shownPage.page + 1));
const goToNumber = () => {
  const number = Math.round(Number(NumberField.value));
  if (Number.isFinite(number) && NumberField.value !== '')
    showNumber(Math.min(Math.max(number, 1), shownPage.netCount));
};
Go.addEventListener('click', goToNumber);
NumberField.addEventListener('keydown', (e) => {
  if (e.key === 'Enter') goToNumber();
});
Random.addEventListener('click', showRandom);
Close.addEventListener('click', () => Gallery.close());
// Closed, the chosen net stays chosen.
besideDialog(Gallery, () => {});

export function showGallery() {
  if (!openBeside(Gallery, showSolid)) return;
  // By touch the dialog itself: a focused field would bring up the keyboard.
  const first = Nets.querySelector('[aria-pressed="true"]') ?? Nets.firstElementChild;
  if (byTouch() || !first) Gallery.focus();
  else first.focus();
}

// Another solid on the panel: its nets (form.js has selected it by then).
$('RdoMensuu').addEventListener('change', () => {
  if (Gallery.open) showSolid();
});

// The gallery's words in the language in force.
function applyLanguage() {
  Title.textContent = tr(words.title);
  Previous.textContent = tr(words.previous);
  Next.textContent = tr(words.next);
  NumberLabel.textContent = tr(words.number);
  Go.textContent = tr(words.go);
  Random.textContent = tr(words.random);
  Designed.textContent = tr(words.designed);
  Close.textContent = pageWord('close');
  for (const button of Nets.children) button.setAttribute('aria-label', tr(words.net).replace('%1', button.dataset.net));
  sayPage();
  if (shownPage) followChoice();
}
applyLanguage();
// After page.js has changed the language.
$('LanguageChoice').addEventListener('click', applyLanguage);
