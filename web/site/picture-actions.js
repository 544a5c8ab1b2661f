// Pictures out of the window, from the picture menu or their keys: the
// picture as PNG (Ctrl+S), on the clipboard (Ctrl+C), and one circle of the
// orbit as an animated GIF (Ctrl+Shift+S) with a progress dialog that
// cancels; and the shown solid as an STL file for a 3-D printer. Every
// file holds the exact pixels; a failure shows the error box.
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

// The shown solid as an STL file for a 3-D printer, the core's bytes.
export function saveSolidPrint() {
  const { error, bytes } = state.Viewer.solidPrintStl(state.english);
  if (error) return showError(error);
  download(new Blob([bytes.slice()], { type: 'model/stl' }), 'vorn.stl');
}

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
// A worker draws and encodes it with a viewer of its own
// (animation-worker.js), so that the page goes on as ever meanwhile.
export async function exportAnimation() {
  const { Viewer } = state;
  // The animation keeps the size the picture has now; the window may be
  // resized meanwhile.
  const width = Viewer.width(), height = Viewer.height();
  const start = Viewer.animationStart().slice();
  const Progress = $('Progress');
  const bar = $('ProgressBar');
  const ticks = state.Module.Viewer.circleTicks();
  bar.max = ticks;
  bar.value = 0;
  const worker = new Worker('animation-worker.js', { type: 'module' });
  // The worker's last word: the file, or why there is none; a cancel ends it.
  const outcome = new Promise((resolve) => {
    worker.onmessage = ({ data }) => {
      if (data.done !== undefined) bar.value = data.done;
      else resolve(data);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      resolve({ error: event.message || 'animation-worker.js' });
    };
    $('ProgressCancel').onclick = () => resolve({ cancelled: true });
    Progress.oncancel = () => resolve({ cancelled: true });
    // Closed otherwise: the program has ended.
    Progress.onclose = () => resolve({ cancelled: true });
  });
  worker.postMessage({ wasm: state.wasm, start, width, height, ticks, delay: Math.max(state.interval, 20) });
  Progress.showModal();
  try {
    const { bytes, error } = await outcome;
    if (state.ended) return;
    if (error !== undefined) return showError(error);
    if (bytes) download(new Blob([bytes], { type: 'image/gif' }), 'vorn.gif');
  } finally {
    worker.terminate();
    Progress.close();
  }
}
