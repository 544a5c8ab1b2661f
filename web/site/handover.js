// Handing a view over, to a class: the page's address, which carries what it
// shows (link.js), put on the clipboard, or shown as a QR code as large as
// the screen allows, for a projector, and printed on a sheet of its own.
// The code is drawn as an SVG of its dark modules at a whole number of
// device pixels a module, so that every module's edge is sharp; its encoder
// (qrcode.js, from npm) is fetched when a code is first shown.
import { $ } from './state.js';
import { tr, pageWord, menuText } from './words.js';
import { showError } from './errorbox.js';

// リンクをコピー: the address now; a browser that refuses the clipboard says so.
export async function copyLink() {
  const address = location.href;
  if (!navigator.clipboard?.writeText) return showError(pageWord('noLinkClipboard'));
  try {
    await navigator.clipboard.writeText(address);
  } catch (error) {
    showError(`${pageWord('noLinkClipboard')} (${error.message})`);
  }
}

// ---- QRコード… ----

const Qr = $('Qr');
const QrArea = $('QrArea');
const QrCode = $('QrCode');
const QrAddress = $('QrAddress');
// Between the code and the address, CSS pixels.
const Gap = 8;
// The white border around the code that readers need, in modules.
const QuietZone = 4;
// The code's width with its border, in modules, once one is shown.
let modules = 0;
let codeUrl = '';

// The code of `text` as an SVG, one module a unit; each row's runs of dark
// modules one rectangle, drawn without smoothing.
function codeSvg(qrcode, text) {
  // Level M, the smallest symbol that holds it; L where M holds too little.
  let code = null;
  for (const level of ['M', 'L']) {
    try {
      code = qrcode(0, level);
      code.addData(text, 'Byte');
      code.make();
      break;
    } catch {
      code = null;
    }
  }
  if (code === null) return null;
  const count = code.getModuleCount();
  const size = count + 2 * QuietZone;
  let path = '';
  for (let row = 0; row < count; ++row) {
    for (let col = 0; col < count;) {
      if (!code.isDark(row, col)) {
        ++col;
        continue;
      }
      const from = col;
      while (col < count && code.isDark(row, col)) ++col;
      path += `M${from + QuietZone} ${row + QuietZone}h${col - from}v1h${from - col}z`;
    }
  }
  return {
    size,
    svg: `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${size} ${size}" shape-rendering="crispEdges">` +
      `<rect width="${size}" height="${size}" fill="#fff"/><path d="${path}" fill="#000"/></svg>`,
  };
}

// As large as the room under the title allows with the address under it, a
// whole number of device pixels a module; the two together in the middle
// of the room, the code on whole device pixels.
function fitCode() {
  if (!Qr.open || modules === 0) return;
  const ratio = devicePixelRatio;
  const room = QrArea.getBoundingClientRect();
  const under = QrAddress.offsetHeight + Gap;
  const side = Math.min(room.width, room.height - under);
  const pixels = Math.max(1, Math.floor((side * ratio) / modules)) * modules;
  const size = pixels / ratio;
  const at = (from, length) => Math.round((from + Math.max(0, length) / 2) * ratio) / ratio - from;
  const top = at(room.top, room.height - size - under);
  QrArea.style.setProperty('--code-size', `${size}px`);
  QrArea.style.setProperty('--code-left', `${at(room.left, room.width - size)}px`);
  QrArea.style.setProperty('--code-top', `${top}px`);
  QrArea.style.setProperty('--address-top', `${top + size + Gap}px`);
}
addEventListener('resize', fitCode);

export async function showQrCode() {
  const address = location.href;
  const { default: qrcode } = await import('./qrcode.js');
  const made = codeSvg(qrcode, address);
  if (made === null) return showError(pageWord('noQrCode'));
  if (codeUrl) URL.revokeObjectURL(codeUrl);
  codeUrl = URL.createObjectURL(new Blob([made.svg], { type: 'image/svg+xml' }));
  modules = made.size;
  QrCode.src = codeUrl;
  QrCode.alt = address;
  QrAddress.textContent = address;
  // The item's text without the dots that say a dialog follows.
  $('QrTitle').textContent = tr(menuText('qr')).replace(/…$/, '');
  await QrCode.decode().catch(() => {});
  Qr.showModal();
  fitCode();
  $('QrClose').focus();
}
$('QrClose').addEventListener('click', () => Qr.close());
// The code alone on the paper (the style sheet's print rules).
$('QrPrint').addEventListener('click', () => window.print());
