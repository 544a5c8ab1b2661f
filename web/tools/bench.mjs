// The browser edition's figures, beside the native ones of the same run and
// beside floor pages (web/tools/floor/, served apart, never shipped):
// - what the page loads (gzip): what its first picture fetches, and the
//   whole that the service worker keeps;
// - the first picture after navigation in Chromium and Firefox (an empty
//   cache, the median of five fresh visits): from navigation to the display
//   frame that shows it, beside a page whose only work is a module of the
//   viewer's size filling its canvas, as a ratio; and on a phone in
//   Chromium;
// - the first click, the picture menu opened by ☰ as soon as the page has
//   started: from the press to the display frame that shows the menu,
//   beside a page with one button that opens one, as a ratio;
// - the WebAssembly frame against BM_DrawSolid/S/525/500 in Chromium and
//   Firefox (the benchmark's own frames: every outline, cross fill, axes,
//   perspective, one circle of the orbit), once the browser's optimising
//   compiler has taken over;
// - the main thread's busy share while the solid turns at the start speed,
//   at ratio 1 and 2;
// - the longest task of the main thread while the next circle is saved as
//   an animated GIF, at ratio 1 and 2, and how long the save took.
// The site is served by a process of its own, so that this one's work does
// not slow the page's files.
//   node bench.mjs SITE NATIVE_BENCH [size] [first] [click] [frames] [busy] [save]
// (with parts named, those alone).
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { Browsers, launch, openPage } from '../tests/support.mjs';

const [site, nativeBench, ...parts] = process.argv.slice(2);
const measures = (part) => parts.length === 0 || parts.includes(part);
const Solids = [1, 2, 3, 4, 5];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Median microseconds a frame of solid S's native benchmark.
function nativeFrame(solid) {
  const out = execFileSync(nativeBench, [`--benchmark_filter=BM_DrawSolid/${solid}/525/500$`, '--benchmark_repetitions=3',
    '--benchmark_report_aggregates_only=true', '--benchmark_format=json'], { encoding: 'utf8' });
  return JSON.parse(out).benchmarks.find((b) => b.aggregate_name === 'median').real_time;
}

// A browser as its users run it. Chromium run as root has no sandbox, and
// then leaves off the handler that lets WebAssembly's memory accesses go
// unchecked (an access out of bounds traps in the hardware instead): every
// access is checked in code, a fifth of a frame. The desktop browser has it
// on; so does the measured one.
function asUsersRunIt(b) {
  return b.name === 'chromium' ? { ...b, args: [...b.args, '--enable-features=WebAssemblyTrapHandler'] } : b;
}

// A folder served on a free port by serve.mjs in a process of its own.
async function startServer(folder) {
  const child = spawn(process.execPath, [new URL('./serve.mjs', import.meta.url).pathname, folder, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const found = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve(found[0]);
    });
    child.on('exit', () => reject(new Error('the server ended')));
  });
  return { child, url };
}

// The floor pages in a folder of their own beside the site's module, which
// the picture's floor (index.html) compiles.
function floorFolder() {
  const folder = mkdtempSync(join(tmpdir(), 'vorn-floor-'));
  const floor = new URL('./floor/', import.meta.url).pathname;
  for (const name of readdirSync(floor)) copyFileSync(join(floor, name), join(folder, name));
  copyFileSync(join(site, 'vorn.wasm'), join(folder, 'vorn.wasm'));
  return folder;
}

// The same frames timed in the page: every solid's viewer is made and
// turns for a second and a half first (V8 and SpiderMonkey move hot code to
// their optimising compilers only after a while, in the background).
async function warmUp(page) {
  await page.evaluate(async (solids) => {
    const { default: VornModule } = await import('/vorn.js');
    const module = await VornModule({ locateFile: (name) => name });
    // The viewer answers an error's words; a failed frame is no figure.
    const ok = (error) => {
      if (error !== '') throw new Error(error);
    };
    window.__circles = {};
    for (const solid of solids) {
      const v = new module.Viewer();
      ok(v.selectSolid(solid));
      v.setShapeModes(7);
      ok(v.setColor(1));
      ok(v.setPaint(2));
      v.setAxes(true);
      v.usePerspective();
      v.setOrbit(0, 60);
      ok(v.start(525, 500));
      for (let i = 0; i < 30; ++i) ok(v.tick());
      const lon = v.orbitLon();
      // One circle of the orbit, again and again.
      window.__circles[solid] = () => {
        if ((v.orbitLat() + 3) % 360 === 0) v.setOrbit(v.orbitLat(), (lon + 357) % 360);
        ok(v.tick());
      };
    }
    for (const solid of solids)
      for (const start = performance.now(); performance.now() - start < 1500;) for (let i = 0; i < 120; ++i) window.__circles[solid]();
  }, Solids);
}

// Microseconds a frame of solid S in the page: the best of its rounds of
// five circles (long enough for a browser's coarse clock) once ten in a row
// bring no better one (by a hundredth), the compilers having settled.
async function browserFrame(page, solid) {
  return page.evaluate((s) => {
    const tick = window.__circles[s];
    let best = Infinity;
    for (let round = 0, since = 0; since < 10 && round < 100; ++round, ++since) {
      const t0 = performance.now();
      for (let i = 0; i < 600; ++i) tick();
      const time = (performance.now() - t0) * 1000 / 600;
      if (time < best * 0.99) since = 0;
      best = Math.min(best, time);
    }
    return best;
  }, solid);
}

// In the page before its scripts: the time of the display frame after the
// first picture was put into the canvas (the page marks it vorn-first-frame,
// as the floor page does).
function watchFirstPicture() {
  const mark = performance.mark.bind(performance);
  performance.mark = (name, ...rest) => {
    const entry = mark(name, ...rest);
    if (name === 'vorn-first-frame' && window.__firstShown === undefined)
      requestAnimationFrame(() => { window.__firstShown = performance.now(); });
    return entry;
  };
}

// A fresh visit: a context of its own, nothing cached.
async function freshVisit(browser, url, viewport, watch) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  if (viewport) await page.setViewport(viewport);
  if (watch) await page.evaluateOnNewDocument(watch);
  await page.goto(url);
  return { context, page };
}

// Milliseconds from navigation to the display frame with the first picture.
async function firstPicture(browser, url, viewport) {
  const { context, page } = await freshVisit(browser, url, viewport, watchFirstPicture);
  await page.waitForFunction(() => window.__firstShown !== undefined);
  const first = await page.evaluate(() => window.__firstShown);
  await context.close();
  return first;
}

// Milliseconds from pressing ☰, once the page has started, to the display
// frame that shows the menu it opens.
async function firstClick(browser, url) {
  const { context, page } = await freshVisit(browser, url, { width: 1280, height: 800 });
  await page.waitForFunction(() => 'started' in document.documentElement.dataset, { timeout: 20000 });
  await page.evaluate(() => {
    addEventListener('pointerdown', (e) => { window.__pressed ??= e.timeStamp; }, true);
    const menu = document.getElementById('PictureMenu');
    new MutationObserver(() => {
      if (!menu.hidden && window.__menuShown === undefined)
        requestAnimationFrame(() => { window.__menuShown = performance.now(); });
    }).observe(menu, { attributes: true, attributeFilter: ['hidden'] });
  });
  await page.click('#MenuButton');
  await page.waitForFunction(() => window.__menuShown !== undefined);
  const took = await page.evaluate(() => window.__menuShown - window.__pressed);
  await context.close();
  return took;
}

// The median of five visits by `measure`, the page's and the floor's in
// turn, and their ratio.
async function besideFloor(measure) {
  const page = [], floor = [];
  for (let k = 0; k < 5; ++k) {
    page.push(await measure('page'));
    floor.push(await measure('floor'));
  }
  const ms = (values) => values.map((t) => t.toFixed(0)).join(', ');
  return `${median(page).toFixed(0)} ms (${ms(page)}), the floor ${median(floor).toFixed(0)} ms (${ms(floor)}): ` +
    `${(median(page) / median(floor)).toFixed(2)} times`;
}

// gzip's bytes of a site's file.
const gzipped = (name) => gzipSync(readFileSync(join(site, name)), { level: 9 }).length;

// The files the service worker keeps, as the build wrote them into it, and
// the worker itself.
function keptFiles() {
  const text = readFileSync(join(site, 'service-worker.js'), 'utf8');
  const build = JSON.parse(text.match(/const Build = (\{[\s\S]*?\n\});/)[1]);
  return ['service-worker.js', ...Object.keys(build.files)];
}

// The site's files the page fetches up to its first picture, by name.
async function firstVisitFiles(browser, url) {
  const { context, page } = await freshVisit(browser, url, { width: 1280, height: 800 }, watchFirstPicture);
  await page.waitForFunction(() => window.__firstShown !== undefined);
  const names = await page.evaluate((origin) => performance.getEntriesByType('resource')
    .filter((e) => e.startTime <= window.__firstShown && e.name.startsWith(origin))
    .map((e) => decodeURIComponent(new URL(e.name).pathname.slice(1))), new URL(url).origin);
  await context.close();
  return [...new Set(['index.html', ...names])];
}

// The main thread's busy share while the solid turns, over ten seconds.
async function busyShare(browser, url, ratio) {
  const { page } = await openPage(browser, url, { width: 1280, height: 800, ratio });
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const t0 = Date.now(), b0 = await busy();
  await new Promise((resolve) => setTimeout(resolve, 10000));
  const share = (await busy() - b0) / ((Date.now() - t0) / 1000);
  await page.close();
  return share;
}

// The longest task of the main thread while the next circle is saved as an
// animated GIF (Ctrl+Shift+S), until the file is handed to the browser
// (what the test harness then does with it is not the page's), and the
// save's milliseconds.
async function savingTasks(browser, url, ratio) {
  const { page } = await openPage(browser, url, { width: 1280, height: 800, ratio });
  await page.evaluate(() => {
    window.__tasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.__tasks.push(e);
    }).observe({ type: 'longtask' });
    const progress = document.getElementById('Progress');
    new MutationObserver(() => {
      if (progress.open) window.__began = performance.now();
      else if (window.__began !== undefined) window.__handed = performance.now();
    }).observe(progress, { attributes: true, attributeFilter: ['open'] });
  });
  await page.keyboard.down('Control');
  await page.keyboard.down('Shift');
  await page.keyboard.press('S');
  await page.keyboard.up('Shift');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => window.__handed !== undefined, { timeout: 600000 });
  // Long tasks are told a little later than they end.
  await new Promise((resolve) => setTimeout(resolve, 200));
  const { longest, took } = await page.evaluate(() => ({
    longest: Math.max(0, ...window.__tasks.filter((e) => e.startTime < window.__handed).map((e) => e.duration)),
    took: window.__handed - window.__began,
  }));
  await page.close();
  return { longest, took };
}

const { child, url } = await startServer(site);
const floor = floorFolder();
let floorServer = null;
try {
  floorServer = await startServer(floor);
  if (measures('size')) {
    const kept = keptFiles();
    const sizes = kept.map((name) => [name, gzipped(name)]).sort((a, b) => b[1] - a[1]);
    const total = (names) => names.reduce((sum, name) => sum + gzipped(name), 0) / 1024;
    const browser = await launch(asUsersRunIt(Browsers[0]));
    const first = (await firstVisitFiles(browser, url)).filter((name) => kept.includes(name));
    await browser.close();
    console.log(`what the page loads, gzip: ${total(first).toFixed(1)} KiB up to its first picture (${first.length} files), ` +
      `${total(kept).toFixed(1)} KiB the whole that the service worker keeps (${kept.length} files)`);
    console.log(`  ${sizes.map(([name, size]) => `${name} ${(size / 1024).toFixed(1)}`).join(', ')}`);
  }

  if (measures('first')) for (const b of Browsers) {
    const browser = await launch(asUsersRunIt(b));
    const desk = { width: 1280, height: 800 };
    const line = await besideFloor((which) => firstPicture(browser, which === 'page' ? url : floorServer.url, desk));
    console.log(`first picture, ${b.name}, 1280 x 800: ${line}`);
    if (b.name === 'chromium') {
      const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
      const line = await besideFloor((which) => firstPicture(browser, which === 'page' ? url : floorServer.url, phone));
      console.log(`first picture, ${b.name}, phone: ${line}`);
    }
    await browser.close();
  }

  if (measures('click')) for (const b of Browsers) {
    const browser = await launch(asUsersRunIt(b));
    const line = await besideFloor((which) => firstClick(browser, which === 'page' ? url : floorServer.url + 'button.html'));
    console.log(`first click, ${b.name}, the menu: ${line}`);
    await browser.close();
  }

  if (measures('frames')) {
    // Each browser's frame beside the native one timed just before, solid
    // by solid, since the machine's pace moves from minute to minute.
    console.log('frame time, microseconds: the browser\'s (the native one beside it, the ratio)');
    for (const b of Browsers) {
      const browser = await launch(asUsersRunIt(b));
      const page = await browser.newPage();
      await page.goto(url);
      await warmUp(page);
      const cells = [];
      for (const solid of Solids) {
        const native = nativeFrame(solid);
        const wasm = await browserFrame(page, solid);
        cells.push(`${wasm.toFixed(1)} (${native.toFixed(1)}, ${(wasm / native).toFixed(2)})`);
      }
      console.log(`${b.name.padEnd(8)} ${cells.join('  ')}`);
      await browser.close();
    }
  }

  const browser = await launch(asUsersRunIt(Browsers[0]));
  try {
    if (measures('busy')) for (const ratio of [1, 2]) {
      const share = await busyShare(browser, url, ratio);
      console.log(`main thread busy at the start speed, ratio ${ratio}: ${(share * 100).toFixed(1)} % over 10 s`);
    }
    if (measures('save')) for (const ratio of [1, 2]) {
      const { longest, took } = await savingTasks(browser, url, ratio);
      console.log(`saving the animation at ratio ${ratio}: longest task ${longest.toFixed(0)} ms, ` +
        `the save ${(took / 1000).toFixed(1)} s`);
    }
  } finally {
    await browser.close();
  }
} finally {
  child.kill();
  floorServer?.child.kill();
  rmSync(floor, { recursive: true, force: true });
}
