// The textbook's task dialogs (切断…, 投影図…, 切頂から双対へ…): not modal,
// over the panel beside the picture, so that the solid stays in sight to
// click on and the panel at hand. One at a time, since they stand in the
// same place; Esc closes each; closed, what it showed is gone and the
// picture has the focus again.
import { state, $ } from './state.js';
import { guard } from './errorbox.js';
import { KivoImage1, show } from './picture.js';
import { describe } from './form.js';

// Every change shows at once, also while the animation stands still, and
// the picture's words say it.
export function shown() {
  show();
  describe();
}

// Each dialog, and what ends what it shows.
const ends = new Map();

// Over the panel, as wide as it: beside the picture, over its lower part,
// above its three buttons where they stand at its foot, and never below the
// screen; under the picture (a narrow screen), right under it, so that the
// two are in sight together. Placed in the page, it scrolls with the panel.
function place(dialog) {
  if (!dialog.open) return;
  const panel = $('PnlMain').getBoundingClientRect();
  const picture = KivoImage1.getBoundingClientRect();
  dialog.style.left = `${Math.max(0, panel.left) + scrollX}px`;
  dialog.style.width = `${panel.width}px`;
  if (panel.top >= picture.bottom - 1) {
    dialog.style.top = `${panel.top + scrollY}px`;
    dialog.style.bottom = dialog.style.maxHeight = '';
    return;
  }
  const buttons = $('PnlDousa').getBoundingClientRect();
  const foot = Math.min(innerHeight, buttons.top > panel.top + panel.height / 2 ? buttons.top : panel.bottom);
  dialog.style.top = '';
  dialog.style.bottom = `${innerHeight - foot - scrollY}px`;
  dialog.style.maxHeight = `${foot}px`;
}
addEventListener('resize', () => { for (const dialog of ends.keys()) place(dialog); });

// A task dialog, and what ends what it shows. What a dialog has shown is
// gone with it, and the picture has the focus again: not when another has
// taken its place, nor once the program has ended, closing every dialog.
export function besideDialog(dialog, end) {
  ends.set(dialog, end);
  // A dialog that is not modal has no Esc of its own.
  dialog.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape') return;
    e.preventDefault();
    dialog.close();
  });
  dialog.addEventListener('close', () => {
    guard(end);
    shown();
    if (!state.ended && ![...ends.keys()].some((d) => d.open)) KivoImage1.focus({ preventScroll: true });
  });
}

// Opens it in its place. What another showed is gone at once, not only once
// its close is told: a click on the views could pick no point of the solid.
export function openBeside(dialog) {
  for (const [other, end] of ends) {
    if (other === dialog || !other.open) continue;
    other.close();
    guard(end);
  }
  if (!dialog.open) dialog.show();
  place(dialog);
}
