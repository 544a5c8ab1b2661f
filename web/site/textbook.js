// The textbook's items of the picture menu: 頂点の文字 letters the corners
// beside the solid; 切断… cuts it by the plane through three points, typed or
// clicked on the picture, and says what the cut is or why there is none;
// 投影図… draws its front and top views in the picture, to print or save on
// an A4 sheet. The two dialogs stand over the panel (beside.js), so that the
// solid stays in sight to click on and the panel at hand; closed, the
// turning solid comes back whole, but the cut stays on the views when the
// views' dialog takes the cut's place (and the views when the cut's comes
// back). The core chooses, draws and words it all
// (CutChoice.h, ViewsFrame.h); the page only asks.
import { state, $ } from './state.js';
import { Start } from './tables.js';
import { tr, words } from './words.js';
import { guard } from './errorbox.js';
import { KivoImage1 } from './picture.js';
import { download } from './picture-actions.js';
import { besideDialog, byTouch, openBeside, shown } from './beside.js';
import { sayFamilyAgain } from './family.js';
import { followSteps } from './steps.js';

export function toggleLetters() {
  const { Viewer } = state;
  const on = !Viewer.tasks().letters;
  guard(() => Viewer.changeTasks({ letters: on }));
  document.querySelector('#PictureMenu [data-action="letters"]').setAttribute('aria-checked', String(on));
  // The open dialog says why the letters wait where they do.
  followLettersNote();
  sayFamilyAgain();
  shown();
}

// Under the views' turn, why the letters, ticked, are not drawn on them.
function followLettersNote() {
  const why = state.Viewer?.tasks().lettersWhyNot ?? '';
  const note = $('ViewsLettersNote');
  note.textContent = why ? tr(why) : '';
  note.hidden = !why;
}

const Cut = $('Cut');
// Focused itself when opened by touch.
Cut.tabIndex = -1;
const Views = $('Views');

// ---- 切断… ----

const points = [1, 2, 3].map((k) => $(`CutPoint${k}`));
const CutShift = $('CutShift');
const CutHideAway = $('CutHideAway');
CutShift.min = String(-Start.cutShiftSteps);
CutShift.max = String(Start.cutShiftSteps);
// The pieces shown (the core's list, CutChoice.h), their gap in tenths of
// an edge, and their run apart and back.
const CutPieces = $('CutPieces');
const CutApart = $('CutApart');
const CutApartRun = $('CutApartRun');
CutApart.max = String(Start.cutApartSteps);
// A radio item each, as the core lists them (their words may carry ふりがな,
// which a select's options cannot).
words.cutPiecesListed.forEach((_, k) => {
  const item = document.createElement('label');
  item.className = 'check';
  const radio = Object.assign(document.createElement('input'), { type: 'radio', name: 'CutPieces', value: String(k) });
  radio.checked = k === 0;
  item.append(radio, document.createElement('span'));
  CutPieces.append(item);
});
const piecesChosen = () => Number(CutPieces.querySelector('input:checked')?.value ?? 0);
// The corner whose distance is told and the face whose angle is: the
// core's default corner until one is chosen here (again after a solid
// without it), and the solid's listing each time it changes.
const CutMeasure = $('CutMeasure');
const CutCorner = $('CutCorner');
const CutFace = $('CutFace');
let cornerChosen = false;
CutCorner.addEventListener('change', () => { cornerChosen = true; applyCut(); });
CutFace.addEventListener('change', applyCut);
function listIn(select, names) {
  if ([...select.options].map((o) => o.value).join() === names.join()) return;
  select.replaceChildren(...names.map((name, k) =>
    Object.assign(document.createElement('option'), { value: select === CutFace ? String(k) : name, textContent: name })));
}

// The field a click on the picture fills: the one chosen last.
let current = 0;
function makeCurrent(k) {
  current = k;
  points.forEach((p, i) => p.classList.toggle('current', i === k));
}
points.forEach((p, k) => {
  p.addEventListener('focus', () => makeCurrent(k));
  p.addEventListener('input', applyCut);
});
CutShift.addEventListener('input', applyCut);
CutHideAway.addEventListener('change', applyCut);
CutPieces.addEventListener('change', applyCut);
CutApart.addEventListener('input', applyCut);
CutApartRun.addEventListener('change', applyCut);
$('CutClose').addEventListener('click', () => Cut.close());
besideDialog(Cut, () => state.Viewer.changeTasks({ cut: null }), 'cut');

// The plane's shift in edges, as the core writes it: "+0.3", "0", "-1.5".
const shiftText = () => tr(words.cutShiftValue).replace('%1', state.Module.cutShiftDigits(Number(CutShift.value)));
// The pieces' gap in edges: "0", "0.4", "1".
const apartText = () => tr(words.cutShiftValue).replace('%1', state.Module.cutApartDigits(Number(CutApart.value)));

// The choice as the dialog shows it, cut at once; under it what the cut is,
// or why there is none, in the language in force.
function applyCut() {
  const { Viewer } = state;
  const shift = Number(CutShift.value);
  $('CutShiftValue').textContent = shiftText();
  CutShift.setAttribute('aria-valuetext', shiftText());
  $('CutApartValue').textContent = apartText();
  CutApart.setAttribute('aria-valuetext', apartText());
  const asked = cornerChosen ? CutCorner.value : '';
  const cut = Viewer.applyCut(points.map((p) => p.value), shift, CutHideAway.checked, piecesChosen(),
                              Number(CutApart.value), CutApartRun.checked, asked, Number(CutFace.value || 0),
                              state.english);
  const applied = guard(() => cut.error);
  // Said again only when it says something else.
  const said = cut.text.trimEnd();
  if (applied && $('CutFacts').textContent !== said) $('CutFacts').textContent = said;
  if (applied) {
    listIn(CutCorner, cut.corners);
    listIn(CutFace, cut.faces);
    CutMeasure.hidden = cut.cornerText === '';
    // A corner the solid has not (another solid's) is the default again.
    if (asked !== '' && cut.corner !== asked) cornerChosen = false;
    if (cut.corner !== '') CutCorner.value = cut.corner;
    CutFace.value = String(cut.face);
    // Each a line of its own over the facts.
    for (const [id, line] of [['CutCornerWords', cut.cornerText], ['CutFaceWords', cut.faceText]]) {
      const text = line === '' ? '' : `${line}\n`;
      if ($(id).textContent !== text) $(id).textContent = text;
    }
  }
  shown();
  followSteps();
}

export function showCut() {
  // The cut shown (a link's) is the dialog's to go on with.
  const cut = state.Viewer.tasks().cut;
  if (cut) {
    points.forEach((p, k) => { p.value = cut.points[k]; });
    CutShift.value = String(cut.shift);
    CutHideAway.checked = cut.hidden;
    CutPieces.querySelectorAll('input').forEach((radio, k) => { radio.checked = k === cut.pieces; });
    CutApart.value = String(cut.apart);
    CutApartRun.checked = cut.apartRun;
  }
  cornerChosen = false;
  CutFace.value = '0';
  openBeside(Cut);
  // By touch the dialog itself, not its first field: a field would open the
  // on-screen keyboard over the dialog. A tap on the picture fills the first.
  makeCurrent(0);
  if (byTouch()) Cut.focus();
  else points[0].focus();
  applyCut();
}

// Another solid on the panel: the same points cut it, or say why not. The
// radio's own handler (form.js) has selected it by the time the change
// reaches its group.
$('RdoMensuu').addEventListener('change', () => {
  if (Cut.open) applyCut();
  if (Views.open) showTurnedViews();
});

// A click on the picture (pressed and let go without moving as far as a step
// of the drag, which would turn the solid) picks the point under it into the
// current field, and the next field becomes current; away from the solid it
// picks nothing.
let press = null;
KivoImage1.addEventListener('pointerdown', (e) => {
  const primary = e.isPrimary && (e.pointerType !== 'mouse' || e.button === 0);
  press = Cut.open && primary && $('PictureMenu').hidden ? { id: e.pointerId, x: e.clientX, y: e.clientY } : null;
});
KivoImage1.addEventListener('pointermove', (e) => {
  if (press?.id !== e.pointerId) return;
  if (!state.Module.DragSteps.isClick(e.clientX - press.x, e.clientY - press.y)) press = null;
});
KivoImage1.addEventListener('pointercancel', () => { press = null; });
KivoImage1.addEventListener('pointerup', (e) => {
  const click = press?.id === e.pointerId;
  press = null;
  // A long press has opened the menu instead; the core picks nothing where
  // another task has the picture.
  if (!click || !Cut.open || !$('PictureMenu').hidden) return;
  const r = KivoImage1.getBoundingClientRect();
  const x = Math.floor((e.clientX - r.left) * KivoImage1.width / r.width);
  const y = Math.floor((e.clientY - r.top) * KivoImage1.height / r.height);
  let point = '';
  if (!guard(() => { point = state.Viewer.pickCutPoint(x, y); }) || point === '') return;
  points[current].value = point;
  makeCurrent((current + 1) % points.length);
  applyCut();
});

// ---- 投影図… ----

const ViewsTurn = $('ViewsTurn');
ViewsTurn.min = String(-Start.viewsTurnLimit);
ViewsTurn.max = String(Start.viewsTurnLimit);
const turnText = () => tr(words.viewsTurnValue).replace('%1', ViewsTurn.value);

function showTurnedViews() {
  $('ViewsTurnValue').textContent = turnText();
  ViewsTurn.setAttribute('aria-valuetext', turnText());
  guard(() => state.Viewer.changeTasks({ views: Number(ViewsTurn.value) }));
  followLettersNote();
  shown();
}
ViewsTurn.addEventListener('input', showTurnedViews);

export function showViews() {
  const turn = state.Viewer.tasks().views;
  if (turn !== null) ViewsTurn.value = String(turn);
  openBeside(Views);
  ViewsTurn.focus();
  showTurnedViews();
}
$('ViewsClose').addEventListener('click', () => Views.close());
besideDialog(Views, () => state.Viewer.changeTasks({ views: null }), 'views');

// The views as turned, on an A4 sheet (SVG), with the caption in the
// language in force; null when it could not be made.
function viewsSheet() {
  const { Viewer } = state;
  const sheet = Viewer.viewsSvg(Number(ViewsTurn.value), state.english);
  if (!guard(() => sheet.error)) return null;
  return new Blob([sheet.text], { type: 'image/svg+xml' });
}
$('ViewsSave').addEventListener('click', () => {
  const svg = viewsSheet();
  if (svg) download(svg, 'vorn-views.svg');
});
// Printed as the sheet alone, at its size (the style sheet's print rules);
// the browser's print dialog also makes a PDF of it.
const ViewsSheet = $('ViewsSheet');
let sheetUrl = '';
$('ViewsPrint').addEventListener('click', async () => {
  const svg = viewsSheet();
  if (!svg) return;
  if (sheetUrl) URL.revokeObjectURL(sheetUrl);
  sheetUrl = URL.createObjectURL(svg);
  ViewsSheet.src = sheetUrl;
  ViewsSheet.alt = tr(words.viewsTitle);
  await ViewsSheet.decode().catch(() => {});
  ViewsSheet.hidden = false;
  addEventListener('afterprint', () => { ViewsSheet.hidden = true; }, { once: true });
  window.print();
});

// ---- another language ----

// The words the dialogs make themselves, again in the language in force
// (page.js has put the rest); the cut's words made anew.
export function applyLanguage() {
  points.forEach((p, k) => {
    $(`CutPoint${k + 1}Label`).textContent = tr(words.cutPoint).replace('%1', String(k + 1));
    p.title = tr(words.cutPointHint);
  });
  $('CutShiftValue').textContent = shiftText();
  CutShift.setAttribute('aria-valuetext', shiftText());
  words.cutPiecesListed.forEach((text, k) => { CutPieces.querySelectorAll(':scope > label > span')[k].textContent = tr(text); });
  $('CutApartValue').textContent = apartText();
  CutApart.setAttribute('aria-valuetext', apartText());
  $('ViewsTurnValue').textContent = turnText();
  ViewsTurn.setAttribute('aria-valuetext', turnText());
  followLettersNote();
  if (Cut.open) applyCut();
}
applyLanguage();
