// The picture menu (a right click, a long press, the menu key or Shift+F10
// on the picture, or the menu button on it) with the items of the picture,
// the solid and the view, made from the core's table
// (viewer/PictureMenuItems.h), and the keys that reach some of them
// anywhere in the window.
import { state, $ } from './state.js';
import { menuItems, tr } from './words.js';
import { guard } from './errorbox.js';
import { KivoImage1 } from './picture.js';
import { endDrag } from './hand.js';
import { copyPicture, exportAnimation, savePicture, saveSolidPrint } from './picture-actions.js';
import { showFacts, showNet, toggleUnfolding } from './solid-actions.js';
import { fitSolid, resetView, showAbout, showHelp } from './view-menu.js';
import { showCut, showViews, toggleLetters } from './textbook.js';
import { showFamily, toggleDual } from './family.js';
import { showGallery } from './gallery.js';
import { showCount } from './count.js';
import { showMotion } from './motion.js';
import { showPath } from './path.js';
import { copyLink, showQrCode } from './handover.js';

// The items by their data-action.
const actions = {
  save: savePicture,
  copy: copyPicture,
  export: exportAnimation,
  link: copyLink,
  qr: showQrCode,
  reset: resetView,
  fit: fitSolid,
  help: showHelp,
  about: showAbout,
  net: showNet,
  print3d: saveSolidPrint,
  unfold: toggleUnfolding,
  facts: showFacts,
  gallery: showGallery,
  letters: toggleLetters,
  cut: showCut,
  views: showViews,
  family: showFamily,
  dual: toggleDual,
  count: showCount,
  move: showMotion,
  path: showPath,
};

const PictureMenu = $('PictureMenu');
// The items in the table's order, a line above each that starts a group.
for (const item of menuItems) {
  if (item.groupStart && PictureMenu.firstChild) PictureMenu.append(document.createElement('hr'));
  const button = Object.assign(document.createElement('button'), { type: 'button', textContent: tr(item.text) });
  button.setAttribute('role', item.checkable ? 'menuitemcheckbox' : 'menuitem');
  if (item.checkable) button.setAttribute('aria-checked', 'false');
  button.dataset.action = item.id;
  button.dataset.tr = item.text;
  PictureMenu.append(button);
}

const MenuButton = $('MenuButton');
// 課題 beside ☰: the same menu under a word.
const TasksButton = $('TasksButton');
const menuButtons = [TasksButton, MenuButton];
// Where the focus goes back to when the menu closes.
let opener = KivoImage1;
// Opens the menu at (x, y), or with its right edge at x; always all of it
// on the screen.
function openMenu(x, y, from = KivoImage1, rightEdge = false) {
  opener = from;
  // The fit's tick as the viewer stands: the wheel may have left fitting.
  PictureMenu.querySelector('[data-action="fit"]')?.setAttribute('aria-checked', String(state.Viewer.zoomFits()));
  PictureMenu.hidden = false;
  for (const button of menuButtons) button.setAttribute('aria-expanded', String(button === from));
  PictureMenu.style.maxHeight = '';
  const width = PictureMenu.offsetWidth, height = PictureMenu.offsetHeight;
  const left = rightEdge ? x - width : x;
  PictureMenu.style.left = `${Math.max(0, Math.min(left, innerWidth - width))}px`;
  // Under the buttons that open it, it never covers them: where the room
  // below is too short, it scrolls there.
  const below = menuButtons.includes(from) && height > innerHeight - y;
  if (below) PictureMenu.style.maxHeight = `${innerHeight - y}px`;
  PictureMenu.style.top = `${below ? y : Math.max(0, Math.min(y, innerHeight - height))}px`;
  PictureMenu.querySelector('button').focus();
}
function closeMenu() {
  if (PictureMenu.hidden) return;
  PictureMenu.hidden = true;
  for (const button of menuButtons) button.setAttribute('aria-expanded', 'false');
  opener.focus({ preventScroll: true });
}
// The menu buttons on the picture open it below themselves, from the right.
for (const button of menuButtons) {
  button.addEventListener('click', () => {
    if (!PictureMenu.hidden) return closeMenu();
    const r = button.getBoundingClientRect();
    openMenu(r.right, r.bottom + 2, button, true);
  });
}
// A long press on the picture opens it where the finger or pointer rests,
// on browsers that make no right click of one.
const LongPressMs = 600;
let press = null;
KivoImage1.addEventListener('pointerdown', (e) => {
  clearTimeout(press?.timer);
  if (press !== null || (e.pointerType === 'mouse' && e.button !== 0)) {
    press = null;
    return;
  }
  press = { x: e.clientX, y: e.clientY, timer: setTimeout(() => {
    endDrag();
    openMenu(press.x, press.y);
    press = null;
  }, LongPressMs) };
});
KivoImage1.addEventListener('pointermove', (e) => {
  // Moved less than a step of the drag: still a press.
  if (press !== null && Math.hypot(e.clientX - press.x, e.clientY - press.y) >= 5) {
    clearTimeout(press.timer);
    press = null;
  }
});
for (const type of ['pointerup', 'pointercancel']) {
  KivoImage1.addEventListener(type, () => {
    clearTimeout(press?.timer);
    press = null;
  });
}
KivoImage1.addEventListener('contextmenu', (e) => {
  e.preventDefault();
  openMenu(e.clientX, e.clientY);
});
KivoImage1.addEventListener('keydown', (e) => {
  if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
    e.preventDefault();
    const r = KivoImage1.getBoundingClientRect();
    openMenu(r.left + r.width / 2, r.top + r.height / 2);
  }
});
PictureMenu.addEventListener('click', (e) => {
  const action = e.target.closest('button')?.dataset.action;
  if (!action) return;
  closeMenu();
  guard(actions[action]);
});
PictureMenu.addEventListener('keydown', (e) => {
  const items = [...PictureMenu.querySelectorAll('button')];
  const at = items.indexOf(document.activeElement);
  if (e.key === 'Escape' || e.key === 'Tab') closeMenu();
  else if (e.key === 'ArrowDown') items[(at + 1) % items.length].focus();
  else if (e.key === 'ArrowUp') items[(at + items.length - 1) % items.length].focus();
  else if (e.key === 'Home') items[0].focus();
  else if (e.key === 'End') items[items.length - 1].focus();
  else return;
  e.preventDefault();
});
document.addEventListener('pointerdown', (e) => {
  if (!PictureMenu.hidden && !PictureMenu.contains(e.target) && !menuButtons.includes(e.target)) closeMenu();
});

// Whether a key press is the keys of the table ("Ctrl+Shift+S"; Ctrl is
// also the Mac's Command).
function pressed(e, keys) {
  const parts = keys.split('+');
  const key = parts.pop();
  return (e.ctrlKey || e.metaKey) === parts.includes('Ctrl') && e.shiftKey === parts.includes('Shift') &&
    e.altKey === parts.includes('Alt') && (e.key.length === 1 ? e.key.toUpperCase() : e.key) === key;
}
// The items' keys anywhere in the window: not once the program has ended,
// nor under a modal dialog; Ctrl+C copies the picture only when no text is
// selected.
document.addEventListener('keydown', (e) => {
  if (state.ended) return;
  const item = menuItems.find((m) => m.keys !== '' && pressed(e, m.keys));
  if (!item || document.querySelector('dialog[open]:modal')) return;
  if (item.id === 'copy' && window.getSelection()?.toString()) return;
  e.preventDefault();
  guard(actions[item.id]);
});
