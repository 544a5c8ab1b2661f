// 数える…: the count's dialog over the panel, as the textbook's others
// stand (beside.js): 頂点, 辺 or 面, 戻る, 次へ and 最初から, 自動 counting on
// with the timer, and the count in words, at the end V − E + F worked out.
// The core steps, draws and counts it all (CountChoice.h); the page only
// asks, and follows a run.
import { state, $ } from './state.js';
import { tr, words } from './words.js';
import { guard } from './errorbox.js';
import { followFrames } from './picture.js';
import { besideDialog, openBeside, shown } from './beside.js';

const Count = $('Count');
const kinds = [...Count.querySelectorAll('input[name="CountWhat"]')];
const CountRun = $('CountRun');
const CountWords = $('CountWords');
const [CountBack, CountNext] = [$('CountBack'), $('CountNext')];
const whatWords = ['countCorners', 'countEdges', 'countFaces'];

const chosen = () => kinds.findIndex((k) => k.checked);

// The dialog as the count stands now (a run moves it).
let said = '';
function follow() {
  const count = state.Viewer.countShown();
  if (count === null) return;
  kinds[count.what].checked = true;
  CountRun.checked = count.run;
  let text = tr(words.countSoFar).replace('%1', tr(words[whatWords[count.what]])).replace('%2', String(count.counted))
    .replace('%3', String(count.total));
  if (count.counted === count.total)
    text += '\n' + tr(words.countEuler).replace('%1', String(count.V)).replace('%2', String(count.E))
      .replace('%3', String(count.F)).replace('%4', String(count.V - count.E + count.F));
  CountBack.disabled = count.counted === 0;
  CountNext.disabled = count.counted === count.total;
  if (text !== said) CountWords.textContent = said = text;
}

function step(steps) {
  if (!guard(() => state.Viewer.countStep(Math.max(0, chosen()), steps, CountRun.checked).error)) return;
  follow();
  shown();
}
CountBack.addEventListener('click', () => step(-1));
CountNext.addEventListener('click', () => step(1));
$('CountFirst').addEventListener('click', () => step(-1000));
CountRun.addEventListener('change', () => step(0));
for (const kind of kinds) kind.addEventListener('change', () => step(-1000));
followFrames(() => { if (Count.open && CountRun.checked) follow(); });

export function showCount() {
  openBeside(Count);
  CountNext.focus();
  // The count shown (a link's) is the dialog's to go on with.
  if (state.Viewer.countShown() === null) return step(0);
  said = '';
  follow();
  shown();
}
$('CountClose').addEventListener('click', () => Count.close());
besideDialog(Count, () => { CountRun.checked = false; state.Viewer.endCount(); return ''; }, 'count');

// The words again in the language in force.
export function applyLanguage() {
  said = '';
  if (Count.open) follow();
}
