// The browser edition's figures, beside the native ones of the same run:
// the WebAssembly frame against BM_DrawSolid/S/525/500 in Chromium and
// Firefox (the benchmark's own frames: every outline, cross fill, axes,
// perspective, one circle of the orbit after 30 ticks of warm-up), what the
// page loads (gzip), the first frame after navigation and the main thread's
// busy share at the default speed (headless Chromium, empty cache).
//   node bench.mjs SITE NATIVE_BENCH
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { Browsers, launch, startServer } from '../tests/support.mjs';

const [site, nativeBench] = process.argv.slice(2);
const Solids = [1, 2, 3, 4, 5];

// Median microseconds a frame, per solid, of the native benchmark.
function nativeFrames() {
  const out = execFileSync(nativeBench, ['--benchmark_filter=BM_DrawSolid/./525/500$', '--benchmark_repetitions=5',
    '--benchmark_report_aggregates_only=true', '--benchmark_format=json'], { encoding: 'utf8' });
  const times = {};
  for (const b of JSON.parse(out).benchmarks)
    if (b.aggregate_name === 'median') times[Number(b.run_name.split('/')[1])] = b.real_time;
  return times;
}

// The same frames timed in the page, microseconds a frame: after five
// circles that let the browser's optimising compiler take over, the best of
// five rounds of ten circles (long enough for a browser's coarse clock).
async function browserFrames(page) {
  return page.evaluate(async (solids) => {
    const { default: VornModule } = await import('/vorn.js');
    const module = await VornModule({ locateFile: (name) => name });
    const times = {};
    // The viewer answers an error's name; a failed frame is no figure.
    const ok = (error) => {
      if (error !== '') throw new Error(error);
    };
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
      let lon = 0;
      const tick = () => {
        if ((v.orbitLat() + 3) % 360 === 0) v.setOrbit(v.orbitLat(), (lon + 357) % 360);
        ok(v.tick());
      };
      for (let i = 0; i < 30; ++i) ok(v.tick());
      lon = v.orbitLon();
      for (let i = 0; i < 600; ++i) tick();
      let best = Infinity;
      for (let round = 0; round < 5; ++round) {
        const t0 = performance.now();
        for (let i = 0; i < 1200; ++i) tick();
        best = Math.min(best, (performance.now() - t0) * 1000 / 1200);
      }
      times[solid] = best;
      v.delete();
    }
    return times;
  }, Solids);
}

const { server, url } = await startServer();
const native = nativeFrames();
console.log('frame time, microseconds (ratio to native)');
console.log(`native   ${Solids.map((s) => native[s].toFixed(1)).join('  ')}`);
for (const b of Browsers) {
  const browser = await launch(b);
  const page = await browser.newPage();
  await page.goto(url);
  const wasm = await browserFrames(page);
  console.log(`${b.name.padEnd(8)} ${Solids.map((s) => `${wasm[s].toFixed(1)} (${(wasm[s] / native[s]).toFixed(2)})`).join('  ')}`);
  await browser.close();
}

let total = 0;
for (const name of readdirSync(site)) total += gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
console.log(`everything the page loads: ${(total / 1024).toFixed(1)} KiB with gzip`);

{
  const browser = await launch(Browsers[0]);
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('vorn-first-frame').length > 0);
  const first = await page.evaluate(() => performance.getEntriesByName('vorn-first-frame')[0].startTime);
  console.log(`first frame: ${first.toFixed(0)} ms after navigation`);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const t0 = Date.now(), b0 = await busy();
  await new Promise((resolve) => setTimeout(resolve, 10000));
  const share = (await busy() - b0) / ((Date.now() - t0) / 1000);
  console.log(`main thread busy at the default speed: ${(share * 100).toFixed(1)} % over 10 s`);
  await browser.close();
}
server.close();
