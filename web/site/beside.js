// The textbook's task dialogs (切断…, 投影図…, 切頂から双対へ…) and the
// solid's facts: not modal, over the panel beside the picture, so that the
// solid stays in sight to click on and the panel at hand. One at a time,
// since they stand in the same place; what one covers of the panel is out of
// reach meanwhile; Esc closes it wherever the focus is; closed, what it
// showed is gone and the picture has the focus again, but for one closed
// as another takes its place whose task goes with its own (the cut with the
// views), which keeps what it showed.
import { state, $ } from './state.js';
import { guard } from './errorbox.js';
import { KivoImage1, show } from './picture.js';
import { describe } from './form.js';
import { TasksTogether } from './tables.js';

// Every change shows at once, also while the animation stands still, and
// the picture's words say it.
export function shown() {
  show();
  describe();
}

// Each dialog, and what ends what it shows.
const ends = new Map();
// The task each shows (the core's word, Tasks.h), and those closed now for
// another whose task goes with theirs.
const tasks = new Map();
const keeping = new Set();
const together = (a, b) => TasksTogether.some(([x, y]) => (x === a && y === b) || (x === b && y === a));

// Over the panel, as wide as it: beside the picture, over its lower part,
// above its three buttons where they stand at its foot, and never below the
// screen; under the picture (a narrow screen), right under it, so that the
// two are in sight together. Where the screen has room for it under the
// panel (a tall tablet), there, covering none of it. Placed in the page, it
// scrolls with the panel.
function place(dialog) {
  if (!dialog.open) return;
  const panel = $('PnlMain').getBoundingClientRect();
  const picture = KivoImage1.getBoundingClientRect();
  dialog.style.left = `${Math.max(0, panel.left) + scrollX}px`;
  dialog.style.width = `${panel.width}px`;
  dialog.style.maxHeight = '';
  const narrow = panel.top >= picture.bottom - 1;
  const under = !narrow && innerHeight - panel.bottom >= dialog.offsetHeight;
  if (under || narrow) {
    dialog.style.top = `${(under ? panel.bottom : panel.top) + scrollY}px`;
    dialog.style.bottom = dialog.style.maxHeight = '';
    return;
  }
  const buttons = $('PnlDousa').getBoundingClientRect();
  const foot = Math.min(innerHeight, buttons.top > panel.top + panel.height / 2 ? buttons.top : panel.bottom);
  dialog.style.top = '';
  dialog.style.bottom = `${innerHeight - foot - scrollY}px`;
  dialog.style.maxHeight = `${foot}px`;
}
addEventListener('resize', () => {
  for (const dialog of ends.keys()) place(dialog);
  cover();
});

// What the open dialog covers of the panel is inert: no Tab or tap reaches a
// control hidden under it (WCAG 2.4.11). Each part of the panel wholly
// under it, and each smallest part partly under it; given back as the
// dialog moves, grows or closes.
const covered = new Set();
function uncover() {
  for (const element of covered) element.inert = false;
  covered.clear();
}
function cover() {
  uncover();
  const dialog = [...ends.keys()].find((d) => d.open);
  if (!dialog) return;
  const d = dialog.getBoundingClientRect();
  // A pixel's touch along an edge covers nothing.
  const under = (r) => r.left < d.right - 1 && r.right > d.left + 1 && r.top < d.bottom - 1 && r.bottom > d.top + 1;
  const within = (r) => r.left >= d.left - 1 && r.right <= d.right + 1 && r.top >= d.top - 1 && r.bottom <= d.bottom + 1;
  const walk = (parent) => {
    for (const element of parent.children) {
      const r = element.getBoundingClientRect();
      if (r.width === 0 || r.height === 0 || !under(r)) continue;
      if (!within(r) && element.children.length > 0) {
        walk(element);
        continue;
      }
      element.inert = true;
      covered.add(element);
    }
  };
  walk($('PnlMain'));
}
const sizes = new ResizeObserver(() => cover());
sizes.observe($('PnlMain'));
// A panel that scrolls under the dialog brings other controls under it:
// looked at again once a display frame.
let coverPending = false;
document.addEventListener('scroll', () => {
  if (coverPending || ![...ends.keys()].some((d) => d.open)) return;
  coverPending = true;
  requestAnimationFrame(() => {
    coverPending = false;
    cover();
  });
}, { capture: true, passive: true });

// Whether the last input was a finger or a pen (before any, whether the
// screen's pointer is one): a text field focused then would open the
// on-screen keyboard over the dialog.
let lastInput = null;
addEventListener('pointerdown', (e) => { lastInput = e.pointerType; }, true);
addEventListener('keydown', () => { lastInput = 'keyboard'; }, true);
export const byTouch = () => (lastInput === null ? matchMedia('(pointer: coarse)').matches
  : lastInput === 'touch' || lastInput === 'pen');

// Esc closes the open one wherever the focus is, once a menu or a modal
// dialog has not taken it for itself. A dialog that is not modal has no Esc
// of its own.
document.addEventListener('keydown', (e) => {
  if (e.key !== 'Escape' || e.defaultPrevented || document.querySelector('dialog:modal')) return;
  const dialog = [...ends.keys()].find((d) => d.open);
  if (!dialog) return;
  e.preventDefault();
  dialog.close();
});

// A task dialog, and what ends what it shows. What a dialog has shown is
// gone with it, and the picture has the focus again: not when another has
// taken its place, nor once the program has ended, closing every dialog.
export function besideDialog(dialog, end, task = null) {
  ends.set(dialog, end);
  tasks.set(dialog, task);
  sizes.observe(dialog);
  dialog.addEventListener('close', () => {
    cover();
    if (!keeping.delete(dialog)) guard(end);
    shown();
    if (!state.ended && ![...ends.keys()].some((d) => d.open)) KivoImage1.focus({ preventScroll: true });
  });
}

// Opens it in its place. What another showed is gone at once, not only once
// its close is told: a click on the views could pick no point of the solid;
// but what goes with this one's task stays.
// `fill` makes what it shows meanwhile, before it is placed (false: nothing,
// and it stays closed).
export function openBeside(dialog, fill = () => true) {
  for (const [other, end] of ends) {
    if (other === dialog || !other.open) continue;
    const stays = tasks.get(other) !== null && together(tasks.get(other), tasks.get(dialog));
    if (stays) keeping.add(other);
    other.close();
    if (!stays) guard(end);
  }
  if (!fill()) return false;
  if (!dialog.open) dialog.show();
  place(dialog);
  cover();
  return true;
}
