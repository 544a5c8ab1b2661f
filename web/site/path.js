// 糸の最短経路…: the string over the solid's surface, in a dialog over the
// panel as the textbook's others (beside.js): its two ends typed as the
// cut's points are, the shortest or the faces it goes over typed in order,
// and under them its exact length, its faces and the edges it crosses, or
// why there is none, said to a screen reader as it changes. The core reads
// the fields and words it all (viewer/PathChoice.h, web/PathWeb.cpp); the
// page only asks.
import { state, $ } from './state.js';
import { tr, pageWord } from './words.js';
import { guard } from './errorbox.js';
import { besideDialog, byTouch, openBeside, shown } from './beside.js';
import { el, text, field } from './elements.js';

const words = state.Module.pathWords();

const Path = el('dialog', { id: 'Path', className: 'beside path', tabIndex: -1 });
Path.setAttribute('aria-labelledby', 'PathTitle');
const Title = text('div', words.title, { className: 'title', id: 'PathTitle' });
const From = field('PathFrom', 10), To = field('PathTo', 10), Faces = field('PathFaces', 16);
const PointHint = text('span', words.pointHint, { id: 'PathPointHint', className: 'hint' });
const FacesHint = text('span', words.facesHint, { id: 'PathFacesHint', className: 'hint' });
From.setAttribute('aria-describedby', 'PathPointHint');
To.setAttribute('aria-describedby', 'PathPointHint');
Faces.setAttribute('aria-describedby', 'PathFacesHint');
Faces.placeholder = 'ABCD,BCGF';
const labelled = (japanese, input) => text('label', japanese, { htmlFor: input.id });
const radio = (id, japanese, checked) => el('label', { className: 'check' },
  el('input', { type: 'radio', name: 'PathHow', id, checked }), text('span', japanese));
const Shortest = radio('PathShortest', words.shortest, true), OverFaces = radio('PathOverFaces', words.overFaces, false);
const How = el('div', { className: 'how', role: 'radiogroup' }, Shortest, OverFaces);
How.setAttribute('aria-labelledby', 'PathTitle');
const Fields = el('div', { className: 'fields' }, labelled(words.from, From), From, labelled(words.to, To), To);
const FacesRow = el('div', { className: 'fields' }, labelled(words.faces, Faces), Faces);
// The string's length, faces and crossings, or why there is none.
const Words = el('pre', { id: 'PathWords', tabIndex: 0, role: 'status' });
// The faces unfolded with the string straight across them, named by its
// words for a screen reader.
const Unfolded = el('div', { id: 'PathUnfolded', className: 'unfolded', hidden: true });
Unfolded.setAttribute('role', 'img');
const Close = el('button', { type: 'button', id: 'PathClose' });
Close.dataset.trPage = 'close';
Close.textContent = pageWord('close');
Path.append(Title, Fields, PointHint, How, FacesRow, FacesHint, Words, Unfolded, el('div', { className: 'buttons' }, Close));
// Among the other dialogs over the panel.
$('Views').after(Path);

const shortest = () => $('PathShortest').checked;
function fill(fields) {
  From.value = fields.from;
  To.value = fields.to;
  $(fields.shortest ? 'PathShortest' : 'PathOverFaces').checked = true;
  Faces.value = fields.faces;
}

// The fields as typed, shown at once; what is wrong said under them.
function apply() {
  Faces.disabled = shortest();
  const made = state.Viewer.applyPath({ from: From.value, to: To.value, shortest: shortest(), faces: Faces.value },
    state.english);
  if (!guard(() => made.error)) return;
  Words.classList.toggle('problem', !made.path);
  if (Words.textContent !== made.words) Words.textContent = made.words;
  Unfolded.hidden = !made.path;
  if (Unfolded.dataset.svg !== made.unfolded) {
    Unfolded.innerHTML = made.unfolded;
    Unfolded.dataset.svg = made.unfolded;
  }
  Unfolded.setAttribute('aria-label', `${tr(words.unfolded)}: ${made.words.replaceAll('\n', state.english ? ', ' : '、')}`);
  shown();
}
for (const input of [From, To, Faces]) input.addEventListener('input', apply);
for (const input of [$('PathShortest'), $('PathOverFaces')]) input.addEventListener('change', apply);
// Enter applies what is typed, as in the window, and closes nothing.
Path.addEventListener('keydown', (e) => {
  if (e.key === 'Enter' && e.target instanceof HTMLInputElement) {
    e.preventDefault();
    apply();
  }
});
Close.addEventListener('click', () => Path.close());
// Closed, the string is gone.
besideDialog(Path, () => state.Viewer.endPath(), 'path');

export function showPath() {
  // The path shown (a link's) is the dialog's to go on with.
  const shownNow = state.Viewer.path();
  if (shownNow) fill(shownNow);
  openBeside(Path);
  // By touch the dialog itself: a focused field would bring up the keyboard.
  if (byTouch()) Path.focus();
  else From.focus();
  apply();
}

// Another solid on the panel: the same fields on it (form.js has selected
// it by then).
$('RdoMensuu').addEventListener('change', () => {
  if (Path.open) apply();
});
// The words in the language chosen.
$('LanguageChoice').addEventListener('click', () => {
  if (Path.open) apply();
});
