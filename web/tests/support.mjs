// What the browser tests share: the two browsers, the page served from the
// built site, vorn-render's frames read back, the page's canvas read out, QR
// codes read by zbarimg, and axe-core's findings.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';
import omggif from 'omggif';
import { serve } from '../tools/serve.mjs';

export const Site = process.env.VORN_SITE ?? new URL('../../build-web/site', import.meta.url).pathname;
export const Render = process.env.VORN_RENDER ?? new URL('../../build/tools/vorn-render', import.meta.url).pathname;

export const Browsers = [
  { name: 'chromium', browser: 'chrome', executablePath: process.env.VORN_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu'] },
  { name: 'firefox', browser: 'firefox', executablePath: process.env.VORN_FIREFOX ?? '/usr/bin/firefox-esr', args: [] },
];

// `firefoxPrefs`: Firefox's preferences beyond puppeteer's own.
export async function launch(b, { firefoxPrefs = {} } = {}) {
  return puppeteer.launch({ browser: b.browser, executablePath: b.executablePath, headless: true, args: b.args,
    extraPrefsFirefox: firefoxPrefs });
}

export async function startServer() {
  const server = await serve(Site);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// The site's server and a browser for the tests of one describe block,
// started before them and ended after: Take is given {browser, url, server}.
export function withSite(Take, b, options) {
  let site = null;
  before(async () => {
    const { server, url } = await startServer();
    site = { server, url, browser: await launch(b, options) };
    Take(site);
  });
  after(async () => {
    await site?.browser?.close();
    site?.server?.close();
  });
}

// Collects what would be a fault on any page: console errors, uncaught
// errors, unhandled rejections.
export function watchProblems(page) {
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  return problems;
}

// Files the page hands to the browser to save, kept in the page as base64
// (the same in every browser, whatever its downloads do).
const KeepDownloads = () => {
  window.__saved = [];
  const blobs = new Map();
  const createObjectURL = URL.createObjectURL;
  URL.createObjectURL = (blob) => {
    const url = createObjectURL(blob);
    blobs.set(url, blob);
    return url;
  };
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    const blob = blobs.get(this.href);
    if (!this.download || !blob) return click.call(this);
    blob.arrayBuffer().then((buffer) => {
      let text = '';
      const bytes = new Uint8Array(buffer);
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      window.__saved.push({ name: this.download, base64: btoa(text) });
    });
  };
};

// A fresh page at the given viewport, showing the window (its first tick
// drawn, the hand control and the picture menu there).
// `beforeStart`, a function, runs in the page before any of its scripts.
export async function openPage(browser, url, { width = 900, height = 600, ratio = 1, query = '', touch = false, beforeStart } = {}) {
  const page = await browser.newPage();
  const problems = watchProblems(page);
  await page.setViewport({ width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch });
  await page.evaluateOnNewDocument(KeepDownloads);
  if (beforeStart) await page.evaluateOnNewDocument(beforeStart);
  await page.goto(url + query);
  await page.waitForFunction(() => document.getElementById('KivoImage1').shownOrbit !== undefined &&
    'started' in document.documentElement.dataset, { timeout: 20000 });
  return { page, problems };
}

// Resolves after a display frame of the page: a change the page has taken
// shows in the canvas at once or at the next display frame, so by then it
// is there.
async function displayFrame(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

// How many changed pictures the canvas has shown, once every change the page
// has taken so far is in it.
export async function shownFrames(page) {
  await displayFrame(page);
  return page.evaluate(() => document.getElementById('KivoImage1').shownFrames);
}

// Waits until the canvas has shown a change after `count` (shownFrames from
// before the input) and, with `lifted`, no button or finger is down on the
// picture any more, so that the whole drag or pinch has been taken; then
// until all it changed is shown.
export async function shownSince(page, count, { lifted = false } = {}) {
  await page.waitForFunction((n, up) => {
    const c = document.getElementById('KivoImage1');
    return c.shownFrames > n && !(up && c.classList.contains('dragging'));
  }, { timeout: 20000 }, count, lifted);
  await displayFrame(page);
}

// The orbit angles of the frame the canvas shows.
export async function angles(page) {
  return page.evaluate(() => ({ ...document.getElementById('KivoImage1').shownOrbit }));
}

// Waits for the animation to draw `ticks` more frames, then stops it with
// 停止 and waits for the stopped frame to show.
export async function tickThenStop(page, ticks = 2) {
  const from = await angles(page);
  await page.waitForFunction((lat, n) => {
    const now = document.getElementById('KivoImage1').shownOrbit.lat;
    return (now - lat + 360) % 360 >= 3 * n;
  }, { timeout: 20000 }, from.lat, ticks);
  await page.click('#BtnTeishi');
  // Stopped at once; the last tick, should it not be shown yet, shows at
  // the next display frame.
  await page.waitForFunction(() => document.getElementById('BtnTeishi').disabled);
  await displayFrame(page);
  return angles(page);
}

// The canvas's pixels, RGBA, with its size.
export async function canvasPixels(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const c = document.getElementById('KivoImage1');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { width: c.width, height: c.height, base64: btoa(text) };
  });
  return { width, height, data: Buffer.from(base64, 'base64') };
}

// vorn-render's frame at the given angles, drawn as the tick after the one
// before (so that what a frame takes over from the last one is the same);
// angles null for a picture the orbit does not move (the views).
export function renderedFrame(options, angles, { width, height }, scale = 1) {
  const dir = mkdtempSync(join(tmpdir(), 'vorn-web-'));
  const orbit = [];
  if (angles !== null) {
    const { lat, lon } = angles;
    const before = lat >= 3 ? { lat: lat - 3, lon } : { lat: 357, lon: (lon + 357) % 360 };
    orbit.push('--lat', String(before.lat), '--lon', String(before.lon));
  }
  try {
    execFileSync(Render, [...options, ...orbit, '--size', `${width}x${height}`, '--scale', String(scale), '--frames', '2',
      '-o', join(dir, 'frame.png')]);
    const png = PNG.sync.read(readFileSync(join(dir, 'frame-0002.png')));
    return { width: png.width, height: png.height, data: png.data };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// vorn-render's picture of a link (its query, or the whole address) as the
// page shows it on opening: its first frame, at the given size and ratio.
export function linkedFrame(link, { width, height }, scale = 1) {
  const dir = mkdtempSync(join(tmpdir(), 'vorn-web-'));
  try {
    execFileSync(Render, ['--link', link, '--size', `${width}x${height}`, '--scale', String(scale), '-o',
      join(dir, 'frame.png')]);
    const png = PNG.sync.read(readFileSync(join(dir, 'frame.png')));
    return { width: png.width, height: png.height, data: png.data };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// vorn-render's animated GIF, its frames composed, RGBA.
export function renderedGifFrames(options, frames, size) {
  const dir = mkdtempSync(join(tmpdir(), 'vorn-web-'));
  try {
    execFileSync(Render, [...options, '--size', `${size.width}x${size.height}`, '--frames', String(frames), '-o',
      join(dir, 'a.gif')]);
    return gifFrames(readFileSync(join(dir, 'a.gif')));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// A GIF's frames as a viewer shows them (each drawn over the last), RGBA.
export function gifFrames(bytes) {
  const reader = new omggif.GifReader(new Uint8Array(bytes));
  const frames = [];
  const shown = Buffer.alloc(reader.width * reader.height * 4);
  for (let i = 0; i < reader.numFrames(); ++i) {
    const layer = Buffer.alloc(shown.length);
    reader.decodeAndBlitFrameRGBA(i, layer);
    for (let p = 0; p < shown.length; p += 4)
      if (layer[p + 3] !== 0) layer.copy(shown, p, p, p + 4);
    frames.push({ width: reader.width, height: reader.height, data: Buffer.from(shown) });
  }
  return frames;
}

// What zbarimg reads in a PNG (a screenshot): each QR code's text.
export function readQrCodes(png) {
  const dir = mkdtempSync(join(tmpdir(), 'vorn-web-'));
  try {
    writeFileSync(join(dir, 'code.png'), png);
    const out = execFileSync('zbarimg', ['--quiet', '--raw', '-Sdisable', '-Sqrcode.enable', join(dir, 'code.png')],
      { encoding: 'utf8' });
    return out.split('\n').filter((line) => line !== '');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The first pixel where two RGBA pictures differ, as text; empty when equal.
export function firstDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return `size ${a.width}x${a.height} against ${b.width}x${b.height}`;
  for (let i = 0; i < a.data.length; i += 4)
    for (let k = 0; k < 4; ++k)
      if (a.data[i + k] !== b.data[i + k]) {
        const p = i / 4;
        const rgb = (d) => [...d.subarray(i, i + 4)].join(',');
        return `pixel (${p % a.width}, ${Math.floor(p / a.width)}): ${rgb(a.data)} against ${rgb(b.data)}`;
      }
  return '';
}

// The files the page saved, by name.
export async function savedFiles(page, count) {
  await page.waitForFunction((n) => window.__saved.length >= n, { timeout: 60000 }, count);
  const saved = await page.evaluate(() => window.__saved);
  return saved.map((s) => ({ name: s.name, bytes: Buffer.from(s.base64, 'base64') }));
}

// The core's tables and texts as the build wrote them (tables.js, texts.js),
// and what tells a Japanese text.
export const Tables = await import(pathToFileURL(join(Site, 'tables.js')).href);
export const { English } = await import(pathToFileURL(join(Site, 'texts.js')).href);
export const Japanese = /[\u3040-\u30ff\u3400-\u9fff]/;

// axe-core's findings on the page as it is now, against WCAG 2.x A and AA up
// to 2.2: "rule: the elements" a line.
const AxeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
export async function axeFindings(page) {
  // Evaluated by the test's own connection, which the page's policy does not bind.
  await page.evaluate(AxeSource);
  return page.evaluate(async () => {
    const { violations } = await window.axe.run(document, {
      runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'],
    });
    return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

// Chooses a picture menu item through the menu button.
export async function menu(page, action) {
  await page.click('#MenuButton');
  await page.click(`#PictureMenu [data-action="${action}"]`);
}

// Waits until the canvas shows what an input changed (`change` runs it).
export async function changed(page, change) {
  const frames = await shownFrames(page);
  await change();
  await shownSince(page, frames);
}

// The canvas, once it shows every change taken, against vorn-render's frame
// of the same options and angles (none where no angle counts).
export async function assertFrame(page, options, at, what) {
  await shownFrames(page);
  const shown = await canvasPixels(page);
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  assert.equal(firstDifference(shown, renderedFrame(options, at, shown, ratio)), '', `${what} at ${at?.lat}, ${at?.lon}`);
}

// A field or a slider set as by typing or dragging: its value, then its input.
export async function setValue(page, selector, value) {
  await page.$eval(selector, (e, v) => {
    e.value = v;
    e.dispatchEvent(new Event('input', { bubbles: true }));
  }, value);
}

// Whether a dialog stands clear of the picture.
export const besidePicture = (page, id) => page.evaluate((dialogId) => {
  const d = document.getElementById(dialogId).getBoundingClientRect();
  const c = document.getElementById('KivoImage1').getBoundingClientRect();
  return d.right <= c.left + 0.5 || d.top >= c.bottom - 0.5 || d.bottom <= c.top + 0.5;
}, id);

// A browser whose screen is touched: Chromium takes touch from the page's
// viewport (openPage's `touch`); Firefox is told its pointer is a finger,
// coarse, with touch events.
export async function launchTouch(b) {
  return launch(b, { firefoxPrefs: { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1,
    'dom.w3c_touch_events.enabled': 1 } });
}

// A tap by touch, else a click.
export async function press(page, selector, touch) {
  if (touch) await page.tap(selector);
  else await page.click(selector);
}

// Tabs `count` times from where the focus is; resolves with each element
// focused meanwhile that lies under the open dialog `id` without being in
// it (WCAG 2.4.11), and with how many stops outside it were reached.
export async function tabbedUnder(page, id, count = 40) {
  const under = [];
  let outside = 0;
  for (let i = 0; i < count; ++i) {
    await page.keyboard.press('Tab');
    const at = await page.evaluate((dialogId) => {
      const e = document.activeElement;
      const dialog = document.getElementById(dialogId);
      if (!e || e === document.body || e === document.documentElement || dialog.contains(e)) return null;
      const r = e.getBoundingClientRect(), d = dialog.getBoundingClientRect();
      const hidden = r.left < d.right - 1 && r.right > d.left + 1 && r.top < d.bottom - 1 && r.bottom > d.top + 1;
      return { hidden, name: `${e.id || e.closest('[id]')?.id} ${e.tagName} ${e.value ?? ''}` };
    }, id);
    if (at === null) continue;
    ++outside;
    if (at.hidden) under.push(at.name);
  }
  return { under, outside };
}
