// The solid by hand, on the picture, as the desktop window's: a drag (a
// mouse's left button or a finger) turns it 3° every 6 pixels, the wheel or
// a pinch zooms it about the picture's centre, Right and Left while stopped
// draw the next and the previous tick, Ctrl+0 returns to the start zoom.
// Each is one of the viewer's own actions, shown at once; none touches the
// panel or whether the animation runs.
import { state } from './state.js';
import { guard } from './errorbox.js';
import { KivoImage1, show } from './picture.js';
import { BtnKaiten, BtnTeishi, ButtonClose } from './form.js';
import { wheelSteps } from './updown.js';
import { Start } from './tables.js';

// The drag's and the wheel's steps, counted by the core's rules
// (viewer/HandSteps.h, platform/WheelSteps.h), as the desktop's are; made
// at the first drag or turn of the wheel, the core being there by then.
let drag = null;
let wheel = null;
const pointers = new Map();
let dragging = false;
let pinchFrom = 0;
let pinchZoom = 0;  // the zoom step the pinch started at
let pinchSteps = 0;

function handAction(action) {
  if (guard(action)) show();
}
function stopped() { return !state.timerOn; }

KivoImage1.addEventListener('pointerdown', (e) => {
  if (e.pointerType === 'mouse' && e.button !== 0) return;
  KivoImage1.setPointerCapture(e.pointerId);
  KivoImage1.focus({ preventScroll: true });
  pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
  if (pointers.size === 1) {
    dragging = true;
    drag ??= new state.Module.DragSteps();
    drag.start(e.clientX, e.clientY);
    KivoImage1.classList.add('dragging');
  } else if (pointers.size === 2) {
    // Two fingers pinch: the drag waits until one lifts.
    dragging = false;
    pinchFrom = pinchDistance();
    pinchZoom = state.Viewer.zoomStep();
    pinchSteps = 0;
  }
});
// A pointer at a new place: the drag turns, the pinch zooms.
function pointerMoved(e) {
  if (!pointers.has(e.pointerId)) return;
  pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
  if (pointers.size === 2 && pinchFrom > 0) {
    // A third of an octave of spread is one zoom step, as a wheel notch;
    // the pinch counts only within the zoom's range, so that pinching back
    // zooms back at once.
    const steps = Math.max(Start.zoomMin - pinchZoom, Math.min(Start.zoomMax - pinchZoom,
      Math.round(3 * Math.log2(pinchDistance() / pinchFrom))));
    if (steps !== pinchSteps) {
      handAction(() => state.Viewer.zoomBy(steps - pinchSteps));
      pinchSteps = steps;
    }
  } else if (dragging) {
    const { lat, lon } = drag.moveTo(e.clientX, e.clientY);
    if (lat !== 0 || lon !== 0) handAction(() => state.Viewer.turnBy(lat, lon));
  }
}
KivoImage1.addEventListener('pointermove', pointerMoved);
// The drag ends here, the pointer still down (the picture menu opened by a
// long press takes over).
export function endDrag() {
  dragging = false;
}
const pointerEnds = (e) => {
  // Where the pointer left counts, should its last move not have come first.
  if (e.type === 'pointerup') pointerMoved(e);
  if (!pointers.delete(e.pointerId)) return;
  if (pointers.size < 2) pinchFrom = 0;
  if (pointers.size === 1) {
    const [rest] = pointers.values();
    dragging = true;
    drag.start(rest.x, rest.y);
  }
  if (pointers.size === 0) {
    dragging = false;
    KivoImage1.classList.remove('dragging');
  }
};
KivoImage1.addEventListener('pointerup', pointerEnds);
KivoImage1.addEventListener('pointercancel', pointerEnds);
function pinchDistance() {
  const [a, b] = pointers.values();
  return Math.hypot(a.x - b.x, a.y - b.y);
}
KivoImage1.addEventListener('wheel', (e) => {
  e.preventDefault();
  wheel ??= new state.Module.WheelSteps();
  const steps = wheelSteps(wheel, e);
  if (steps !== 0) handAction(() => state.Viewer.zoomBy(steps));
}, { passive: false });

// Right and Left step the stopped picture on a button of the panel, and
// never move the focus there.
for (const target of [BtnKaiten, BtnTeishi, ButtonClose]) {
  target.addEventListener('keydown', (e) => {
    if (e.key !== 'ArrowRight' && e.key !== 'ArrowLeft') return;
    e.preventDefault();
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || !stopped()) return;
    handAction(() => (e.key === 'ArrowRight' ? state.Viewer.tick() : state.Viewer.tickBack()));
  });
}

// On the picture the arrows go further: Right and Left step the stopped
// picture as on a button, and turn it along the orbit while it turns;
// Up and Down turn the orbit's plane; + and - zoom. A step each, so that
// the solid turns and zooms without a drag or a pinch.
const PictureKeys = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
KivoImage1.addEventListener('keydown', (e) => {
  if (e.altKey || e.ctrlKey || e.metaKey) return;
  const zoom = { '+': 1, '=': 1, '-': -1, '_': -1 }[e.key];
  const turn = PictureKeys[e.key];
  if (zoom === undefined && (turn === undefined || e.shiftKey)) return;
  e.preventDefault();
  if (zoom !== undefined) handAction(() => state.Viewer.zoomBy(zoom));
  else if (turn[0] !== 0 && stopped()) handAction(() => (turn[0] > 0 ? state.Viewer.tick() : state.Viewer.tickBack()));
  else handAction(() => state.Viewer.turnBy(turn[0], turn[1]));
});
// The same by the buttons on the picture (data-turn, data-zoom).
for (const button of document.querySelectorAll('#PictureTools [data-turn], #PictureTools [data-zoom]')) {
  button.addEventListener('click', () => {
    if (button.dataset.zoom) return handAction(() => state.Viewer.zoomBy(Number(button.dataset.zoom)));
    const [lat, lon] = button.dataset.turn.split(',').map(Number);
    handAction(() => state.Viewer.turnBy(lat, lon));
  });
}

// Ctrl+0 anywhere in the window, as the window's other keys: not once the
// program has ended, nor under a modal dialog.
document.addEventListener('keydown', (e) => {
  if (state.ended) return;
  if (!(e.ctrlKey || e.metaKey) || e.altKey || e.key !== '0') return;
  if (document.querySelector('dialog[open]:modal')) return;
  e.preventDefault();
  guard(() => handAction(() => state.Viewer.resetZoom()));
});
