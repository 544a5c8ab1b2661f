// The picture: the headless viewer (vorn.wasm) draws it, and the page puts
// what it changed into the canvas pixel for pixel, at the device pixels the
// picture's area covers.
import { state, $ } from './state.js';
import { guard } from './errorbox.js';

export const KivoImage1 = $('KivoImage1');
const KivoImage1Area = $('KivoImage1Area');
// Desynchronized: the browser shows what is put into the canvas without a
// trip through the page's rendering (a fifth of the main thread's work while
// the solid turns); the pixels are the same.
const context = KivoImage1.getContext('2d', { alpha: false, desynchronized: true });
// How many changed pictures the canvas has shown, and (below) the angles of
// the last, for whoever looks from outside: properties, so that no tick
// changes the document.
KivoImage1.shownFrames = 0;
// Who follows each picture shown (the family's dialog, while it runs).
const followers = [];
export const followFrames = (follower) => followers.push(follower);

let showPending = false;
let lastShown = -Infinity;
// Puts what the viewer changed into the canvas: at once, or, when ticks come
// faster than the screen shows them, at the next display frame (the latest
// tick then).
export function show() {
  if (showPending || !state.Viewer) return;
  if (performance.now() - lastShown >= 10) return putChanges();
  showPending = true;
  requestAnimationFrame(() => {
    showPending = false;
    putChanges();
  });
}
// The picture's bytes as an ImageData (the viewer's own memory, brought up
// to date by each look), and where the last look found changes: made anew
// only when the picture's size or the viewer's memory changes, so that a
// frame makes nothing.
let image = null;
let changed = null;
// The angles of the frame shown, for whoever looks from outside.
const shownOrbit = { lat: 0, lon: 0 };
function putChanges() {
  lastShown = performance.now();
  const { Viewer } = state;
  if (!Viewer.takeChanges()) return;
  const width = Viewer.width(), height = Viewer.height();
  if (image === null || image.data.length === 0 || image.width !== width || image.height !== height) {
    const bytes = Viewer.picture();
    image = new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length), width, height);
  }
  if (changed === null || changed.length === 0) changed = Viewer.changedRect();
  context.putImageData(image, 0, 0, changed[0], changed[1], changed[2], changed[3]);
  if (!KivoImage1.shownOrbit) {
    performance.mark('vorn-first-frame');
    KivoImage1.shownOrbit = shownOrbit;
  }
  shownOrbit.lat = Viewer.orbitLat();
  shownOrbit.lon = Viewer.orbitLon();
  ++KivoImage1.shownFrames;
  for (const follower of followers) follower();
}

// ---- the picture's size: the area in the screen's own pixels ----

let deviceSize = { width: 0, height: 0, ratio: 0 };
export function layOut(entry) {
  const { Viewer } = state;
  const css = KivoImage1Area.getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  // Exactly the device pixels the canvas covers, where the browser says so
  // (and agrees with its own ratio; an emulated screen may not).
  const box = entry?.devicePixelContentBoxSize?.[0];
  const near = (device, logical) => box && Math.abs(device - logical * ratio) <= 1;
  const width = near(box?.inlineSize, css.width) ? box.inlineSize : Math.ceil(css.width * ratio - 1e-9);
  const height = near(box?.blockSize, css.height) ? box.blockSize : Math.ceil(css.height * ratio - 1e-9);
  const first = deviceSize.width === 0;
  // A browser zoom changes the ratio and can leave the device size as it was.
  if (width === deviceSize.width && height === deviceSize.height && ratio === deviceSize.ratio && Viewer.hasPicture())
    return;
  deviceSize = { width, height, ratio };
  // A canvas given a size is cleared (black), even given the one it has.
  if (KivoImage1.width !== width || KivoImage1.height !== height) {
    if (KivoImage1.width !== width) KivoImage1.width = width;
    if (KivoImage1.height !== height) KivoImage1.height = height;
    Viewer.canvasCleared();
  }
  guard(() => Viewer.setPixelRatio(ratio));
  if (first) {
    guard(() => Viewer.start(width, height));
  } else {
    // A new size changes all of the picture, and shows as any change.
    guard(() => Viewer.resize(width, height));
    show();
  }
}

// Later size changes, also a move to a screen with another pixel ratio.
export function followSize() {
  new ResizeObserver(([entry]) => {
    if (!state.ended) guard(() => layOut(entry));
  }).observe(KivoImage1Area, { box: 'device-pixel-content-box' });
  followRatio();
}
function followRatio() {
  const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
  query.addEventListener('change', () => {
    if (!state.ended) guard(() => layOut());
    followRatio();
  }, { once: true });
}
