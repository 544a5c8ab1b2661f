// The solid's relatives in the picture menu: 切頂から双対へ… shows its
// truncation family on a slider, from the solid (t = 0) through its corners
// cut down to the edges' midpoints (0.5) on to its dual (1), still or
// running there and back, with t and the shape's name, counts and faces
// under it; 双対を重ねる draws the dual's edges over the solid. The dialog
// stands over the panel as the textbook's others do (beside.js). The core
// lands the slider on the named stops, draws and words it all
// (FamilyChoice.h, SolidFamily.h); the page only asks, and follows a run.
import { state, $ } from './state.js';
import { Start } from './tables.js';
import { tr, words } from './words.js';
import { guard } from './errorbox.js';
import { followFrames } from './picture.js';
import { besideDialog, openBeside, shown } from './beside.js';

export function toggleDual() {
  const { Viewer } = state;
  const on = !Viewer.tasks().dual;
  guard(() => Viewer.changeTasks({ dual: on }));
  document.querySelector('#PictureMenu [data-action="dual"]').setAttribute('aria-checked', String(on));
  shown();
}

// ---- 切頂から双対へ… ----

const Family = $('Family');
const FamilyStep = $('FamilyStep');
const FamilyTValue = $('FamilyTValue');
const FamilyRun = $('FamilyRun');
const FamilySpeed = $('FamilySpeed');
const FamilyWords = $('FamilyWords');
FamilyStep.max = String(Start.familySteps);
// ゆっくり, ふつう, はやく: the ticks each way of Start.familyRunTicks.
for (const [k, word] of ['familySlow', 'familyNormal', 'familyFast'].entries()) {
  const option = Object.assign(document.createElement('option'), { value: String(k), textContent: tr(words[word]) });
  option.dataset.word = word;
  FamilySpeed.append(option);
}
FamilySpeed.value = String(Start.familyStartSpeed);

// t as written beside the slider, as the core writes it: "0.760", "0.500",
// at a stop "0.292893".
const tText = (t) => tr(words.familyT).replace('%1', state.Viewer.familyTDigits(t));

// The t the dialog shows now, and what it says of it; with `moved`, the
// slider stands where a run has taken the family. Made anew only when t
// is another.
let saidT = null;
function follow(moved) {
  const { Viewer } = state;
  const t = Viewer.tasks().family;
  if (t === null || t === saidT) return;
  saidT = t;
  if (moved) FamilyStep.value = String(Math.round(t * Start.familySteps));
  FamilyTValue.textContent = tText(t);
  FamilyStep.setAttribute('aria-valuetext', tText(t));
  const facts = Viewer.familyFacts(state.english);
  // And why the letters, ticked, are not drawn on this shape.
  const why = Viewer.tasks().lettersWhyNot;
  if (guard(() => facts.error)) FamilyWords.textContent = facts.text.trimEnd() + (why ? `\n${tr(why)}` : '');
}

// What the dialog says, said again (the letters ticked or not).
export function sayFamilyAgain() {
  saidT = null;
  if (Family.open) follow(false);
}

// The family at the slider's step, shown at once, for the selected solid
// (whose stops are its own).
function showAtStep() {
  const { Viewer } = state;
  const step = Number(FamilyStep.value);
  if (!guard(() => Viewer.showFamilyAtStep(step))) return;
  saidT = null;
  follow(false);
  shown();
}
FamilyStep.addEventListener('input', showAtStep);
// The keys move it as the window's slider: an arrow a key step, a page ten;
// the pointer reaches every thousandth, and so the stops between.
FamilyStep.addEventListener('keydown', (e) => {
  if (e.altKey || e.ctrlKey || e.metaKey) return;
  const value = Number(FamilyStep.value), key = Start.familyKeyStep, page = 10 * key;
  const to = { ArrowRight: value + key, ArrowUp: value + key, ArrowLeft: value - key, ArrowDown: value - key,
    PageUp: value + page, PageDown: value - page, Home: 0, End: Start.familySteps }[e.key];
  if (to === undefined) return;
  e.preventDefault();
  const next = Math.max(0, Math.min(Start.familySteps, to));
  if (next === value) return;
  FamilyStep.value = String(next);
  showAtStep();
});

// There and back at the speed chosen, from where it is; unticked, it stays
// where the run has taken it. Its words wait meanwhile, rather than say
// every frame.
function applyRun() {
  const ticks = FamilyRun.checked ? Start.familyRunTicks[Number(FamilySpeed.value)] : 0;
  guard(() => state.Viewer.changeTasks({ familyRun: ticks }));
  FamilyWords.setAttribute('aria-busy', String(FamilyRun.checked));
  follow(true);
}
FamilyRun.addEventListener('change', applyRun);
FamilySpeed.addEventListener('change', () => { if (FamilyRun.checked) applyRun(); });
// A run moves with the ticks: the slider, t and the words follow each
// picture shown.
followFrames(() => { if (FamilyRun.checked && Family.open) follow(true); });

export function showFamily() {
  // The family shown (a link's) is the dialog's to go on with, running or still.
  const { family, familyRun } = state.Viewer.tasks();
  openBeside(Family);
  FamilyStep.focus();
  if (family === null) return showAtStep();
  const speed = Start.familyRunTicks.indexOf(familyRun);
  FamilyRun.checked = familyRun > 0;
  if (speed >= 0) FamilySpeed.value = String(speed);
  FamilyWords.setAttribute('aria-busy', String(FamilyRun.checked));
  saidT = null;
  follow(true);
  shown();
}
$('FamilyClose').addEventListener('click', () => Family.close());
// Closed, the run ends with it and the designed outlines return.
besideDialog(Family, () => {
  FamilyRun.checked = false;
  FamilyWords.setAttribute('aria-busy', 'false');
  return state.Viewer.changeTasks({ family: null });
});

// Another solid on the panel: its family at the slider's step. The radio's
// own handler (form.js) has selected it by the time the change reaches its
// group.
$('RdoMensuu').addEventListener('change', () => {
  if (Family.open) showAtStep();
});

// ---- another language ----

// t and the words again in the language in force (page.js has put the rest).
export function applyLanguage() {
  saidT = null;
  if (Family.open) {
    follow(false);
  } else {
    FamilyTValue.textContent = tText(Number(FamilyStep.value) / Start.familySteps);
    FamilyStep.setAttribute('aria-valuetext', FamilyTValue.textContent);
  }
}
applyLanguage();
