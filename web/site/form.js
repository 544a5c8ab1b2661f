// The designed panel: the controls by their designed names, Timer1 that
// moves the eye, and the designed handlers, bound as the design binds them.
// The picture's text alternative says in words what the panel has chosen.
import { state, $ } from './state.js';
import { menuText, pageWord, plainText, tr, words } from './words.js';
import { guard } from './errorbox.js';
import { KivoImage1, followFrames, layOut, show } from './picture.js';
import { TUpDown } from './updown.js';
import { formOf } from './panel.js';
import { Start } from './tables.js';
import { followView } from './link.js';

export const FormVorn = $('FormVorn');
export const BtnKaiten = $('BtnKaiten');
export const BtnTeishi = $('BtnTeishi');
export const ButtonClose = $('ButtonClose');
const BarSpeed = $('BarSpeed');
const ChkAxis = $('ChkAxis');
const radios = (name) => [...document.querySelectorAll(`input[name="${name}"]`)];
const itemIndex = (name) => radios(name).findIndex((r) => r.checked);
const ClbKatachi = [...document.querySelectorAll('#ClbKatachi input')];
// UpdObjectX, Y and Z, in that order, once the panel is bound.
const upDowns = [];

// The system's decimal separator, as the coordinate fields show it: asked
// for when first needed, since the browser takes a while to answer the
// first time.
let decimal = null;
const fixed2 = (v) => {
  decimal ??= new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '.';
  return v.toFixed(2).replace('.', decimal);
};

// ---- Timer1: the interval starts after each frame ----

function setTimerEnabled(on) {
  if (!on) {
    clearTimeout(state.timerId);
    state.timerOn = false;
  } else if (!state.timerOn) {
    state.timerOn = true;
    state.timerId = setTimeout(Timer1Timer, state.interval);
  }
}
function Timer1Timer() {
  // Ticks never overlap, and a frame that fails leaves the animation stopped.
  setTimerEnabled(false);
  if (!guard(() => state.Viewer.tick())) return;
  show();
  setTimerEnabled(true);
}
// Stopped as by 停止, keeping the focus where it is.
export function stopTurning() {
  if (!state.timerOn) return;
  setTimerEnabled(false);
  BtnKaiten.disabled = false;
  BtnTeishi.disabled = true;
}
// The next tick at once, the timer counting its interval from there: the
// page's first picture as soon as the viewer can draw it.
export function tickNow() {
  if (state.timerOn) Timer1Timer();
}

// ---- the designed handlers ----

export function FormCreate() {
  guard(RdoMensuuClick);
  RdoToueiClick();
  guard(RdoColorClick);
  guard(RdoPaintClick);
  BarSpeedChange();
  ClbKatachi[0].checked = true;
  ClbKatachiClick();
  setTimerEnabled(true);
  BtnKaiten.disabled = true;
  BtnTeishi.disabled = false;
  layOut();  // the start zoom, for the screen's pixels
  state.Viewer.setOrbit(Start.orbitLat, Start.orbitLon);
}
function RdoMensuuClick() { return state.Viewer.selectSolid(itemIndex('RdoMensuu') + 1); }
function ClbKatachiClick() {
  // The marks stay as they are, whatever is drawn.
  state.Viewer.setShapeModes(ClbKatachi.reduce((b, c, i) => (c.checked ? b | (1 << i) : b), 0));
}
function RdoColorClick() { return state.Viewer.setColor(itemIndex('RdoColor') + 1); }
function RdoPaintClick() { return state.Viewer.setPaint(itemIndex('RdoPaint')); }
function RdoToueiClick() { itemIndex('RdoTouei') === 0 ? state.Viewer.useParallel() : state.Viewer.usePerspective(); }
function ChkAxisClick() { state.Viewer.setAxes(ChkAxis.checked); }
function BarSpeedChange() {
  const value = Number(BarSpeed.value);
  // A new interval restarts a running timer's count; the same one must not.
  if (value === state.interval) return;
  state.interval = value;
  if (state.timerOn) {
    setTimerEnabled(false);
    setTimerEnabled(true);
  }
}
// The point looked at: X, Y and Z as their up-downs stand.
const lookAt = () => upDowns.map((u) => u.Position / 100);
function lookAtChanging(field) {
  return (position) => {
    state.Viewer.setLookAt(...lookAt());
    field.value = fixed2(position / 100);
  };
}
function BtnKaitenClick() {
  setTimerEnabled(true);
  BtnKaiten.disabled = true;
  BtnTeishi.disabled = false;
  BtnTeishi.focus();
}
function BtnTeishiClick() {
  setTimerEnabled(false);
  BtnKaiten.disabled = false;
  BtnTeishi.disabled = true;
  BtnKaiten.focus();
}
function ButtonCloseClick() {
  // The page cannot close itself: the program stops and says so.
  setTimerEnabled(false);
  state.ended = true;
  FormVorn.inert = true;
  for (const d of document.querySelectorAll('dialog[open]')) d.close();
  const message = $('Message');
  message.textContent = pageWord('ended');
  message.className = 'ended';
  message.hidden = false;
}

// The view a link asks for (link.js): its settings set on the controls and
// taken by their handlers, as if chosen there; the rest as they start.
export function showView(view) {
  const choose = (name, index) => {
    if (index !== undefined) radios(name)[index].checked = true;
  };
  choose('RdoMensuu', view.solid);
  choose('RdoColor', view.color);
  choose('RdoPaint', view.fill);
  choose('RdoTouei', view.perspective === undefined ? undefined : Number(view.perspective));
  if (view.outlines !== undefined) ClbKatachi.forEach((c, i) => { c.checked = (view.outlines & (1 << i)) !== 0; });
  if (view.axes !== undefined) ChkAxis.checked = view.axes;
  if (view.speed !== undefined) BarSpeed.value = String(view.speed);
  for (const handler of [RdoMensuuClick, ClbKatachiClick, RdoColorClick, RdoPaintClick, RdoToueiClick, ChkAxisClick,
    BarSpeedChange]) guard(handler);
  if (view.lookAt) upDowns.forEach((u, i) => u.StepBy(view.lookAt[i] - u.Position));
  // Whether it turns, the page settles after the first picture.
}

// The view the controls show, every setting (link.js).
function shownView() {
  return {
    solid: itemIndex('RdoMensuu'),
    outlines: ClbKatachi.reduce((b, c, i) => (c.checked ? b | (1 << i) : b), 0),
    color: itemIndex('RdoColor'),
    fill: itemIndex('RdoPaint'),
    perspective: itemIndex('RdoTouei') === 1,
    lookAt: upDowns.map((u) => u.Position),
    axes: ChkAxis.checked,
    speed: Number(BarSpeed.value),
    // As the buttons say: the timer itself is off for a moment in each tick.
    stopped: BtnTeishi.disabled,
  };
}

// The point looked at back to (0, 0, 0), each field stepping to 0 at once
// through its own changing handler, so that the panel shows it.
export function resetLookAt() {
  for (const u of upDowns) u.StepBy(-u.Position);
}

// What the picture's words call each task (Tasks.h's words).
const taskWords = {
  unfold: () => pageWord('unfolding'),
  letters: () => tr(menuText('letters')),
  // The cut at a step of its construction says the step.
  cut: () => {
    const steps = state.Viewer.cutSteps(state.english);
    return steps.possible && (steps.guess || steps.shown < steps.count) ? `${tr(words.cutTitle)} ${steps.words}`
      : tr(words.cutTitle);
  },
  views: () => tr(words.viewsTitle),
  morph: () => tr(words.familyTitle),
  dual: () => tr(menuText('dual')),
  path: () => tr(state.Module.pathWords().title),
  count: () => tr(words.countTitle),
  // The moving points, with their measure at the time shown.
  move: () => `${tr(state.Module.motionWords().title)} ${state.Viewer.motion(state.english)?.measure ?? ''}`.trim(),
};

// The picture's text alternative: the solid and its settings.
export function describe() {
  const caption = (name) => plainText(document.querySelector(`input[name="${name}"]:checked + span`)).trim();
  // The outlines drawn, which may be more than those marked.
  const drawn = state.Viewer.shapeModes();
  const outlines = ClbKatachi.filter((c, i) => drawn & (1 << i)).map((c) => plainText(c.nextElementSibling));
  const parts = [caption('RdoMensuu'), outlines.join(' '), caption('RdoColor'), caption('RdoPaint'),
    caption('RdoTouei'), `${plainText($('LblObject')).trim()} ${lookAt().map(fixed2).join(', ')}`];
  if (ChkAxis.checked) parts.push(pageWord('axesOn'));
  // The textbook's tasks drawn, in the table's order, by their menu item's
  // or dialog's name.
  for (const task of state.Viewer.tasks().shown) parts.push(taskWords[task]());
  parts.push(pageWord(state.timerOn ? 'running' : 'stopped'));
  KivoImage1.setAttribute('aria-label', parts.join(state.english ? ', ' : '、'));
  // What the picture shows, the address says too.
  if (!state.ended) followView(shownView());
}

// Binds the handlers to their controls, once the viewer is there.
export function bindPanel() {
  // Radio groups raise their click only when the user picks another item.
  const handlers = { RdoMensuu: RdoMensuuClick, RdoColor: RdoColorClick, RdoPaint: RdoPaintClick, RdoTouei: RdoToueiClick };
  for (const [name, handler] of Object.entries(handlers))
    for (const r of radios(name)) r.addEventListener('change', () => { guard(handler); describe(); });
  // Bound to every change of a mark, as the desktop's list.
  for (const c of ClbKatachi) c.addEventListener('change', () => { guard(ClbKatachiClick); describe(); });
  ChkAxis.addEventListener('click', () => { guard(ChkAxisClick); describe(); });
  BarSpeed.addEventListener('input', () => { guard(BarSpeedChange); describe(); });
  for (const axis of ['X', 'Y', 'Z']) {
    const field = $(`EdtObject${axis}`);
    const changing = lookAtChanging(field);
    upDowns.push(new TUpDown($(`UpdObject${axis}`), field, formOf(`UpdObject${axis}`), (p) => { changing(p); describe(); }));
  }
  BtnKaiten.addEventListener('click', () => { guard(BtnKaitenClick); describe(); });
  BtnTeishi.addEventListener('click', () => { guard(BtnTeishiClick); describe(); });
  ButtonClose.addEventListener('click', () => guard(ButtonCloseClick));
  // Whatever the picture shows, turned or zoomed by hand too, the address says.
  followFrames(() => { if (!state.ended) followView(shownView()); });
}

// ---- captions in their designed places ----

// A caption too wide for its place (a translation's, or one with ふりがな)
// is set a pixel tighter a letter, then, while it still does not fit, a
// pixel smaller (to 9 pixels at the least); captions that fit are left as
// they are.
export function fitCaptions() {
  const places = [$('LblSpeedMin'), $('LblSpeedMax'), $('LblAxis'), $('LblObject'),
    ...document.querySelectorAll('.radio-group label, #ClbKatachi label')];
  for (const place of places) {
    place.style.letterSpacing = '';
    place.style.fontSize = '';
    // Back as made, where it had no style of its own.
    if (place.getAttribute('style') === '') place.removeAttribute('style');
    const fits = () => place.scrollWidth <= place.clientWidth;
    if (fits()) continue;
    const size = parseFloat(getComputedStyle(place).fontSize);
    place.style.letterSpacing = '-1px';
    for (let smaller = size - 1; !fits() && smaller >= 9; --smaller) place.style.fontSize = `${smaller}px`;
  }
}
