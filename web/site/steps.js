// The 手順 group of the page's 切断 dialog: the cut's construction stepped
// through with 最初から, 戻る and 次へ, or the given points alone until
// 答えを見る (予想してから), and the step's line, which the picture's words
// say too. The core words and draws it all (StepsChoice.h); the page only
// asks.
import { state, $ } from './state.js';
import { guard } from './errorbox.js';
import { shown } from './beside.js';
import { download } from './picture-actions.js';

const Shown = $('CutStepsShown');
const Steps = $('CutSteps');
const First = $('CutStepFirst');
const Back = $('CutStepBack');
const Next = $('CutStepNext');
const Guess = $('CutGuess');
const Answer = $('CutAnswer');
const Save = $('CutStepsSave');
// TStepMove's order.
const Moves = { next: 0, back: 1, first: 2, guess: 3, noGuess: 4, answer: 5 };

function move(name) {
  guard(() => state.Viewer.moveStep(Moves[name]).error);
  shown();
  followSteps();
}

// The group as the viewer's cut has it, opened by itself for a cut shown at
// a step (a link's); the section's facts hidden while guessing.
export function followSteps() {
  const steps = state.Viewer.cutSteps(state.english);
  const stepping = steps.possible && (steps.guess || steps.shown < steps.count);
  if (stepping && Steps.hidden) {
    Steps.hidden = false;
    Shown.setAttribute('aria-pressed', 'true');
  }
  Shown.disabled = !steps.possible && Steps.hidden;
  First.disabled = !steps.possible || (steps.shown === 0 && !steps.guess);
  Back.disabled = !steps.possible || steps.shown === 0 || steps.guess;
  Next.disabled = !steps.possible || steps.shown >= steps.count || steps.guess;
  Answer.disabled = !steps.possible || (!steps.guess && steps.shown >= steps.count);
  Guess.disabled = !steps.possible;
  Save.disabled = !steps.possible;
  Guess.checked = steps.guess;
  if ($('CutStepWords').textContent !== steps.words) $('CutStepWords').textContent = steps.words;
  $('CutFacts').hidden = steps.guess;
}

Shown.addEventListener('click', () => {
  const open = Steps.hidden;
  Steps.hidden = !open;
  Shown.setAttribute('aria-pressed', String(open));
  move(open ? 'first' : 'answer');
});
First.addEventListener('click', () => move('first'));
Back.addEventListener('click', () => move('back'));
Next.addEventListener('click', () => move('next'));
Answer.addEventListener('click', () => move('answer'));
// The construction on a sheet, in the language in force, as vorn-render
// --steps -o NAME.svg writes it.
Save.addEventListener('click', () => {
  const sheet = state.Viewer.stepsSheet(state.english);
  if (guard(() => sheet.error)) download(new Blob([sheet.text], { type: 'image/svg+xml' }), 'vorn-steps.svg');
});
Guess.addEventListener('change', () => move(Guess.checked ? 'guess' : 'noGuess'));
