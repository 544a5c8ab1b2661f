// 動点…: points that move along the solid's edges, in a dialog over the
// panel as the textbook's others (beside.js): a row for each of up to three
// points (its letter, the corners it runs along, its speed), the edge's
// length and unit, the figure whose measure is graphed, the time typed
// exactly or on a slider in tenths of a second (the arrow keys a tenth, Page
// Up and Down a second), 再生/停止 for the run to the end, the graph's box,
// the measure and the graph's formulas exactly, and the graph saved as
// PNG, SVG or CSV. A field that is wrong is marked and said, and the
// picture stays as it was. The core reads the fields, draws and words it
// all (viewer/MotionChoice.h, web/MotionWeb.cpp); the page only asks, and
// follows a run.
import { state, $ } from './state.js';
import { tr, pageWord } from './words.js';
import { guard } from './errorbox.js';
import { followFrames } from './picture.js';
import { download } from './picture-actions.js';
import { besideDialog, byTouch, openBeside, shown } from './beside.js';
import { el, text, field } from './elements.js';

const words = state.Module.motionWords();

const Motion = el('dialog', { id: 'Motion', className: 'beside motion', tabIndex: -1 });
Motion.setAttribute('aria-labelledby', 'MotionTitle');
Motion.setAttribute('aria-describedby', 'MotionExplained');
const Title = text('div', words.title, { className: 'title', id: 'MotionTitle' });
const Explained = text('p', words.explained, { id: 'MotionExplained' });

// The points, a row each under their columns' captions; each field named
// for a screen reader by its row and its column.
const Points = el('div', { className: 'points', role: 'group' });
Points.setAttribute('aria-labelledby', 'MotionTitle');
const columns = [words.name, words.chain, words.speed];
Points.append(el('span'), ...columns.map((c) => text('span', c, { className: 'column' })));
const rows = [];
for (let k = 0; k < words.points; ++k) {
  const caption = el('span', { id: `MotionPoint${k + 1}` });
  const row = { caption, name: field(`MotionName${k + 1}`, 2), chain: field(`MotionChain${k + 1}`, 10),
    speed: field(`MotionSpeed${k + 1}`, 4) };
  rows.push(row);
  Points.append(caption, row.name, row.chain, row.speed);
}
const Edge = field('MotionEdge', 4);
const Unit = field('MotionUnit', 4);
Unit.setAttribute('autocapitalize', 'none');
const Figure = field('MotionFigure', 8);
Figure.setAttribute('aria-describedby', 'MotionFigureHint');
const At = field('MotionAt', 6);
At.inputMode = 'decimal';
const labelled = (japanese, input) => text('label', japanese, { htmlFor: input.id });
// The figure's hint right under its field, across both columns.
const FigureHint = text('span', words.figureHint, { id: 'MotionFigureHint', className: 'hint' });
const Fields = el('div', { className: 'fields' },
  labelled(words.edge, Edge), el('div', { className: 'edge' }, Edge, labelled(words.unit, Unit), Unit),
  labelled(words.figure, Figure), Figure, FigureHint,
  Object.assign(labelled(words.time, At), { id: 'MotionTimeLabel' }), At);
const Time = el('input', { type: 'range', id: 'MotionTime', min: '0', step: '1', value: '0' });
Time.setAttribute('aria-labelledby', 'MotionTimeLabel');
const TimeValue = el('span', { id: 'MotionTimeValue' });
const Slider = el('div', { className: 'slider' }, el('div', {}, Time, TimeValue));
const Play = el('button', { type: 'button', id: 'MotionPlay' });
Play.setAttribute('aria-pressed', 'false');
const Graph = el('input', { type: 'checkbox', id: 'MotionGraph', checked: true });
const Run = el('div', { className: 'run' }, Play, el('label', { className: 'check' }, Graph, text('span', words.graph)));
const Stopped = el('p', { id: 'MotionStopped', hidden: true });
const Measure = el('p', { id: 'MotionMeasure', role: 'status' });
const Formulas = el('pre', { id: 'MotionFormulas' });
// What is wrong with a field, or the motion's facts.
const Words = el('pre', { id: 'MotionWords', tabIndex: 0 });
const Kind = el('select', { id: 'MotionGraphKind' },
  ...['png', 'svg', 'csv'].map((k) => el('option', { value: k, textContent: k.toUpperCase() })));
Kind.setAttribute('aria-labelledby', 'MotionSaveGraph');
const Save = text('button', words.saveGraph, { type: 'button', id: 'MotionSaveGraph' });
const Close = el('button', { type: 'button', id: 'MotionClose' });
Close.dataset.trPage = 'close';
Close.textContent = pageWord('close');
Motion.append(Title, Explained, Points, Fields, Slider, Run, Stopped, Measure, Formulas, Words,
  el('div', { className: 'buttons' }, Kind, Save, Close));
// Among the other dialogs over the panel.
$('Views').after(Motion);

const allFields = () => [...rows.flatMap((r) => [r.name, r.chain, r.speed]), Edge, Unit, Figure, At];
const fieldsTyped = () => ({
  points: rows.map((r) => ({ name: r.name.value, chain: r.chain.value, speed: r.speed.value })),
  edge: Edge.value, unit: Unit.value, figure: Figure.value, at: At.value,
  run: Play.getAttribute('aria-pressed') === 'true', graph: Graph.checked,
});
function fill(fields) {
  fields.points.forEach((p, k) => {
    rows[k].name.value = p.name;
    rows[k].chain.value = p.chain;
    rows[k].speed.value = p.speed;
  });
  Edge.value = fields.edge;
  Unit.value = fields.unit;
  Figure.value = fields.figure;
  At.value = fields.at;
  Graph.checked = fields.graph;
  setPlaying(fields.run);
}
function setPlaying(on) {
  Play.setAttribute('aria-pressed', String(on));
  Play.textContent = tr(on ? words.stop : words.play);
  Stopped.hidden = !(on && !state.timerOn);
}

// The field the core names as wrong, marked for the eye and the ear.
function markWrong(made) {
  const wrong = made.field === '' ? null
    : { name: rows[made.point]?.name, chain: rows[made.point]?.chain, speed: rows[made.point]?.speed, edge: Edge,
      unit: Unit, figure: Figure, at: At }[made.field];
  for (const input of allFields()) {
    if (input === wrong) input.setAttribute('aria-invalid', 'true');
    else input.removeAttribute('aria-invalid');
    if (input === wrong) input.setAttribute('aria-errormessage', 'MotionWords');
    else input.removeAttribute('aria-errormessage');
  }
}

// The slider, the time and the measure as the motion stands now.
function follow() {
  const now = state.Viewer.motion(state.english);
  if (!now) return;
  Time.max = String(now.steps);
  Time.value = String(now.step);
  const seconds = tr(words.timeValue).replace('%1', now.seconds);
  TimeValue.textContent = seconds;
  Time.setAttribute('aria-valuetext', seconds);
  if (Measure.textContent !== now.measure) Measure.textContent = now.measure;
  // The points' places move with a run, unless the words say what to mend.
  const facts = now.facts.trimEnd();
  if (!Words.classList.contains('problem') && Words.textContent !== facts) Words.textContent = facts;
  const playing = Play.getAttribute('aria-pressed') === 'true';
  // At the end a run stands still: 再生 runs it again from the start.
  if (playing && !now.running) At.value = now.time;
  if (playing !== now.running) setPlaying(now.running);
}

// The fields as typed, shown at once; what is wrong said under them.
function apply() {
  const made = state.Viewer.applyMotion(fieldsTyped(), state.english);
  if (!guard(() => made.error)) return;
  markWrong(made);
  Words.classList.toggle('problem', made.problem !== '');
  Words.setAttribute('role', made.problem !== '' ? 'alert' : 'status');
  const said = made.problem !== '' ? made.problem : made.facts.trimEnd();
  if (Words.textContent !== said) Words.textContent = said;
  if (made.motion) {
    Formulas.textContent = made.formulas.join('\n');
    Formulas.hidden = made.formulas.length === 0;
    Save.disabled = Kind.disabled = made.formulas.length === 0;
    follow();
  } else {
    Save.disabled = Kind.disabled = true;
  }
  shown();
}
for (const input of allFields()) input.addEventListener('input', apply);
Graph.addEventListener('change', apply);
// Enter applies what is typed, as in the window, and closes nothing.
Motion.addEventListener('keydown', (e) => {
  if (e.key === 'Enter' && e.target instanceof HTMLInputElement) {
    e.preventDefault();
    apply();
  }
});
// The slider stops a run and shows its time; the keys a tenth, a second a
// page, as a range's own.
Time.addEventListener('input', () => {
  At.value = state.Viewer.motionTimeOfStep(Number(Time.value));
  setPlaying(false);
  apply();
});
Play.addEventListener('click', () => {
  const playing = Play.getAttribute('aria-pressed') === 'true';
  // Stopped, the time typed is where the run stood.
  if (playing) At.value = state.Viewer.motion(state.english)?.time ?? At.value;
  setPlaying(!playing);
  apply();
});
// A run moves with the ticks: the slider, the time and the measure follow
// each picture shown.
followFrames(() => {
  if (Motion.open && Play.getAttribute('aria-pressed') === 'true') follow();
});
// Whether the timer runs, as 回転 says, enabled exactly while it does not.
new MutationObserver(() => setPlaying(Play.getAttribute('aria-pressed') === 'true'))
  .observe($('BtnKaiten'), { attributes: true, attributeFilter: ['disabled'] });

// The graph as PNG (the SVG drawn on a canvas at twice its size), SVG or
// CSV, in the language in force.
async function saveGraph() {
  const kind = Kind.value;
  const made = state.Viewer.motionGraph(kind === 'csv' ? 'csv' : 'svg', state.english);
  if (!guard(() => made.error)) return;
  if (kind === 'csv') return download(new Blob([made.text], { type: 'text/csv' }), 'vorn-graph.csv');
  const svg = new Blob([made.text], { type: 'image/svg+xml' });
  if (kind === 'svg') return download(svg, 'vorn-graph.svg');
  const url = URL.createObjectURL(svg);
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = el('canvas', { width: image.naturalWidth * 2, height: image.naturalHeight * 2 });
    const context = canvas.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    const png = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    if (png) download(png, 'vorn-graph.png');
  } finally {
    URL.revokeObjectURL(url);
  }
}
Save.addEventListener('click', () => { saveGraph().catch((e) => guard(() => String(e.message))); });
Close.addEventListener('click', () => Motion.close());
// Closed, the points are gone.
besideDialog(Motion, () => state.Viewer.endMotion(), 'move');

// The solid the panel has selected, 1..5.
const solid = () => [...document.querySelectorAll('input[name="RdoMensuu"]')].findIndex((r) => r.checked) + 1;
let filled = false;
export function showMotion() {
  // The motion shown (a link's) is the dialog's to go on with; opened the
  // first time, it starts with a point to change.
  const shownNow = state.Viewer.motion(state.english);
  if (shownNow) fill(shownNow.fields);
  else if (!filled) fill(state.Module.motionStartFields(solid()));
  filled = true;
  openBeside(Motion);
  // By touch the dialog itself: a focused field would bring up the keyboard.
  if (byTouch()) Motion.focus();
  else rows[0].chain.focus();
  apply();
}

// Another solid on the panel: the same fields on it (form.js has selected
// it by then).
$('RdoMensuu').addEventListener('change', () => {
  if (Motion.open) apply();
});

// The words the dialog makes itself, in the language in force (page.js
// has put the rest); the core's words made anew.
function applyLanguage() {
  rows.forEach((r, k) => {
    const point = tr(words.point).replace('%1', String(k + 1));
    r.caption.textContent = point;
    [r.name, r.chain, r.speed].forEach((input, c) => input.setAttribute('aria-label', `${point} ${tr(columns[c])}`));
  });
  Stopped.textContent = tr(words.stopped).replace('%1', tr($('BtnKaiten').dataset.tr ?? $('BtnKaiten').textContent));
  setPlaying(Play.getAttribute('aria-pressed') === 'true');
  if (Motion.open) apply();
}
applyLanguage();
$('LanguageChoice').addEventListener('click', applyLanguage);
