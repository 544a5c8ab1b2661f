// The solid itself in the picture menu: its net on sheets to print (the
// browser makes a PDF of them) or, one sheet, to save as SVG, chosen for the
// classroom (the paper, the edge, numbered seams, the face mark, copies, all
// five solids); unfolding it into its net and back; and its facts.
import { state, $ } from './state.js';
import { Start } from './tables.js';
import { tr, pageWord, words } from './words.js';
import { guard } from './errorbox.js';
import { show } from './picture.js';
import { describe } from './form.js';
import { download } from './picture-actions.js';
import { besideDialog, openBeside } from './beside.js';

// ---- 展開図を保存… ----

const Net = $('Net');
const NetSheets = $('NetSheets');
const NetPrint = $('NetPrint');
const NetSave = $('NetSave');
const NetByMm = $('NetByMm');
const NetEdgeMm = $('NetEdgeMm');
const NetCopies = $('NetCopies');
NetEdgeMm.max = String(Start.maxNetEdgeMm);
NetCopies.max = String(Start.maxNetCopies);
// Each number field's last value that made sheets, which a value it cannot
// take falls back to.
const lastGood = new Map([[NetEdgeMm, NetEdgeMm.value], [NetCopies, NetCopies.value]]);

// The choice as the dialog shows it (the corners' letters follow the
// menu's tick); null while a number typed is none it takes, not yet.
function netChoice() {
  const numbers = NetByMm.checked ? [NetEdgeMm, NetCopies] : [NetCopies];
  if (numbers.some((field) => field.value === '' || !field.validity.valid)) return null;
  return {
    paper: $('NetPaper').value,
    edgeMm: NetByMm.checked ? Number(NetEdgeMm.value) : 0,
    glueNumbers: $('NetGlueNumbers').checked,
    faceMark: $('NetFaceMark').checked,
    copies: Number(NetCopies.value),
    allSolids: $('NetAllSolids').checked,
  };
}

// The paper the page prints on: the style sheet's print page, A4 unless
// the net's sheets are letter, while they are shown (a named page would
// not reach into the modal dialog).
function printOn(paper) {
  for (const sheet of document.styleSheets) {
    for (const media of sheet.cssRules) {
      if (!(media instanceof CSSMediaRule) || media.media.mediaText !== 'print') continue;
      for (const rule of media.cssRules)
        if (rule instanceof CSSPageRule && rule.selectorText === '') rule.style.setProperty('size', paper);
    }
  }
}

// The sheets shown, as SVG.
let sheets = [];
let sheetUrls = [];
function showSheets(svgs, letter) {
  for (const url of sheetUrls) URL.revokeObjectURL(url);
  sheets = svgs;
  sheetUrls = sheets.map((svg) => URL.createObjectURL(svg));
  NetSheets.replaceChildren(...sheetUrls.map((url, k) => Object.assign(document.createElement('img'), {
    src: url, alt: sheets.length === 1 ? tr(words.netTitle) : `${tr(words.netTitle)} ${k + 1}/${sheets.length}`,
  })));
  // On paper each sheet takes a page of its size.
  NetSheets.classList.toggle('letter', letter);
  printOn(letter ? 'letter' : 'A4');
  $('NetCount').textContent = sheets.length === 1 ? pageWord('oneSheet') : pageWord('sheets').replace('%1', sheets.length);
}

// The sheets the choice makes, at once; a choice that makes none (an edge
// too long for the paper) says why in the core's words and keeps the last
// sheets in sight, with nothing to print or save meanwhile. An SVG holds
// one sheet: several are printed.
function remakeNet() {
  const { Viewer } = state;
  const choice = netChoice();
  if (choice === null) return;
  let problem = '';
  if (!guard(() => { problem = Viewer.makeNetSheets(choice, state.english); })) return;
  $('NetProblem').textContent = tr(problem);
  if (problem === '') {
    const count = Viewer.sheets();
    const svgs = [];
    for (let k = 0; k < count; ++k) svgs.push(new Blob([Viewer.sheet(k)], { type: 'image/svg+xml' }));
    showSheets(svgs, choice.paper === 'letter');
    for (const field of lastGood.keys()) if (!field.disabled) lastGood.set(field, field.value);
  }
  NetPrint.disabled = problem !== '' || sheets.length === 0;
  NetSave.disabled = problem !== '' || sheets.length !== 1;
  $('NetSaveOne').hidden = problem !== '' || sheets.length <= 1;
}

for (const id of ['NetPaper', 'NetGlueNumbers', 'NetFaceMark', 'NetAllSolids']) $(id).addEventListener('change', remakeNet);
for (const radio of [$('NetLargest'), NetByMm]) {
  radio.addEventListener('change', () => {
    NetEdgeMm.disabled = !NetByMm.checked;
    remakeNet();
  });
}
for (const field of lastGood.keys()) {
  // Made as it is typed, when it is a value the field takes.
  field.addEventListener('input', remakeNet);
  // Left with one it does not take: the nearest it does, or the last.
  field.addEventListener('change', () => {
    if (field.value !== '' && field.validity.valid) return;
    const typed = Number(field.value);
    const digits = field.step === '1' ? 0 : 1;
    field.value = field.value === '' || !Number.isFinite(typed) ? lastGood.get(field)
      : String(Math.min(Number(field.max), Math.max(Number(field.min), Number(typed.toFixed(digits)))));
    remakeNet();
  });
}

export function showNet() {
  // The solid, the letters and the language may have changed since.
  remakeNet();
  Net.showModal();
}
NetSave.addEventListener('click', () => {
  if (sheets.length === 1) download(sheets[0], 'vorn-net.svg');
});
// Printed as the sheets alone, a page each at its size (the style sheet's
// print rules), once all have loaded.
NetPrint.addEventListener('click', async () => {
  await Promise.all([...NetSheets.querySelectorAll('img')].map((img) => img.decode().catch(() => {})));
  window.print();
});
$('NetClose').addEventListener('click', () => Net.close());
Net.addEventListener('close', () => printOn('A4'));

export function toggleUnfolding() {
  const { Viewer } = state;
  const on = !Viewer.tasks().unfolding;
  guard(() => Viewer.changeTasks({ unfolding: on }));
  document.querySelector('#PictureMenu [data-action="unfold"]').setAttribute('aria-checked', String(on));
  show();
  describe();
}

// この立体について: beside the picture as a task's dialog, in its place, so
// that the solid stays in sight; the task it takes the place of is gone
// first, so that the facts are of the solid shown. Said again in another
// language while open.
const Facts = $('Facts');
function tellFacts() {
  const facts = state.Viewer.facts(state.english);
  if (!guard(() => facts.error)) return false;
  $('FactsText').textContent = facts.text;
  return true;
}
export function showFacts() {
  if (openBeside(Facts, tellFacts)) Facts.querySelector('button').focus();
}
besideDialog(Facts, () => {});
$('LanguageChoice').addEventListener('click', () => { if (Facts.open) tellFacts(); });
