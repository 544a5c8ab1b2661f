// The designed window in the page: the panel's controls with their
// handlers, the timer that moves the eye, and the picture, which the
// headless viewer (vorn.wasm) draws and the page puts into its canvas pixel
// for pixel. Beside it, as in the desktop window: the solid by hand (drag,
// wheel, pinch, Right and Left, Ctrl+0), the picture menu (save, copy, save
// the animation, reset, help, About) and the error box.
import VornModule from './vorn.js';
import { English, Version } from './texts.js';

// ---- language ----

const params = new URLSearchParams(location.search);
let english = params.get('lang') === 'en';

// A text of the program, written in Japanese, in the language in force.
const tr = (japanese) => (english ? English[japanese] ?? japanese : japanese);

// The page's own words, which the desktop window has no need of.
const PageWords = {
  ended: ['Vorn を終了しました。ページを再読み込みすると、もう一度始まります。',
          'Vorn has ended. Reload the page to start it again.'],
  close: ['閉じる', 'Close'],
  licence: ['ライセンス', 'Licence'],
  language: ['English', '日本語'],
  noClipboard: ['このブラウザーでは画像をクリップボードにコピーできません。', 'This browser cannot put a picture on the clipboard.'],
  running: ['回転中', 'turning'],
  stopped: ['停止中', 'stopped'],
  axesOn: ['座標軸あり', 'axes shown'],
  print: ['印刷', 'Print'],
  save: ['保存', 'Save'],
  unfolding: ['展開中', 'unfolding'],
  helpSave: ['画像を PNG で保存します。', 'Saves the picture as PNG.'],
  helpNet: ['表示している立体の展開図を、のりしろを付けて A4 の用紙に示します。印刷するか（ブラウザーで PDF にもできます）、SVG で保存します。',
            "Puts the shown solid's net with glue tabs on an A4 sheet, to print (the browser can also make a PDF of it) or to save as SVG."],
};
const pageWord = (key) => PageWords[key][english ? 1 : 0];

// The error box's words for the viewer's error names, as the desktop's.
const ErrorWords = {
  range: '範囲チェックエラー',
  overflow: '整数オーバーフロー',
  invalid: '浮動小数点数の無効な演算',
  fpoverflow: '浮動小数点数のオーバーフロー',
  zerodivide: '浮動小数点数のゼロ除算',
  memory: 'メモリが足りません',
  unknown: '不明な例外',
};

// ---- the controls, by their designed names ----

const $ = (id) => document.getElementById(id);
const FormVorn = $('FormVorn');
const KivoImage1 = $('KivoImage1');
const KivoImage1Area = $('KivoImage1Area');
const BtnKaiten = $('BtnKaiten');
const BtnTeishi = $('BtnTeishi');
const ButtonClose = $('ButtonClose');
const BarSpeed = $('BarSpeed');
const ChkAxis = $('ChkAxis');
const radios = (name) => [...document.querySelectorAll(`input[name="${name}"]`)];
const itemIndex = (name) => radios(name).findIndex((r) => r.checked);
const ClbKatachi = [...document.querySelectorAll('#ClbKatachi input')];

// An up-down with no buddy: position -100..100 in steps of 1, no wrap; every
// step that moves it raises its changing handler with the new position.
class TUpDown {
  constructor(element, field, changing) {
    this.Position = 0;
    this.Changing = changing;
    const [up, down] = element.querySelectorAll('button');
    up.addEventListener('click', () => this.StepBy(1));
    down.addEventListener('click', () => this.StepBy(-1));
    // The field lends the keyboard; the wheel over either steps it.
    field.addEventListener('keydown', (e) => {
      const steps = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 }[e.key];
      if (steps === undefined || e.altKey || e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      this.StepBy(steps);
    });
    let rest = 0;
    const wheel = (e) => {
      e.preventDefault();
      rest += -e.deltaY / (e.deltaMode === 1 ? 3 : 100);
      const steps = Math.trunc(rest);
      rest -= steps;
      if (steps !== 0) this.StepBy(steps);
    };
    element.addEventListener('wheel', wheel, { passive: false });
    field.addEventListener('wheel', wheel, { passive: false });
  }
  StepBy(count) {
    const position = Math.max(-100, Math.min(100, this.Position + count));
    if (position === this.Position) return;
    this.Position = position;
    guard(() => this.Changing(position));
  }
}

// ---- the viewer ----

let Module = null;
let Viewer = null;
const context = KivoImage1.getContext('2d', { alpha: false });
let ended = false;

// The system's decimal separator, as the coordinate fields show it.
const decimal = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '.';
const fixed2 = (v) => v.toFixed(2).replace('.', decimal);

// ---- the error box ----

const ErrorBox = $('ErrorBox');
function showError(name) {
  $('ErrorBoxText').textContent = tr(ErrorWords[name] ?? name);
  if (!ErrorBox.open) ErrorBox.showModal();
}
function showThrown(error) {
  console.warn(error);
  showError(String(error && error.message ? error.message : error));
}
// Runs a handler or an action: an error ends it and shows the box, and the
// page goes on. The viewer's operations answer an error's name ("" for none);
// an action that waits (saving, loading) shows its error when it comes.
function guard(action) {
  try {
    const error = action();
    if (error instanceof Promise) {
      error.then((name) => { if (typeof name === 'string' && name !== '') showError(name); }, showThrown);
      return true;
    }
    if (typeof error === 'string' && error !== '') {
      showError(error);
      return false;
    }
    return error !== false;
  } catch (error) {
    showThrown(error);
    return false;
  }
}

// ---- showing the picture ----

let showPending = false;
let lastShown = -Infinity;
// Puts what the viewer changed into the canvas: at once, or, when ticks come
// faster than the screen shows them, at the next display frame (the latest
// tick then).
function show() {
  if (showPending || !Viewer) return;
  if (performance.now() - lastShown >= 10) return putChanges();
  showPending = true;
  requestAnimationFrame(() => {
    showPending = false;
    putChanges();
  });
}
function putChanges() {
  lastShown = performance.now();
  const changes = Viewer.takeChanges();
  if (changes === null) return;
  const pixels = new Uint8ClampedArray(changes.data.buffer, changes.data.byteOffset, changes.data.length);
  context.putImageData(new ImageData(pixels, changes.width, changes.height), changes.x, changes.y);
  // The angles of the frame shown, for whoever looks from outside (a
  // property, so that no tick changes the document).
  if (!KivoImage1.shownOrbit) performance.mark('vorn-first-frame');
  KivoImage1.shownOrbit = { lat: Viewer.orbitLat(), lon: Viewer.orbitLon() };
}

// The picture's text alternative: the solid and its settings.
function describe() {
  const caption = (name) => document.querySelector(`input[name="${name}"]:checked + span`).textContent.trim();
  const outlines = ClbKatachi.filter((c) => c.checked).map((c) => c.nextElementSibling.textContent);
  const parts = [caption('RdoMensuu'), (outlines.length ? outlines : [tr('正多面体')]).join(' '), caption('RdoColor'),
    caption('RdoPaint'), caption('RdoTouei'), `${tr('  視点').trim()} ${lookAt().map(fixed2).join(', ')}`];
  if (ChkAxis.checked) parts.push(pageWord('axesOn'));
  if (Viewer.unfolding()) parts.push(pageWord('unfolding'));
  parts.push(pageWord(timerOn ? 'running' : 'stopped'));
  KivoImage1.setAttribute('aria-label', parts.join(english ? ', ' : '、'));
}

// ---- Timer1: the interval starts after each frame ----

let timerOn = false;
let timerId = 0;
let interval = 100;
function setTimerEnabled(on) {
  if (!on) {
    clearTimeout(timerId);
    timerOn = false;
  } else if (!timerOn) {
    timerOn = true;
    timerId = setTimeout(Timer1Timer, interval);
  }
}
function Timer1Timer() {
  // Ticks never overlap, and a frame that fails leaves the animation stopped.
  setTimerEnabled(false);
  if (!guard(() => Viewer.tick())) return;
  show();
  setTimerEnabled(true);
}

// ---- the designed handlers ----

function FormCreate() {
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
  Viewer.setOrbit(0, 60);
  describe();
}
function RdoMensuuClick() { return Viewer.selectSolid(itemIndex('RdoMensuu') + 1); }
function ClbKatachiClick() {
  // With no mark at all the regular outline is still drawn; the marks stay as they are.
  const bits = ClbKatachi.reduce((b, c, i) => (c.checked ? b | (1 << i) : b), 0);
  Viewer.setShapeModes(bits === 0 ? 1 : bits);
}
function RdoColorClick() { return Viewer.setColor(itemIndex('RdoColor') + 1); }
function RdoPaintClick() { return Viewer.setPaint(itemIndex('RdoPaint')); }
function RdoToueiClick() { itemIndex('RdoTouei') === 0 ? Viewer.useParallel() : Viewer.usePerspective(); }
function ChkAxisClick() { Viewer.setAxes(ChkAxis.checked); }
function BarSpeedChange() {
  const value = Number(BarSpeed.value);
  // A new interval restarts a running timer's count; the same one must not.
  if (value === interval) return;
  interval = value;
  if (timerOn) {
    setTimerEnabled(false);
    setTimerEnabled(true);
  }
}
// The point looked at: X, Y and Z as their up-downs stand.
const lookAt = () => upDowns.map((u) => u.Position / 100);
function lookAtChanging(field) {
  return (position) => {
    Viewer.setLookAt(...lookAt());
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
  ended = true;
  FormVorn.inert = true;
  for (const d of document.querySelectorAll('dialog[open]')) d.close();
  const message = $('Message');
  message.textContent = pageWord('ended');
  message.className = 'ended';
  message.hidden = false;
}

// ---- the picture's size: the area in the screen's own pixels ----

let deviceSize = { width: 0, height: 0, ratio: 0 };
function layOut(entry) {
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
  // A canvas given a size is cleared, even given the one it has.
  if (KivoImage1.width !== width) KivoImage1.width = width;
  if (KivoImage1.height !== height) KivoImage1.height = height;
  guard(() => Viewer.setPixelRatio(ratio));
  if (first) {
    guard(() => Viewer.start(width, height));
  } else {
    // A new size changes all of the picture, and shows as any change.
    guard(() => Viewer.resize(width, height));
    show();
  }
}

// ---- the solid by hand ----

const DragStepPixels = 6;
const pointers = new Map();
let dragFrom = null;
let pinchFrom = 0;
let pinchSteps = 0;
let wheelRest = 0;

function handAction(action) {
  if (guard(action)) show();
}
function stopped() { return !timerOn; }

KivoImage1.addEventListener('pointerdown', (e) => {
  if (e.pointerType === 'mouse' && e.button !== 0) return;
  KivoImage1.setPointerCapture(e.pointerId);
  KivoImage1.focus({ preventScroll: true });
  pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
  if (pointers.size === 1) {
    dragFrom = { x: e.clientX, y: e.clientY };
    KivoImage1.classList.add('dragging');
  } else if (pointers.size === 2) {
    // Two fingers pinch: the drag waits until one lifts.
    dragFrom = null;
    pinchFrom = pinchDistance();
    pinchSteps = 0;
  }
});
// A pointer at a new place: the drag turns, the pinch zooms.
function pointerMoved(e) {
  if (!pointers.has(e.pointerId)) return;
  pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
  if (pointers.size === 2 && pinchFrom > 0) {
    // A third of an octave of spread is one zoom step, as a wheel notch.
    const steps = Math.round(3 * Math.log2(pinchDistance() / pinchFrom));
    if (steps !== pinchSteps) {
      handAction(() => Viewer.zoomBy(steps - pinchSteps));
      pinchSteps = steps;
    }
  } else if (dragFrom) {
    const lat = Math.trunc((e.clientX - dragFrom.x) / DragStepPixels);
    const lon = Math.trunc((e.clientY - dragFrom.y) / DragStepPixels);
    // What is short of a whole step waits for the rest of the drag.
    dragFrom.x += lat * DragStepPixels;
    dragFrom.y += lon * DragStepPixels;
    if (lat !== 0 || lon !== 0) handAction(() => Viewer.turnBy(lat, lon));
  }
}
KivoImage1.addEventListener('pointermove', pointerMoved);
const pointerEnds = (e) => {
  // Where the pointer left counts, should its last move not have come first.
  if (e.type === 'pointerup') pointerMoved(e);
  if (!pointers.delete(e.pointerId)) return;
  if (pointers.size < 2) pinchFrom = 0;
  if (pointers.size === 1) {
    const [rest] = pointers.values();
    dragFrom = { x: rest.x, y: rest.y };
  }
  if (pointers.size === 0) {
    dragFrom = null;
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
  // A notch of an ordinary wheel; finer wheels add up to it.
  wheelRest += -e.deltaY / (e.deltaMode === 1 ? 3 : 100);
  const steps = Math.trunc(wheelRest);
  wheelRest -= steps;
  if (steps !== 0) handAction(() => Viewer.zoomBy(steps));
}, { passive: false });

// Right and Left step the stopped picture on the picture or on a button,
// and never move the focus there.
for (const target of [KivoImage1, BtnKaiten, BtnTeishi, ButtonClose]) {
  target.addEventListener('keydown', (e) => {
    if (e.key !== 'ArrowRight' && e.key !== 'ArrowLeft') return;
    e.preventDefault();
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || !stopped()) return;
    handAction(() => (e.key === 'ArrowRight' ? Viewer.tick() : Viewer.tickBack()));
  });
}

// ---- the picture menu ----

const PictureMenu = $('PictureMenu');
function openMenu(x, y) {
  PictureMenu.hidden = false;
  const width = PictureMenu.offsetWidth, height = PictureMenu.offsetHeight;
  PictureMenu.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
  PictureMenu.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
  PictureMenu.querySelector('button').focus();
}
function closeMenu() {
  if (PictureMenu.hidden) return;
  PictureMenu.hidden = true;
  KivoImage1.focus({ preventScroll: true });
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
  if (e.key === 'Escape') closeMenu();
  else if (e.key === 'ArrowDown') items[(at + 1) % items.length].focus();
  else if (e.key === 'ArrowUp') items[(at + items.length - 1) % items.length].focus();
  else return;
  e.preventDefault();
});
document.addEventListener('pointerdown', (e) => {
  if (!PictureMenu.hidden && !PictureMenu.contains(e.target)) closeMenu();
});

// Hands a file to the browser to save under the given name.
function download(blob, name) {
  const url = URL.createObjectURL(blob);
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}
// The canvas's exact pixels as PNG.
const pictureBlob = () => new Promise((resolve, reject) =>
  KivoImage1.toBlob((blob) => (blob ? resolve(blob) : reject(new Error(tr('メモリが足りません')))), 'image/png'));

const actions = {
  async save() {
    if (!Viewer.hasPicture()) return;
    try {
      download(await pictureBlob(), 'vorn.png');
    } catch (error) {
      showError(error.message);
    }
  },
  async copy() {
    if (!Viewer.hasPicture()) return;
    if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return showError(pageWord('noClipboard'));
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureBlob() })]);
    } catch (error) {
      showError(`${pageWord('noClipboard')} (${error.message})`);
    }
  },
  export: exportAnimation,
  reset() {
    // Each field steps to 0 at once through its own changing handler.
    for (const u of upDowns) u.StepBy(-u.Position);
    const zoomed = Viewer.zoomStep() !== 0;
    guard(() => Viewer.resetZoom());
    if (!zoomed && Viewer.hasPicture()) guard(() => Viewer.redraw());
    show();
    describe();
  },
  help: showHelp,
  about: showAbout,
  net: showNet,
  unfold() {
    const on = !Viewer.unfolding();
    Viewer.setUnfolding(on);
    PictureMenu.querySelector('[data-action="unfold"]').setAttribute('aria-checked', String(on));
    // Turned off, the designed frame shows again at once, also while stopped.
    if (Viewer.hasPicture()) guard(() => Viewer.redraw());
    show();
    describe();
  },
  facts() {
    if (!guard(() => Viewer.makeFacts(english))) return;
    $('FactsText').textContent = Viewer.text();
    $('Facts').showModal();
  },
};

// The shown solid's net on an A4 sheet, to print (the browser makes a PDF of
// it) or save as SVG.
let netUrl = '';
function showNet() {
  if (!guard(() => Viewer.makeNetSvg(english))) return;
  const svg = new Blob([Viewer.text()], { type: 'image/svg+xml' });
  if (netUrl) URL.revokeObjectURL(netUrl);
  netUrl = URL.createObjectURL(svg);
  $('NetPicture').src = netUrl;
  $('NetPicture').alt = tr('展開図を保存');
  $('NetSave').onclick = () => download(svg, 'vorn-net.svg');
  $('NetPrint').onclick = () => window.print();
  $('NetClose').onclick = () => $('Net').close();
  $('Net').showModal();
}

// One circle of the orbit from the current angles and settings, as an
// animated GIF at the current speed, with a progress dialog that cancels.
async function exportAnimation() {
  if (!guard(() => Viewer.startAnimation())) return;
  // The animation's viewer keeps the size the picture has now; the window
  // may be resized meanwhile.
  const width = Viewer.width(), height = Viewer.height();
  const Progress = $('Progress');
  const bar = $('ProgressBar');
  const ticks = Module.Viewer.circleTicks();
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
    const delay = Math.max(interval, 20);
    for (let frame = 0; frame < ticks; ++frame) {
      bar.value = frame;
      // Lets the page paint and take a cancel between frames.
      if (frame % 4 === 0) await new Promise((resolve) => setTimeout(resolve, 0));
      if (cancelled || ended) return;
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
  const words = new Uint32Array(rgba.buffer, rgba.byteOffset, rgba.length / 4);
  const index = new Uint8Array(words.length);
  const slots = new Map();
  const palette = [];
  for (let i = 0; i < words.length; ++i) {
    const w = words[i];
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

// ---- help and About ----

// The desktop's help rows; where the page does otherwise, a row says so in
// the page's own words ({ page: key }).
const HelpRows = [
  ['パネル', [
    ['４面体 … 20面体', '表示する正多面体を選びます。'],
    ['正多面体、準正多面体', '描く立体に印を付けます: 正多面体、その角を切り落とした立体（切頭）、その辺の中点を結んだ立体（中点連結）。印がひとつもないときは正多面体を描きます。'],
    ['赤 … 水', '線の色を選びます。'],
    ['□ × ＋', '表向きの面の模様を選びます: なし、斜めの格子、縦横の格子。'],
    ['座標軸表示', '座標軸を描きます。'],
    ['平行投影、透視投影', '投影のしかたを選びます。'],
    ['視点', '見る点の X, Y, Z を -1.00 から 1.00 まで選びます: 矢印、上下の矢印キー（0.01 ずつ）、PageUp と PageDown（0.10 ずつ）、マウスのホイール。'],
    ['早 … 遅', '回る速さを選びます。'],
    ['回転、停止、終了', '回り始める、止まる、プログラムを終えます。'],
  ]],
  ['マウスとキー', [
    ['絵の上で左ボタンでドラッグ', '立体を回します: 左右は軌道に沿って、上下は軌道の面を、6 ピクセルで 3°。'],
    ['絵の上でホイール', '絵の中心を軸に拡大・縮小します（始めの 1/4 から 8 倍まで）。'],
    ['Ctrl+0', '始めの大きさに戻します。'],
    ['→、←', '止まっているとき、絵かボタンにフォーカスがあれば、次と前のコマを描きます。'],
    ['絵の上で右クリック', '絵のメニューを開きます。'],
    ['Ctrl+S', { page: 'helpSave' }],
    ['Ctrl+C', '画像をクリップボードにコピーします。'],
    ['Ctrl+Shift+S', '軌道の次の一周をアニメーション GIF に保存します。'],
    ['表示を元に戻す', '大きさと見る点を始めの状態に戻します（絵のメニュー）。'],
    ['展開図を保存…', { page: 'helpNet' }],
    ['展開する', '立体を展開図に開いては閉じます（正多面体の輪郭だけ）。もう一度選ぶと元に戻ります。'],
    ['この立体について', '頂点・辺・面の数、二面角、半径、表面積、体積、双対を示します。'],
    ['F1', 'このヘルプを開きます。'],
    ['Tab、Space、Enter', 'Tab で次のコントロールへ。Space と Enter はフォーカスのあるボタンを押します。'],
  ]],
];
function fillHelp() {
  const text = $('HelpText');
  text.replaceChildren();
  for (const [heading, rows] of HelpRows) {
    const h = document.createElement('h3');
    h.textContent = tr(heading);
    const table = document.createElement('table');
    for (const [what, does] of rows) {
      const tr_ = table.insertRow();
      const a = tr_.insertCell(), b = tr_.insertCell();
      a.textContent = tr(what);
      b.textContent = does.page ? pageWord(does.page) : tr(does);
    }
    text.append(h, table);
  }
}
function showHelp() {
  fillHelp();
  const help = $('Help');
  if (!help.open) help.show();
  help.querySelector('button').focus();
}
$('HelpClose').addEventListener('click', () => $('Help').close());
async function showAbout() {
  $('AboutText').textContent = tr('Vorn %1\n\n五つの正多面体が空間で回るようすを描きます。\n\nMIT ライセンスで配布しています。')
    .replace('%1', Version);
  const licence = $('AboutLicence');
  if (!licence.textContent) {
    try {
      const response = await fetch('LICENSE.txt');
      if (response.ok) licence.textContent = await response.text();
    } catch { /* the summary says MIT all the same */ }
  }
  $('About').showModal();
}

// ---- keys of the window ----

document.addEventListener('keydown', (e) => {
  if (ended) return;
  const ctrl = e.ctrlKey || e.metaKey;
  const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
  let action = null;
  if (key === 'F1') action = actions.help;
  else if (ctrl && !e.altKey && key === '0') action = () => handAction(() => Viewer.resetZoom());
  else if (ctrl && !e.altKey && key === 's') action = e.shiftKey ? actions.export : actions.save;
  else if (ctrl && !e.altKey && !e.shiftKey && key === 'c' && !(window.getSelection()?.toString())) action = actions.copy;
  if (action === null || document.querySelector('dialog[open]:modal')) return;
  e.preventDefault();
  guard(action);
});

// ---- language on the page ----

function applyLanguage() {
  document.documentElement.lang = english ? 'en' : 'ja';
  for (const el of document.querySelectorAll('[data-tr]')) el.textContent = tr(el.dataset.tr);
  for (const el of document.querySelectorAll('[data-tr-page]')) el.textContent = pageWord(el.dataset.trPage);
  for (const el of document.querySelectorAll('[data-label-tr]')) {
    el.setAttribute('aria-label', tr(el.dataset.labelTr));
    el.title = tr(el.dataset.labelTr);
  }
  for (const el of document.querySelectorAll('[data-title-tr]')) el.title = tr(el.dataset.titleTr);
  fitCaptions();
  $('LanguageChoice').textContent = pageWord('language');
  $('LanguageChoice').lang = english ? 'ja' : 'en';
  if ($('Help').open) fillHelp();
  if (Viewer) describe();
}
// A caption too wide for its place (a translation's) is set a pixel tighter
// a letter, then, while it still does not fit, a pixel smaller (to 9 pixels
// at the least); captions that fit are left as they are.
function fitCaptions() {
  const places = [$('LblSpeedMin'), $('LblSpeedMax'), $('LblAxis'), $('LblObject'),
    ...document.querySelectorAll('.radio-group label, #ClbKatachi label')];
  for (const place of places) {
    place.style.letterSpacing = '';
    place.style.fontSize = '';
    const fits = () => place.scrollWidth <= place.clientWidth;
    if (fits()) continue;
    place.style.letterSpacing = '-1px';
    for (let size = 11; !fits() && size >= 9; --size) place.style.fontSize = `${size}px`;
  }
}
$('LanguageChoice').addEventListener('click', () => {
  english = !english;
  const url = new URL(location.href);
  english ? url.searchParams.set('lang', 'en') : url.searchParams.delete('lang');
  history.replaceState(null, '', url);
  applyLanguage();
});

// ---- start ----

const upDowns = [];
async function start() {
  try {
    Module = await VornModule({
      locateFile: (name) => name,
    });
  } catch (error) {
    window.VornCannotStart?.(`vorn.wasm (${error.message})`);
    return;
  }
  Viewer = new Module.Viewer();
  applyLanguage();
  for (const name of ['RdoMensuu', 'RdoColor', 'RdoPaint', 'RdoTouei']) layOutRadioGroup(name);
  // Radio groups raise their click only when the user picks another item.
  const handlers = { RdoMensuu: RdoMensuuClick, RdoColor: RdoColorClick, RdoPaint: RdoPaintClick, RdoTouei: RdoToueiClick };
  for (const [name, handler] of Object.entries(handlers))
    for (const r of radios(name)) r.addEventListener('change', () => { guard(handler); describe(); });
  // Bound to every change of a mark, as the desktop's list.
  for (const c of ClbKatachi) c.addEventListener('change', () => { guard(ClbKatachiClick); describe(); });
  ChkAxis.addEventListener('click', () => { guard(ChkAxisClick); describe(); });
  BarSpeed.addEventListener('input', () => guard(BarSpeedChange));
  for (const axis of ['X', 'Y', 'Z']) {
    const field = $(`EdtObject${axis}`);
    const changing = lookAtChanging(field);
    upDowns.push(new TUpDown($(`UpdObject${axis}`), field, (p) => { changing(p); describe(); }));
  }
  BtnKaiten.addEventListener('click', () => { guard(BtnKaitenClick); describe(); });
  BtnTeishi.addEventListener('click', () => { guard(BtnTeishiClick); describe(); });
  ButtonClose.addEventListener('click', () => guard(ButtonCloseClick));

  $('Message').hidden = true;
  FormVorn.hidden = false;
  $('Language').hidden = false;
  fitCaptions();  // now that the captions have their places
  guard(FormCreate);
  // Later size changes, also a move to a screen with another pixel ratio.
  new ResizeObserver(([entry]) => {
    if (!ended) guard(() => layOut(entry));
  }).observe(KivoImage1Area, { box: 'device-pixel-content-box' });
  matchMediaForRatio();
}
function matchMediaForRatio() {
  const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
  query.addEventListener('change', () => {
    if (!ended) guard(() => layOut());
    matchMediaForRatio();
  }, { once: true });
}
// Items fill the columns one after the other, as the designed radio groups.
function layOutRadioGroup(name) {
  const group = $(name);
  const items = radios(name).length;
  const columns = Number(group.dataset.columns);
  group.style.setProperty('--rows', String(Math.ceil(items / columns)));
  group.style.setProperty('--columns', String(columns));
}

// Waited for, so that a failure while starting reaches boot's message
// rather than leaving it at "Starting…".
await start();
