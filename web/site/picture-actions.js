// Pictures out of the window, from the picture menu or their keys: the
// picture as PNG (Ctrl+S), on the clipboard (Ctrl+C), and one circle of the
// orbit as an animated GIF (Ctrl+Shift+S) with a progress dialog that
// cancels. Every file holds the exact pixels; a failure shows the error box.
import { state, $ } from './state.js';
import { tr, pageWord, words } from './words.js';
import { guard, showError } from './errorbox.js';
import { KivoImage1 } from './picture.js';

// Hands a file to the browser to save under the given name.
export function download(blob, name) {
  const url = URL.createObjectURL(blob);
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}
// The canvas's exact pixels as PNG.
const pictureBlob = () => new Promise((resolve, reject) =>
  KivoImage1.toBlob((blob) => (blob ? resolve(blob) : reject(new Error(tr(words.outOfMemory)))), 'image/png'));

export async function savePicture() {
  if (!state.Viewer.hasPicture()) return;
  try {
    download(await pictureBlob(), 'vorn.png');
  } catch (error) {
    showError(error.message);
  }
}

export async function copyPicture() {
  if (!state.Viewer.hasPicture()) return;
  if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return showError(pageWord('noClipboard'));
  try {
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureBlob() })]);
  } catch (error) {
    showError(`${pageWord('noClipboard')} (${error.message})`);
  }
}

// One circle of the orbit from the current angles and settings, as an
// animated GIF at the current speed, with a progress dialog that cancels.
export async function exportAnimation() {
  const { Viewer } = state;
  if (!guard(() => Viewer.startAnimation())) return;
  // The animation's viewer keeps the size the picture has now; the window
  // may be resized meanwhile.
  const width = Viewer.width(), height = Viewer.height();
  const Progress = $('Progress');
  const bar = $('ProgressBar');
  const ticks = state.Module.Viewer.circleTicks();
  let cancelled = false;
  const cancel = () => { cancelled = true; };
  $('ProgressCancel').onclick = cancel;
  Progress.oncancel = cancel;
  bar.max = ticks;
  bar.value = 0;
  Progress.showModal();
  try {
    // The encoder is loaded when first needed, not with the page.
    const { GIFEncoder } = await import('./gifenc.esm.js');
    const gif = GIFEncoder();
    const delay = Math.max(state.interval, 20);
    for (let frame = 0; frame < ticks; ++frame) {
      bar.value = frame;
      // Lets the page paint and take a cancel between frames.
      if (frame % 4 === 0) await new Promise((resolve) => setTimeout(resolve, 0));
      if (cancelled || state.ended) return;
      const rgba = Viewer.nextAnimationFrame();
      if (rgba === null) return showError(Viewer.animationError());
      const { palette, index } = exactIndexed(rgba);
      gif.writeFrame(index, width, height, { palette, delay, repeat: 0 });
    }
    gif.finish();
    bar.value = ticks;
    download(new Blob([gif.bytes()], { type: 'image/gif' }), 'vorn.gif');
  } finally {
    Viewer.endAnimation();
    Progress.close();
  }
}
// A frame's own colours (a frame has far fewer than 256) as a palette and
// the index of each pixel, so that the GIF holds the exact pixels.
function exactIndexed(rgba) {
  const pixels = new Uint32Array(rgba.buffer, rgba.byteOffset, rgba.length / 4);
  const index = new Uint8Array(pixels.length);
  const slots = new Map();
  const palette = [];
  for (let i = 0; i < pixels.length; ++i) {
    const w = pixels[i];
    let slot = slots.get(w);
    if (slot === undefined) {
      if (palette.length === 256) throw new Error('more than 256 colours in a frame');
      slot = palette.length;
      slots.set(w, slot);
      palette.push([w & 0xff, (w >>> 8) & 0xff, (w >>> 16) & 0xff]);
    }
    index[i] = slot;
  }
  return { palette, index };
}
